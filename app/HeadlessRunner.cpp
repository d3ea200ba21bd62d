#include "app/HeadlessRunner.h"

#include <algorithm>
#include <fstream>
#include <ostream>

#include "app/GameApp.h"
#include "platform/core/Scene.h"
#include "race/ball/AutoplayRace.h"
#include "race/ball/PickupConsole.h"
#include "race/flow/RaceAutoplay.h"
#include "race/flow/ReadyManager.h"

namespace rb {

namespace {

constexpr double kDefaultDemoSeconds = 10.0;

int runScriptFile(GameApp& app, const std::string& path, std::ostream& out) {
  std::ifstream in(path);
  if (!in) {
    out << "error: cannot open script \"" << path << "\"\n";
    return 2;
  }
  return app.console().runScript(in, path);
}

// --screenshot FILE: the last frame, drawn offscreen. False when it was asked for and failed.
bool writeExitScreenshot(GameApp& app, std::ostream& out) {
  const auto path = app.options().value("--screenshot");
  if (!path) return true;
  std::string error;
  if (!app.platform().screenshot(*path, error)) {
    out << "error: screenshot failed: " << error << '\n';
    return false;
  }
  out << "screenshot " << *path << '\n';
  return true;
}

}  // namespace

int runHeadless(GameApp& app, std::ostream& out) {
  Console& console = app.console();
  console.setFrameInterval(toTicks(app.options().frameInterval));
  // A script picks its own scenes unless --scene names one.
  const bool scripted = app.options().script.has_value();
  const std::string scene = scripted && !app.options().scene ? std::string() : app.startScene();
  if (!scene.empty() && !app.engine().loadScene(scene)) return 2;
  if (scripted) {
    const int status = runScriptFile(app, *app.options().script, out);
    return writeExitScreenshot(app, out) ? status : std::max(status, 1);
  }
  // A race scene is played from its ready panel to its results; a scene with a ball but no race
  // start is driven by the ball's own run.
  // A scene with neither (the menu) just runs, like a run without --autoplay.
  const bool hasBall = app.engine().scene() != nullptr && app.engine().scene()->findWithTag("Player") != nullptr;
  if (app.options().has("--autoplay") && ReadyManager::Instance() == nullptr && hasBall) {
    const AutoplayResult run = autoplayRace(app.engine(), [&console] { console.runFrame(); }, app.autopilotSkill());
    out << describe(run, scene, app.autopilotSkill()) << '\n';
    const bool ok = run.finished && app.engine().componentErrors() == 0;
    return writeExitScreenshot(app, out) && ok ? 0 : 1;
  }
  if (app.options().has("--autoplay") && ReadyManager::Instance() != nullptr) {
    const RaceAutoplayRun run = autoplayWholeRace(app.engine(), [&console] { console.runFrame(); }, app.autopilotSkill());
    out << "autoplay " << scene << ": " << run.outcome;
    if (run.finished) out << ", race time " << run.raceTime;
    if (const Scene* race = app.engine().scene()) out << "; collected " << describePickups(*race);
    out << '\n';
    const bool ok = run.finished && app.engine().componentErrors() == 0;
    return writeExitScreenshot(app, out) && ok ? 0 : 1;
  }

  const double seconds = app.options().seconds.value_or(kDefaultDemoSeconds);
  const Ticks end = app.engine().time().realTicks() + toTicks(seconds);
  while (app.engine().time().realTicks() < end && !console.quit()) console.runFrame();
  const Time& t = app.engine().time();
  out << "ran " << t.frameCount() << " frames, " << t.realtimeSinceStartup() << " s in scene "
      << (app.engine().scene() ? app.engine().scene()->name() : "(none)") << '\n';
  if (!writeExitScreenshot(app, out)) return 1;
  return app.engine().componentErrors() > 0 ? 1 : 0;
}

}  // namespace rb
