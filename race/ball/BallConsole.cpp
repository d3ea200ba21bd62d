/*
 * Gives the console its commands for the racing ball: steer it with the autopilot, release it,
 * print its state and test one value of it. Each handler gets the ball through ballOf(), which
 * throws when there is none to act on, so the code after it can use the body directly. Printing
 * and expecting share ballValues(), a table of texts built afresh on each call, so a test sees the
 * same rounded values that are printed.
 */
#include "race/ball/BallConsole.h"

#include <iomanip>
#include <map>
#include <ostream>
#include <sstream>

#include "platform/console/Console.h"
#include "platform/core/Engine.h"
#include "platform/physics/Rigidbody.h"
#include "race/ball/Autopilot.h"
#include "race/shared/RaceAutoplaySwitch.h"
#include "race/ball/BallRunTimer.h"
#include "race/ball/ControlManager.h"
#include "platform/render/MeshRenderer.h"
#include "race/ball/StuckBallWatch.h"
#include "race/ball/player_control.h"
#include "race/ball/player_control_mobile.h"
#include "race/ball/player_water.h"

namespace rb {

namespace {

using Tokens = Console::Tokens;

// A ball without a rigid body counts as no ball, since ballValues() dereferences body() straight
// away.
player_control& ballOf(Console& c) {
  player_control* ball = c.engine().scene() != nullptr ? player_control::Instance() : nullptr;
  if (ball == nullptr || ball->body() == nullptr) throw ConsoleError("no ball in this scene");
  return *ball;
}

std::string number(double v) {
  // Six significant digits, not six decimals: 1234.5678 becomes 1234.57, and an expectation is
  // compared with that rounded text.
  std::ostringstream out;
  out << std::setprecision(6) << v;
  return out.str();
}

// Every value print ball shows, by the name expect ball uses.
std::map<std::string, std::string> ballValues(player_control& ball) {
  const Rigidbody& body = *ball.body();
  const glm::vec3 p = body.position();
  const glm::vec3 v = body.velocity();
  std::map<std::string, std::string> values;
  values["x"] = number(p.x);
  values["y"] = number(p.y);
  values["z"] = number(p.z);
  values["vx"] = number(v.x);
  values["vy"] = number(v.y);
  values["vz"] = number(v.z);
  values["speed"] = number(glm::length(v));
  values["drag"] = number(body.drag);
  values["steer"] = number(ball.speed);
  values["vect"] = number(ball.vect);
  values["force"] = number(ball.movement.x);
  // The tilt, water, timer and watch components are optional; one that is absent reports 0, so its
  // names stay in the table.
  const player_control_mobile* tilt = ball.gameObject().getComponent<player_control_mobile>();
  values["tiltforce"] = number(tilt != nullptr ? tilt->movement.x : 0.0f);
  values["inair"] = ball.inAir ? "1" : "0";
  values["airunits"] = std::to_string(ball.inAirCount);
  values["broken"] = ball.isBallBreak ? "1" : "0";
  values["unbreakable"] = ball.isUnbreak ? "1" : "0";
  values["left"] = ball.isPressed_left ? "1" : "0";
  values["right"] = ball.isPressed_right ? "1" : "0";
  values["kinematic"] = body.isKinematic() ? "1" : "0";
  const player_water* water = ball.gameObject().getComponent<player_water>();
  values["water"] = std::to_string(water != nullptr ? water->zonesInside() : 0);
  const BallRunTimer* timer = ball.gameObject().getComponent<BallRunTimer>();
  values["released"] = timer != nullptr && timer->released() ? "1" : "0";
  values["finished"] = timer != nullptr && timer->finished() ? "1" : "0";
  const StuckBallWatch* watch = ball.gameObject().getComponent<StuckBallWatch>();
  values["still"] = number(watch != nullptr ? watch->stillSeconds() : 0.0);
  // Which ball races: its parameter record, the pattern of its look and its button ability.
  values["record"] = ball.ball_index;
  values["pattern"] = ball.ballRenderer != nullptr && !ball.ballRenderer->material.texture.empty() ? ball.ballRenderer->material.texture : "none";
  static constexpr const char* kAbilities[] = {"protection", "jump", "speed", "slowtime"};
  const ControlManager* controls = ControlManager::Instance();
  // Without a ControlManager the state is -1, which fails the range test and shows as none; 1
  // shows as jump.
  const int ability = controls != nullptr ? controls->abilState : -1;
  values["ability"] = ability >= 0 && ability < 4 ? kAbilities[ability] : "none";
  // Holds at the finish time once there is one, and follows the running clock until then.
  values["runtime"] = number(timer != nullptr ? timer->finishSeconds().value_or(timer->runSeconds()) : 0.0);
  return values;
}

void printBall(Console& c) {
  player_control& ball = ballOf(c);
  // operator[] would add an empty text for a name ballValues() doesn't set, so a renamed key has
  // to be changed here as well.
  auto v = ballValues(ball);
  c.out() << "ball position " << v["x"] << ' ' << v["y"] << ' ' << v["z"] << " velocity " << v["vx"] << ' '
          << v["vy"] << ' ' << v["vz"] << " speed " << v["speed"] << " drag " << v["drag"] << " steering "
          << v["steer"] << " force " << v["force"] << " tilt-force " << v["tiltforce"] << " in-air " << v["inair"] << " broken " << v["broken"]
          << " water " << v["water"] << " still " << v["still"] << " run " << v["runtime"] << (v["finished"] == "1" ? " finished" : "")
          << '\n';
}

Autopilot& autopilotOn(player_control& ball, float skill) {
  Autopilot* pilot = ball.gameObject().getComponent<Autopilot>();
  // Repeating the command reuses the pilot already on the ball, so that two pilots don't end up
  // pressing the same buttons.
  if (pilot == nullptr) pilot = &ball.gameObject().addComponent<Autopilot>();
  pilot->skill = skill;
  pilot->setEnabled(true);
  return *pilot;
}

}  // namespace

void registerBallVerbs(Console& console, float defaultSkill) {
  console.addVerb("autopilot", "autopilot on|off [SKILL]", [defaultSkill](Console& c, const Tokens& a) {
    if (a.empty() || a.size() > 2 || (a[0] != "on" && a[0] != "off"))
      throw ConsoleError("expected: autopilot on|off [SKILL]");
    player_control& ball = ballOf(c);
    // The whole race is the autoplay's: it also confirms the start panels as a player would.
    if (auto* race = c.engine().services().find<RaceAutoplaySwitch>()) race->on = a[0] == "on";
    if (a[0] == "off") {
      // Disabling is enough to let go of the buttons, as Autopilot::onDisable() steers to None.
      if (Autopilot* pilot = ball.gameObject().getComponent<Autopilot>()) pilot->setEnabled(false);
      return;
    }
    float skill = defaultSkill;
    if (a.size() == 2) {
      try {
        skill = std::stof(a[1]);
      } catch (const std::exception&) {
        // Text that isn't a number becomes -1, so it ends in the same range error below.
        skill = -1.0f;
      }
      // Written as a negated range so that NaN, which fails both comparisons, is refused too.
      if (!(skill >= 0.0f && skill <= 1.0f)) throw ConsoleError("the autopilot's skill is a number from 0 to 1");
    }
    autopilotOn(ball, skill);
  });
  console.addVerb("release-ball", "release-ball", [](Console& c, const Tokens& a) {
    if (!a.empty()) throw ConsoleError("expected: release-ball");
    player_control& ball = ballOf(c);
    BallRunTimer* timer = ball.gameObject().getComponent<BallRunTimer>();
    if (timer == nullptr) throw ConsoleError("this ball cannot be released from the console");
    timer->release();
  });
  console.addPrinter("ball", "ball", [](Console& c, const Tokens&) { printBall(c); });
  console.addExpectation("ball", 3, "ball FIELD OP VALUE", [](Console& c, const Tokens& a) {
    auto values = ballValues(ballOf(c));
    // find() rather than operator[], which would quietly add a misspelt field as empty text
    // instead of listing the known names.
    auto it = values.find(a[0]);
    if (it == values.end()) {
      std::string known;
      for (const auto& [name, value] : values) known += " " + name;
      throw ConsoleError("no ball value \"" + a[0] + "\"; known:" + known);
    }
    // The message carries the ball's actual value, so an expectation that fails shows what was
    // found.
    return Console::Outcome{Console::compare(it->second, a[1], a[2]), "ball " + a[0] + " " + it->second};
  });
}

}  // namespace rb
