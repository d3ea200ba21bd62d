/*
 * Turns the live state of the ghost run into named text values, which one command prints and
 * another compares with an expected value. Both build the values afresh through ghostValues, so
 * they can't disagree about a field. Positions noted during a race go into a list shared by the
 * commands, and the shadow ball is measured against it later. Failures such as a scene without a
 * ball are reported by throwing ConsoleError.
 */
#include "race/ghost/GhostConsole.h"

#include <cmath>
#include <iomanip>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>

#include "platform/console/Console.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/render/Geometry.h"
#include "platform/render/MeshRenderer.h"
#include "race/ball/player_control.h"
#include "race/flow/RaceRecords.h"
#include "race/ghost/EnemyRecording.h"
#include "race/ghost/EnemyRecordingTest.h"
#include "race/ghost/PlayerRecording.h"
#include "race/ghost/PlayerRecordingTEST.h"
#include "race/ghost/SplineController.h"
#include "store/Records.h"

namespace rb {

namespace {

using Tokens = Console::Tokens;

// Keyed by race time, not scene time, so a note from one race can be matched with the same moment
// of a later one.
struct Note {
  double raceTime;
  glm::vec3 position;
};
using Notes = std::vector<Note>;

// Six significant digits, so 12.3456789 becomes "12.3457"; expectations compare this rounded text,
// not the full value.
std::string number(double v) {
  std::ostringstream out;
  out << std::setprecision(6) << v;
  return out.str();
}

PlayerRecording& recordingOf(Console& c) {
  PlayerRecording* recording = c.engine().scene() != nullptr ? PlayerRecording::Instance() : nullptr;
  if (recording == nullptr) throw ConsoleError("no ghost recording in this scene");
  return *recording;
}

// Subtracts the stored race delta from the time since the level loaded: 12.5 s after loading with
// a delta of 4.0 gives 8.5.
double raceTime(Console& c) {
  const RaceRecords records(c.engine());
  return c.engine().time().timeSinceLevelLoad() - Records::parseFloat(records.game(key::race::delta));
}

glm::vec3 ballPosition() {
  const player_control* ball = player_control::Instance();
  if (ball == nullptr) throw ConsoleError("no ball in this scene");
  return ball->gameObject().worldPosition();
}

std::optional<double> notedGap(const Notes& notes, double now, const glm::vec3& shadow) {
  const Note* nearest = nullptr;
  for (const Note& note : notes)
    if (nearest == nullptr || std::abs(note.raceTime - now) < std::abs(nearest->raceTime - now)) nearest = &note;
  if (nearest == nullptr || std::abs(nearest->raceTime - now) > 0.1) return std::nullopt;
  return glm::length(nearest->position - shadow);
}

// Collects every field as text under its printed name; flags are "1" or "0", and several
// measurements become "none" when their object is absent. The map keeps names sorted, so the
// printed order is alphabetical, not the order of these assignments.
std::map<std::string, std::string> ghostValues(Console& c, const Notes& notes) {
  PlayerRecording& recording = recordingOf(c);
  std::map<std::string, std::string> values;
  values["recording"] = recording.recording() ? "1" : "0";
  values["samples"] = std::to_string(recording.pl_record.size());
  values["stored"] = std::to_string(recording.storedCount());
  values["record"] = std::to_string(recording.recordNumber());
  const SplineController* shadow = recording.spl_cont;
  // Looks at the whole hierarchy: an inactive parent also counts as not shown.
  const bool shown = shadow != nullptr && shadow->gameObject().activeInHierarchy();
  values["shown"] = shown ? "1" : "0";
  values["following"] = recording.replaying() ? "1" : "0";
  values["arrived"] = shadow != nullptr && shadow->arrived() ? "1" : "0";
  const auto* body = shadow != nullptr ? shadow->gameObject().getComponentInChildren<MeshRenderer>() : nullptr;
  values["alpha"] = body != nullptr ? number(body->material.alpha) : "none";
  values["points"] = std::to_string(shadow != nullptr ? shadow->controlPoints().size() : 0);
  const glm::vec3 at = shadow != nullptr ? shadow->gameObject().worldPosition() : glm::vec3(0.0f);
  values["x"] = number(at.x);
  values["y"] = number(at.y);
  values["z"] = number(at.z);
  values["marker"] = recording.lastBreakPoint != nullptr && recording.lastBreakPoint->activeInHierarchy() ? "1" : "0";
  const glm::vec3 marker = recording.lastBreakPoint != nullptr ? recording.lastBreakPoint->worldPosition() : glm::vec3(0.0f);
  values["marker-x"] = number(marker.x);
  values["marker-y"] = number(marker.y);
  values["marker-z"] = number(marker.z);
  const player_control* ball = player_control::Instance();
  const auto* sphere = ball != nullptr ? ball->gameObject().getComponent<SphereCollider>() : nullptr;
  values["radius"] = sphere != nullptr ? number(sphere->radius) : "none";
  values["marker-noted-gap"] = notes.empty() ? "none" : number(glm::length(notes.back().position - marker));
  const auto* enemy = c.scene().findComponent<EnemyRecording>();
  values["enemy-following"] = enemy != nullptr && enemy->spl_cont != nullptr && enemy->spl_cont->following() ? "1" : "0";
  values["enemy-arrived"] = enemy != nullptr && enemy->spl_cont != nullptr && enemy->spl_cont->arrived() ? "1" : "0";
  // Measured only while the shadow is shown, since the resting place of a hidden ball says nothing
  // about the replay.
  values["gap"] = ball != nullptr && shown ? number(glm::length(ball->gameObject().worldPosition() - at)) : "none";
  const auto gap = shown ? notedGap(notes, raceTime(c), at) : std::nullopt;
  values["noted-gap"] = gap ? number(*gap) : "none";
  return values;
}

// Builds a visible ball for the replay tool. The sphere is a child, so it follows when the tool
// moves the parent object.
void addEnemyRecordingTest(Console& c, const Tokens& a) {
  auto& ball = c.scene().createObject("EnemyRecordingTest");
  Material look;
  look.color = {0.9f, 0.2f, 0.6f, 1.0f};
  ball.createChild("Body").addComponent<MeshRenderer>(geometry::sphere(5.0f, 24, 16), look);
  // The fields are set after the component is added and must be in place before its start() runs,
  // because start() reads start_time to schedule the move.
  auto& tool = ball.addComponent<EnemyRecordingTest>();
  tool.record_name = RaceRecords::parseInt(a[1]);
  if (a.size() > 2) tool.start_time = Records::parseFloat(a[2]);
}

}  // namespace

void registerGhostVerbs(Console& console) {
  // Shared ownership keeps the list alive after this function returns; the three commands that
  // capture it see the same notes.
  auto notes = std::make_shared<Notes>();
  console.addPrinter("ghost", "ghost", [notes](Console& c, const Tokens&) {
    for (const auto& [name, value] : ghostValues(c, *notes)) c.out() << name << ' ' << value << ' ';
    c.out() << '\n';
  });
  // The arguments are the field, the operator and the expected value. A field that is "none" fails
  // whatever the operator, so "gap < 5" does not pass just because there is no shadow to measure.
  // The outcome text carries the actual value.
  console.addExpectation("ghost", 3, "ghost FIELD OP VALUE", [notes](Console& c, const Tokens& a) {
    auto values = ghostValues(c, *notes);
    auto it = values.find(a[0]);
    // A mistyped field is an error that lists the known names, not a failed expectation.
    if (it == values.end()) {
      std::string known;
      for (const auto& [name, value] : values) known += " " + name;
      throw ConsoleError("no ghost value \"" + a[0] + "\"; known:" + known);
    }
    return Console::Outcome{it->second != "none" && Console::compare(it->second, a[1], a[2]), "ghost " + a[0] + " " + it->second};
  });
  console.addVerb("ghost-note", "ghost-note", [notes](Console& c, const Tokens& a) {
    if (!a.empty()) throw ConsoleError("expected: ghost-note");
    // Without a ball, ballPosition throws before push_back runs, so nothing is added.
    notes->push_back({raceTime(c), ballPosition()});
  });
  console.addVerb("devtool", "devtool PlayerRecordingTEST | EnemyRecordingTest RECORD [START]", [](Console& c, const Tokens& a) {
    if (a.size() == 1 && a[0] == "PlayerRecordingTEST") {
      player_control* ball = player_control::Instance();
      if (ball == nullptr) throw ConsoleError("no ball in this scene");
      // Repeating the command keeps the recorder already on the ball; a second one would sample
      // the same path twice.
      if (ball->gameObject().getComponent<PlayerRecordingTEST>() == nullptr) ball->gameObject().addComponent<PlayerRecordingTEST>();
      return;
    }
    if ((a.size() == 2 || a.size() == 3) && a[0] == "EnemyRecordingTest") {
      addEnemyRecordingTest(c, a);
      return;
    }
    throw ConsoleError("expected: devtool PlayerRecordingTEST | EnemyRecordingTest RECORD [START]");
  });
}

}  // namespace rb
