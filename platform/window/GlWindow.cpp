#include "platform/window/GlWindow.h"

#include <SDL2/SDL.h>
#include <dlfcn.h>

namespace rb {

namespace {

// Mesa's EGL loader and its software drivers are loaded once and kept for the process: EGL
// would otherwise unload them when the last context goes, and what they allocated at start-up
// would show as leaks of an unknown module under the sanitizers.
void pinGlDrivers() {
  static const bool pinned = [] {
    for (const char* library : {"libEGL_mesa.so.0", "libGLX_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so",
                                "/usr/lib/x86_64-linux-gnu/dri/kms_swrast_dri.so"})
      if (void* handle = dlopen(library, RTLD_NOW | RTLD_NODELETE)) dlclose(handle);
    return true;
  }();
  (void)pinned;
}

}  // namespace

std::unique_ptr<GlWindow> GlWindow::open(const WindowOptions& options, std::string& error) {
  pinGlDrivers();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("no video: ") + SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<GlWindow> w(new GlWindow());
  auto attempt = [&](int profile, int major, int minor) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, profile);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, minor);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the scene draws into targets of its own
    Uint32 flags = SDL_WINDOW_OPENGL | (options.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN);
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                  options.height, flags);
    if (w->window_ == nullptr) return false;
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (w->context_ == nullptr) {
      SDL_DestroyWindow(w->window_);
      w->window_ = nullptr;
      return false;
    }
    return true;
  };
  if (!attempt(SDL_GL_CONTEXT_PROFILE_CORE, 3, 3) && !attempt(SDL_GL_CONTEXT_PROFILE_ES, 3, 0)) {
    error = std::string("no OpenGL 3.3 or GLES 3.0 context: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  w->fullscreen_ = options.fullscreen;
  SDL_GL_MakeCurrent(w->window_, w->context_);
  w->setVsync(options.vsync);
  return w;
}

GlWindow::~GlWindow() {
  if (context_ != nullptr) SDL_GL_DeleteContext(context_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlWindow::drawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(window_, &width, &height); }

void GlWindow::makeCurrent() { SDL_GL_MakeCurrent(window_, context_); }

void GlWindow::swap() { SDL_GL_SwapWindow(window_); }

void GlWindow::setFullscreen(bool on) {
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) fullscreen_ = on;
}

void GlWindow::setSize(int width, int height) {
  SDL_SetWindowSize(window_, width, height);
  if (!fullscreen_) SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void GlWindow::setVsync(bool on) {
  // Adaptive vsync where there is one, else plain vsync.
  if (on && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  if (!on) SDL_GL_SetSwapInterval(0);
}

std::uint32_t GlWindow::id() const { return SDL_GetWindowID(window_); }

}  // namespace rb

// Under the leak checker: libdbus keeps its connection to the session bus (through which SDL
// inhibits the screensaver) until dbus_shutdown, which SDL 2.26 never calls.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
