/*
 * Runs the engine frame by frame from outside and polls the race singletons after each frame to
 * decide how the run ended. Until the release it just waits, since the start panels are confirmed
 * by the component that reads the switch. On the release it enables the autopilot once, then
 * watches for the results or a game over. The switch is left on when the run returns.
 */
#include "race/flow/RaceAutoplay.h"

#include "pages/CanvSwitchGame.h"
#include "platform/core/Engine.h"
#include "platform/ui/UiText.h"
#include "race/ball/Autopilot.h"
#include "race/ball/player_control.h"
#include "race/flow/GameScores.h"
#include "race/flow/MenuInGame.h"
#include "race/flow/RaceAutoStart.h"
#include "race/flow/ReadyManager.h"
#include "race/flow/start_place.h"

namespace rb {

namespace {

// The steering is the autopilot's: it drives the player's ball with the race buttons.
bool startAutopilot(float skill) {
  player_control* ball = player_control::Instance();
  if (ball == nullptr) return false;
  // An Autopilot already on the ball is reused, so a second run in the same scene gives it the new
  // skill instead of adding another.
  auto* pilot = ball->gameObject().getComponent<Autopilot>();
  if (pilot == nullptr) pilot = &ball->gameObject().addComponent<Autopilot>();
  pilot->skill = skill;
  pilot->setEnabled(true);
  return true;
}

bool resultsUp(Scene& scene) {
  auto* pages = scene.findComponent<CanvSwitchGame>();
  return pages != nullptr && pages->pageShown(MenuInGame::kResults);
}

}  // namespace

RaceAutoplayRun autoplayWholeRace(Engine& engine, const std::function<void()>& runFrame, float skill,
                                  double timeoutSeconds, const std::function<bool()>& stopEarly) {
  RaceAutoplayRun run;
  auto* autoplay = engine.services().find<RaceAutoplaySwitch>();
  if (autoplay == nullptr || engine.scene() == nullptr || ReadyManager::Instance() == nullptr) {
    run.outcome = "no race to play in this scene";
    return run;
  }
  autoplay->on = true;
  // Kept to compare with the engine's scene after each frame: once they differ, the singletons no
  // longer describe the race that was started.
  const Scene* scene = engine.scene();
  // Counted in real time because training stops and the results freeze game time, which would also
  // freeze a game-time limit.
  const Ticks limit = engine.time().realTicks() + toTicks(timeoutSeconds);
  bool steering = false;
  while (engine.time().realTicks() < limit) {
    // Asked before the frame, so a callback that is true from the start runs no frame at all.
    if (stopEarly && stopEarly()) {
      run.outcome = "stopped";
      return run;
    }
    runFrame();
    if (engine.scene() != scene) {
      run.outcome = "the scene changed";
      return run;
    }
    if (!steering && start_place::Instance() != nullptr && start_place::Instance()->released()) {
      if (!startAutopilot(skill)) {
        run.outcome = "released, but no ball in this scene to steer";
        return run;
      }
      steering = true;
    }
    GameScores* scores = GameScores::Instance();
    // The finish flag alone does not end the run: the results page must be up too, as the race
    // time is copied from its text. This test comes before the game-over one, so a frame where
    // both hold counts as finished.
    if (scores != nullptr && scores->getIsFinished() && resultsUp(*engine.scene())) {
      run.finished = true;
      run.outcome = "finished";
      if (scores->total_time != nullptr) run.raceTime = scores->total_time->text;
      return run;
    }
    if (MenuInGame::Instance() != nullptr && MenuInGame::Instance()->isOver()) {
      run.outcome = "game over";
      return run;
    }
  }
  run.outcome = steering ? "no finish within the time-out" : "no release within the time-out";
  return run;
}

}  // namespace rb
