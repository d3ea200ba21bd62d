#pragma once
// The UI input system: switched off, no UI element takes touches (menus block input while
// their pages animate). One per engine, provided as a service.
namespace rb {

struct UiInput {
  bool enabled = true;
};

}  // namespace rb
