/*
 * Plays one race from a standing ball to an outcome by calling the caller's runFrame and checking
 * the ball after each frame. It first lets the start wait pass, then puts an Autopilot on the
 * ball, reusing one already there, and releases the run timer. The timer supplies the finish, the
 * fall and the clock; describe() turns the outcome into one printed line.
 */
#include "race/ball/AutoplayRace.h"

#include <iomanip>
#include <sstream>

#include "platform/core/Engine.h"
#include "platform/physics/Rigidbody.h"
#include "race/ball/Autopilot.h"
#include "race/ball/BallRunTimer.h"
#include "race/ball/player_control.h"

namespace rb {

namespace {
// The start sequence releases the ball after its countdown, long after the stored parameters
// are read (1 s after the scene starts); the run waits the same way.
constexpr double kWaitBeforeRelease = 1.2;
}  // namespace

AutoplayResult autoplayRace(Engine& engine, const std::function<void()>& runFrame, float skill, double timeoutSeconds) {
  AutoplayResult result;
  const Ticks waitUntil = engine.time().frameTicks() + toTicks(kWaitBeforeRelease);
  while (engine.time().frameTicks() < waitUntil) runFrame();
  player_control* ball = player_control::Instance();
  BallRunTimer* timer = ball != nullptr ? ball->gameObject().getComponent<BallRunTimer>() : nullptr;
  if (ball == nullptr || timer == nullptr) {
    result.outcome = "no ball to play in this scene";
    return result;
  }
  auto& pilot = ball->gameObject().getComponent<Autopilot>() != nullptr ? *ball->gameObject().getComponent<Autopilot>()
                                                                         : ball->gameObject().addComponent<Autopilot>();
  pilot.skill = skill;
  pilot.setEnabled(true);
  timer->release();
  while (true) {
    runFrame();
    // Checked before anything else: once another ball or none is current, ball and timer may point
    // to destroyed objects.
    if (player_control::Instance() != ball) {
      result.outcome = "the scene changed";
      break;
    }
    if (timer->finished()) {
      result.finished = true;
      result.outcome = "finished";
      break;
    }
    if (ball->isBallBreak) {
      result.outcome = "broken";
      break;
    }
    if (timer->fellOff()) {
      result.outcome = "fell off";
      break;
    }
    if (timer->runSeconds() > timeoutSeconds) {
      result.outcome = "timed out";
      break;
    }
  }
  // After a scene change the timer can't be read, so seconds and steps stay 0.
  if (result.outcome != "the scene changed") {
    result.seconds = timer->finishSeconds().value_or(timer->runSeconds());
    // Rounded because the division can land just below a whole count; with a 0.02 s step, 1.5 s
    // would make 75.
    result.steps = std::llround(timer->runSeconds() / Time::kFixedDeltaTime);
  }
  return result;
}

std::string describe(const AutoplayResult& result, const std::string& sceneName, float skill) {
  std::ostringstream out;
  out << std::fixed << std::setprecision(3);
  out << "autoplay " << sceneName << " skill " << std::setprecision(2) << skill << ": ";
  out << std::setprecision(3);
  if (result.finished)
    out << "finished in " << result.seconds << " s";
  else
    out << result.outcome << " after " << result.seconds << " s";
  out << " (" << result.steps << " physics steps)";
  return out.str();
}

}  // namespace rb
