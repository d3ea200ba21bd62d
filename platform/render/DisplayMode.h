#pragma once
// How the game's window is shown: full screen or a window of a size, and whether frames wait
// for the display's refresh. The display back end applies a mode at once: the SDL window
// changes; headless, the mode is recorded (and the surface takes the size), so tests can read
// what a window would have done. One engine-wide service.
namespace rb {

struct DisplayMode {
  bool fullscreen = false;
  int width = 1280;  // the window's size; a full screen keeps it for the return to a window
  int height = 720;
  bool vsync = true;
  bool operator==(const DisplayMode&) const = default;
};

class DisplayControl {
 public:
  virtual ~DisplayControl() = default;
  virtual void applyDisplay(const DisplayMode& mode) = 0;
  // The mode last applied (or the one the window was opened with).
  virtual DisplayMode displayMode() const = 0;
};

}  // namespace rb
