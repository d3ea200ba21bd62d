/*
 * Plays the game in a window, or hands the whole run to the headless runner when no window opens.
 * A single frame lambda pumps window events, holds while the platform is paused, steps the engine
 * and sleeps off what is left of the frame; the console calls it for a script, a plain loop calls
 * it otherwise. The exit status comes from the script or from component errors, and a failed
 * screenshot can only raise it.
 */
#include "app/WindowRunner.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <thread>

#include "app/GameApp.h"
#include "app/HeadlessRunner.h"
#include "menu/DesktopPrefs.h"
#include "store/SavingManager.h"

namespace rb {

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::microseconds kTargetFrame{16'667};  // 60 fps
// In microseconds, like the measured time it caps: after a 2 s stall the engine steps 0.25 s.
constexpr Ticks kMaxRealDelta = 250'000;

// False when a screenshot was asked for and could not be written.
bool writeExitScreenshot(GameApp& app, std::ostream& out) {
  // Not being asked for one counts as success, so the caller tests only for failure.
  const auto path = app.options().value("--screenshot");
  if (!path) return true;
  std::string error;
  if (app.platform().screenshot(*path, error)) {
    out << "screenshot " << *path << '\n';
    return true;
  }
  std::cerr << "ridgeball: screenshot failed: " << error << '\n';
  return false;
}

}  // namespace

int runWindowed(GameApp& app, std::ostream& out) {
  GamePlatform& platform = app.platform();
  const DisplayMode mode = app.desktop().modeForRun();
  WindowOptions window;
  window.width = mode.width;
  window.height = mode.height;
  window.fullscreen = mode.fullscreen;
  window.vsync = mode.vsync;
  std::string error;
  if (!platform.openWindow(window, error)) {
    std::cerr << "ridgeball: cannot open a window (" << error << "); running headless\n";
    // No scene is loaded and the console is not set up yet, so the headless runner does all of its
    // own setup.
    return runHeadless(app, out);
  }
  Engine& engine = app.engine();
  Console& console = app.console();
  const bool scripted = app.options().script.has_value();
  console.setFrameInterval(toTicks(app.options().frameInterval));

  // One frame: events, then (unless the window is out of focus) the engine, then pacing.
  auto last = Clock::now();
  // An interval of 0 means real time: the engine then gets the measured delta.
  auto runFrame = [&](Ticks scriptedInterval) {
    if (!platform.pumpEvents()) return;
    while (platform.paused() && platform.pumpEvents()) {
      platform.redraw();
      platform.idle(50);
      // Restarts the measurement, so the time spent on hold does not reach the engine as one long
      // frame.
      last = Clock::now();
    }
    const auto now = Clock::now();
    const Ticks measured = std::chrono::duration_cast<std::chrono::microseconds>(now - last).count();
    last = now;
    platform.recordFrameTime(toSeconds(measured));
    // A scripted interval passes through unchanged. A measured one is kept between 1 and the cap:
    // 0 becomes 1, 16'667 stays, 2'000'000 becomes 250'000.
    engine.frame(scriptedInterval > 0 ? scriptedInterval : std::min(std::max<Ticks>(measured, 1), kMaxRealDelta));
    // If the work took 5'000 us, the sleep is 11'667 us. It counts towards the next frame's delta,
    // because last was set before the work.
    const auto spent = Clock::now() - now;
    if (spent < kTargetFrame) std::this_thread::sleep_for(kTargetFrame - spent);
  };

  const std::string scene = scripted && !app.options().scene ? std::string() : app.startScene();
  if (!scene.empty() && !engine.loadScene(scene)) return 2;
  int status = 0;
  if (scripted) {
    console.setFrameRunner([&](Ticks interval) { runFrame(interval); });
    std::ifstream in(*app.options().script);
    if (!in) {
      out << "error: cannot open script \"" << *app.options().script << "\"\n";
      return 2;
    }
    status = console.runScript(in, *app.options().script);
  } else {
    const std::optional<double> seconds = app.options().seconds;
    // Without --seconds this equals the current time, and the loop condition leaves it out.
    const Ticks end = engine.time().realTicks() + toTicks(seconds.value_or(0.0));
    while (!engine.quitRequested() && !console.quit() && (!seconds || engine.time().realTicks() < end)) runFrame(0);
    // Closing the window is how a desktop player leaves: what the menu paid since the last
    // commit (a video's gold, a goal's reward) is kept.
    if (engine.quitRequested() && SavingManager::instance() != nullptr && !SavingManager::saveData())
      out << "warning: the progress could not be saved at exit\n";
    status = engine.componentErrors() > 0 ? 1 : 0;
    const Time& t = engine.time();
    out << "ran " << t.frameCount() << " frames, " << t.realtimeSinceStartup() << " s ("
        << (t.realtimeSinceStartup() > 0 ? static_cast<double>(t.frameCount()) / t.realtimeSinceStartup() : 0.0)
        << " fps) in scene " << (engine.scene() ? engine.scene()->name() : "(none)") << '\n';
  }
  // A failed screenshot turns status 0 into 1 but keeps a higher script status, such as 2.
  if (!writeExitScreenshot(app, out)) return std::max(status, 1);
  return status;
}

}  // namespace rb
