#pragma once
// The size of the surface the game draws on, in pixels. The window keeps it current; headless
// it stays at the 1280x720 default unless a test or --size changes it. One engine-wide service.
namespace rb {

struct Screen {
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool focused = true;

  float aspect() const { return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f; }
};

}  // namespace rb
