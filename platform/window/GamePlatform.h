#pragma once
// The platform the game runs on, windowed or headless: the input service, the screen, the
// graphics quality, the UI's touch dispatch, and the renderer (null headless, GL in a window).
// It is the engine hook of both ends of a frame:
//   beginFrame: the frame's input command is latched, then the UI takes its touches
//   endFrame:   the renderer draws (headless: the visibility pass only) and, in a window, the
//               frame, composed straight into the back buffer, is presented
// Window events are pumped by pumpEvents(), which the window loop calls before each frame.
// A screenshot renders the current scene through an offscreen GL context when no window is open.
#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/EngineHook.h"
#include "platform/input/Input.h"
#include "platform/input/KeyBindings.h"
#include "platform/render/DisplayMode.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/Screen.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/window/GlWindow.h"

namespace rb {

class Console;
class GameObject;
class Engine;
class GlRenderer;
class SdlInput;

class GamePlatform : public EngineHook, public DisplayControl {
 public:
  // Provides the services on the engine and hooks itself in; fontDirs are searched first for
  // the game's fonts; screenshots from F12 go to screenshotDir.
  GamePlatform(Engine& engine, std::filesystem::path screenshotDir, std::vector<std::filesystem::path> fontDirs = {});
  GamePlatform(const GamePlatform&) = delete;
  GamePlatform& operator=(const GamePlatform&) = delete;
  ~GamePlatform() override;

  Input& input() { return input_; }
  KeyBindings& keys() { return keys_; }
  Screen& screen() { return screen_; }
  GraphicsQuality& quality() { return quality_; }

  // Opens the game window; false with the reason when there is no display or GL.
  bool openWindow(const WindowOptions& options, std::string& error);
  bool hasWindow() const { return window_ != nullptr && !offscreenOnly_; }
  // Window and device events since the last call. Returns false once the window was closed.
  bool pumpEvents();
  // The window is out of focus (the loop holds the game).
  bool paused() const { return !screen_.focused; }
  void toggleFullscreen();
  // Told when the player toggles full screen with F11 or Alt+Enter, so the choice is kept.
  void onFullscreenToggled(std::function<void(bool)> listener) { fullscreenToggled_ = std::move(listener); }
  // In a window: the window changes at once. Headless: recorded, and the surface takes the size.
  void applyDisplay(const DisplayMode& mode) override;
  DisplayMode displayMode() const override { return display_; }
  void setOverlayVisible(bool on) { overlay_ = on; }
  bool overlayVisible() const { return overlay_; }
  // Real time the last frame took, for the overlay (the loop measures it).
  void recordFrameTime(double seconds);
  // Draws the last frame again (while paused) without advancing the game.
  void redraw();
  // Lets the process sleep between the paused window's redraws.
  void idle(int milliseconds);

  // Writes a PNG of the current frame. Headless, the scene is drawn offscreen for it.
  bool screenshot(const std::string& path, std::string& error);
  // Headless: draws the current state through the offscreen GL context and waits until the GPU
  // has finished (screenshots and the render benchmark). False when there is no GL.
  bool drawOffscreen(std::string& error);
  std::filesystem::path nextScreenshotPath() const;
  const std::filesystem::path& screenshotDir() const { return screenshotDir_; }

  // The console's "tap PATH" presses UI buttons itself; other tappable things (the race
  // buttons' colliders) register a handler that returns true when it took the tap.
  using TapHandler = std::function<bool(GameObject& object)>;
  void addTapHandler(TapHandler handler) { tapHandlers_.push_back(std::move(handler)); }
  bool tapOther(GameObject& object);

  void beginFrame(Engine& engine) override;
  void endFrame(Engine& engine) override;
  void sceneActivated(Engine& engine) override;

 private:
  bool ensureOffscreenRenderer(std::string& error);
  // Draws the current state again into the renderer's kept frame (frames in the window are not kept).
  void keepFrame();
  // A GL surface (window or offscreen) and its renderer; on failure neither is kept.
  bool openGl(const WindowOptions& options, std::string& error);
  void updateScreenSize();
  void updateOverlay();

  Engine& engine_;
  std::filesystem::path screenshotDir_;
  std::vector<std::filesystem::path> fontDirs_;
  Input input_;
  KeyBindings keys_;
  DisplayMode display_;
  Screen screen_;
  GraphicsQuality quality_;
  UiEventSystem uiEvents_;
  NullRenderer nullRenderer_;
  std::unique_ptr<GlWindow> window_;
  std::unique_ptr<GlRenderer> renderer_;
  std::unique_ptr<SdlInput> sdlInput_;
  bool overlay_ = false;
  bool closed_ = false;
  bool offscreenOnly_ = false;  // the GL context only serves screenshots (headless)
  std::deque<double> frameTimes_;
  std::vector<TapHandler> tapHandlers_;
  std::function<void(bool)> fullscreenToggled_;
  double lastRenderSeconds_ = 0.0;
};

// The console verbs of the platform: screenshot, press, release, key, stick, tilt, tap, quality,
// overlay, and the expectations "text PATH OP TEXT", "display ...", "input ...".
void registerPlatformVerbs(Console& console, GamePlatform& platform);

}  // namespace rb
