#pragma once
// An SDL window with an OpenGL 3.3 core context (GLES 3.0 where that is what the system has).
// Shown for play; hidden when it only serves offscreen rendering (SDL's offscreen driver, EGL).
#include <memory>
#include <string>

struct SDL_Window;

namespace rb {

struct WindowOptions {
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool visible = true;
  bool vsync = true;
  bool resizable = true;
  std::string title = "Ridgeball";
};

class GlWindow {
 public:
  // nullptr (with the reason in error) when no window or context can be made.
  static std::unique_ptr<GlWindow> open(const WindowOptions& options, std::string& error);
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;
  ~GlWindow();

  void drawableSize(int& width, int& height) const;
  void makeCurrent();
  void swap();
  bool fullscreen() const { return fullscreen_; }
  void setFullscreen(bool on);
  // The size of the window when it is not full screen, in window points.
  void setSize(int width, int height);
  void setVsync(bool on);
  std::uint32_t id() const;
  SDL_Window* handle() const { return window_; }

 private:
  GlWindow() = default;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool fullscreen_ = false;
};

}  // namespace rb
