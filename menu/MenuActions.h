#pragma once
// What every duty of the menu controller does through the scene: switch the menu's pages, play
// menu sounds, reach the engine's services, and say once in the log what this scene lacks. The
// duties share one of these, owned by MenuGame, so a missing page or component is reported once
// per scene, whichever duty met it first.
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/CallArgs.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"

namespace rb {

class AudioManager;

struct UiInput;

class MenuActions {
 public:
  explicit MenuActions(Component& owner) : owner_(owner) {}

  // The menu controller: named delayed calls and its own enabled flag go through it.
  Component& owner() const { return owner_; }

  template <class Service>
  Service* service() const {
    return owner_.engine().services().find<Service>();
  }
  UiInput* uiInput() const;

  // Switches pages of the scene's page switcher; a page the scene does not build is logged once.
  void switchPage(int from, int to);
  // One of the AudioManager's menu sounds; skipped in a scene without one.
  void sound(void (AudioManager::*play)());
  void logOnce(const std::string& line);

 private:
  Component& owner_;
  std::set<std::string, std::less<>> reported_;
};

}  // namespace rb
