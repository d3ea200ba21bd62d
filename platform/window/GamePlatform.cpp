/*
 * Connects the engine to SDL: it provides input, key bindings, screen, quality and display control
 * as services, turns window events into input and draws the frames. With a game window, endFrame
 * renders and swaps; without one it uses a null renderer, and a hidden GL renderer is opened on
 * demand for pictures. offscreenOnly_ marks that second case, where window_ and renderer_ exist
 * but the frame loop must not use them. screen_ holds the surface size that input and drawing
 * share, so it has to follow each change of the window.
 */
#include "platform/window/GamePlatform.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <numeric>

#include "platform/core/DataRoot.h"
#include "platform/core/Engine.h"
#include "platform/input/SdlInput.h"
#include "platform/render/Image.h"
#include "platform/gl/GlRenderer.h"
#include "platform/ui/UiInput.h"

namespace rb {

GamePlatform::GamePlatform(Engine& engine, std::filesystem::path screenshotDir, std::vector<std::filesystem::path> fontDirs)
    : engine_(engine),
      screenshotDir_(std::move(screenshotDir)),
      fontDirs_(std::move(fontDirs)),
      keys_(KeyBindings::load(dataFile("config/desktop.json"))) {
  engine_.services().provide(input_);
  engine_.services().provide(keys_);
  engine_.services().provide<DisplayControl>(*this);
  engine_.services().provide(screen_);
  engine_.services().provide(quality_);
  engine_.addHook(*this);
}

GamePlatform::~GamePlatform() {
  // The engine's services and hook list refer to this object and its members, so they are
  // withdrawn before those are destroyed.
  engine_.removeHook(*this);
  engine_.services().remove<Input>();
  engine_.services().remove<KeyBindings>();
  engine_.services().remove<DisplayControl>();
  engine_.services().remove<Screen>();
  engine_.services().remove<GraphicsQuality>();
  if (window_) window_->makeCurrent();
  renderer_.reset();  // GL objects go while their context is alive
  sdlInput_.reset();
  window_.reset();
  // SDL's own helpers (the session bus it inhibits the screensaver through) go with it.
  if (SDL_WasInit(0) != 0) SDL_Quit();
}

// Sets up window_ and renderer_ as a pair: when the renderer's constructor throws, the window is
// dropped as well and the exception's text becomes the error.
bool GamePlatform::openGl(const WindowOptions& options, std::string& error) {
  window_ = GlWindow::open(options, error);
  if (!window_) return false;
  try {
    renderer_ = std::make_unique<GlRenderer>(engine_.log(), fontDirs_);
  } catch (const std::exception& e) {
    error = e.what();
    window_.reset();
    return false;
  }
  return true;
}

bool GamePlatform::openWindow(const WindowOptions& options, std::string& error) {
  if (!openGl(options, error)) return false;
  // updateScreenSize hands the mouse scale to sdlInput_, so that object has to exist first.
  sdlInput_ = std::make_unique<SdlInput>(keys_);
  updateScreenSize();
  screen_.fullscreen = window_->fullscreen();
  display_ = DisplayMode{options.fullscreen, options.width, options.height, options.vsync};
  screen_.focused = true;
  return true;
}

// Returns true for any existing renderer, even the game window's own, so a caller that needs the
// hidden one must also look at offscreenOnly_, as drawOffscreen does.
bool GamePlatform::ensureOffscreenRenderer(std::string& error) {
  if (renderer_) return true;
  // Headless: draw through SDL's offscreen driver (EGL) unless the environment chose a driver.
  if (SDL_getenv("SDL_VIDEODRIVER") == nullptr) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  WindowOptions options;
  options.width = screen_.width;
  options.height = screen_.height;
  options.visible = false;
  options.vsync = false;
  if (!openGl(options, error)) return false;
  renderer_->setSurfaceSize(screen_.width, screen_.height);
  offscreenOnly_ = true;
  return true;
}

void GamePlatform::updateScreenSize() {
  window_->drawableSize(screen_.width, screen_.height);
  int pointsWide = 0;
  int pointsHigh = 0;
  SDL_GetWindowSize(window_->handle(), &pointsWide, &pointsHigh);
  // Mouse positions arrive in window points while the game works in pixels: 2560 pixels over 1280
  // points gives a scale of 2. The test avoids dividing by zero.
  if (pointsWide > 0 && pointsHigh > 0)
    sdlInput_->setMouseScale({static_cast<float>(screen_.width) / static_cast<float>(pointsWide),
                              static_cast<float>(screen_.height) / static_cast<float>(pointsHigh)});
}

void GamePlatform::toggleFullscreen() {
  if (!window_ || offscreenOnly_) return;
  window_->setFullscreen(!window_->fullscreen());
  // Read back from the window, since the switch may not have succeeded. The callback below runs
  // for this toggle and not for applyDisplay.
  screen_.fullscreen = window_->fullscreen();
  display_.fullscreen = screen_.fullscreen;
  if (fullscreenToggled_) fullscreenToggled_(display_.fullscreen);
}

void GamePlatform::applyDisplay(const DisplayMode& mode) {
  display_ = mode;
  if (!hasWindow()) {
    // No window: the surface screenshots are drawn on is the window that would be.
    screen_.width = mode.width;
    screen_.height = mode.height;
    screen_.fullscreen = mode.fullscreen;
    return;
  }
  // Leave full screen before resizing, so the size is the window's and not the desktop's.
  if (!mode.fullscreen) window_->setFullscreen(false);
  window_->setSize(mode.width, mode.height);
  if (mode.fullscreen) window_->setFullscreen(true);
  window_->setVsync(mode.vsync);
  screen_.fullscreen = window_->fullscreen();
  updateScreenSize();
}

bool GamePlatform::pumpEvents() {
  // Without a game window no events are polled. Once a quit or close event has come, closed_ stays
  // set, so later calls return false too, though the queue is still drained.
  if (!window_ || offscreenOnly_) return !closed_;
  SDL_Event e;
  while (SDL_PollEvent(&e) != 0) {
    if (e.type == SDL_QUIT) {
      closed_ = true;
      engine_.requestQuit();
      continue;
    }
    if (e.type == SDL_WINDOWEVENT) {
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED: updateScreenSize(); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          screen_.focused = false;
          // A key let go while another window has the focus may send no release here, so whatever
          // is held is released now instead of staying down.
          sdlInput_->releaseAll(input_);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: screen_.focused = true; break;
        case SDL_WINDOWEVENT_CLOSE:
          closed_ = true;
          engine_.requestQuit();
          break;
        default: break;
      }
      continue;
    }
    // Repeats are left out so that holding F11 switches only once. The first press of a shortcut
    // is kept from the game, but its repeats and its release still reach sdlInput_.
    if (e.type == SDL_KEYDOWN && e.key.repeat == 0) {
      const SDL_Keycode key = e.key.keysym.sym;
      const bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
      if (key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER))) {
        toggleFullscreen();
        continue;
      }
      if (key == SDLK_F3) {
        overlay_ = !overlay_;
        continue;
      }
      if (key == SDLK_F12) {
        std::string error;
        const auto path = nextScreenshotPath();
        if (screenshot(path.string(), error)) engine_.log().info("screenshot " + path.string());
        else engine_.log().warning("screenshot failed: " + error);
        continue;
      }
    }
    sdlInput_->handle(e, input_, screen_.width, screen_.height);
  }
  return !closed_;
}

void GamePlatform::beginFrame(Engine& engine) {
  // input_ starts its frame first because the UI then reads this frame's touches from it. Without
  // a UiInput service the UI counts as enabled.
  input_.beginFrame(screen_.width, screen_.height);
  const UiInput* uiInput = engine.services().find<UiInput>();
  if (Scene* scene = engine.scene())
    uiEvents_.process(*scene, input_.touches(), uiInput == nullptr || uiInput->enabled, screen_.width, screen_.height);
}

void GamePlatform::endFrame(Engine& engine) {
  if (!renderer_ || offscreenOnly_) {
    nullRenderer_.renderFrame(engine);
    return;
  }
  const auto start = std::chrono::steady_clock::now();
  renderer_->setSurfaceSize(screen_.width, screen_.height);
  updateOverlay();
  // keepFrame turns this off and leaves it off, so a window frame has to turn it on again.
  renderer_->setDrawsIntoWindow(true);
  renderer_->renderFrame(engine);
  window_->swap();
  // The measured span includes the swap, so with vsync on it can contain waiting for the display.
  // The overlay was set before this, so it shows the previous frame's figure.
  lastRenderSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void GamePlatform::idle(int milliseconds) { SDL_Delay(static_cast<Uint32>(milliseconds)); }

void GamePlatform::redraw() {
  if (!renderer_ || offscreenOnly_) return;
  // The held game's frame is drawn once more into a kept target, then only copied.
  if (!renderer_->frameKept()) keepFrame();
  renderer_->present();
  window_->swap();
}

void GamePlatform::keepFrame() {
  renderer_->setSurfaceSize(screen_.width, screen_.height);
  renderer_->setDrawsIntoWindow(false);
  renderer_->renderFrame(engine_);
}

void GamePlatform::sceneActivated(Engine&) { uiEvents_.reset(); }

bool GamePlatform::tapOther(GameObject& object) {
  // Handlers are asked in list order and the first to return true takes the tap; later ones do not
  // see it.
  for (const auto& handler : tapHandlers_)
    if (handler(object)) return true;
  return false;
}

void GamePlatform::recordFrameTime(double seconds) {
  // Keeps the latest 120 frames, about two seconds at 60 fps, as the window for the overlay's
  // figures.
  frameTimes_.push_back(seconds);
  while (frameTimes_.size() > 120) frameTimes_.pop_front();
}

void GamePlatform::updateOverlay() {
  if (!overlay_ || frameTimes_.empty()) {
    renderer_->setOverlay({});
    return;
  }
  // The rate comes from the mean frame time, so slow frames weigh by their length: 10 ms and 30 ms
  // average 20 ms and show as 50 fps.
  const double sum = std::accumulate(frameTimes_.begin(), frameTimes_.end(), 0.0);
  const double avg = sum / static_cast<double>(frameTimes_.size());
  const double worst = *std::max_element(frameTimes_.begin(), frameTimes_.end());
  char line1[96];
  char line2[96];
  char line3[96];
  std::snprintf(line1, sizeof line1, "%.1f fps   frame %.2f ms (worst %.2f)", avg > 0 ? 1.0 / avg : 0.0, avg * 1000.0, worst * 1000.0);
  std::snprintf(line2, sizeof line2, "render %.2f ms   %dx%d   quality %d", lastRenderSeconds_ * 1000.0, screen_.width,
                screen_.height, quality_.level());
  std::snprintf(line3, sizeof line3, "scene %s", engine_.scene() ? engine_.scene()->name().c_str() : "(none)");
  renderer_->setOverlay({line1, line2, line3});
}

std::filesystem::path GamePlatform::nextScreenshotPath() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::filesystem::path path = screenshotDir_ / (std::string("ridgeball-") + stamp + ".png");
  // The stamp is only as fine as a second, so a second picture within it gets "-2" and a third
  // "-3" instead of an existing file's name.
  for (int n = 2; std::filesystem::exists(path); ++n)
    path = screenshotDir_ / (std::string("ridgeball-") + stamp + "-" + std::to_string(n) + ".png");
  return path;
}

bool GamePlatform::drawOffscreen(std::string& error) {
  if (!renderer_ && !ensureOffscreenRenderer(error)) return false;
  // A game window's renderer passes the test above without being opened here, so it is refused
  // now; screenshot uses keepFrame for that case.
  if (!offscreenOnly_) {
    error = "the game window draws its own frames";
    return false;
  }
  renderer_->setSurfaceSize(screen_.width, screen_.height);
  renderer_->renderFrame(engine_);
  renderer_->finish();
  return true;
}

bool GamePlatform::screenshot(const std::string& path, std::string& error) {
  // Headless frames are not drawn, and the window's go straight to the screen: draw the
  // current state now, into a frame that is kept.
  if (!hasWindow()) {
    if (!drawOffscreen(error)) return false;
  } else if (!renderer_->frameKept()) {
    keepFrame();
  }
  Image image;
  if (!renderer_->capture(image)) {
    error = "no frame has been drawn yet";
    return false;
  }
  return writePng(image, path, error);
}

}  // namespace rb
