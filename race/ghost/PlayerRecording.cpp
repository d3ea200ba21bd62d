#include "race/ghost/PlayerRecording.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "race/ball/player_control.h"
#include "race/flow/GameTimer.h"
#include "race/flow/RaceContext.h"
#include "race/ghost/RecordingText.h"
#include "race/ghost/SplineController.h"
#include "race/ghost/player_shadow_help.h"
#include "store/RecordNumbers.h"
#include "store/Records.h"

namespace rb {

namespace rc = race_context;

PlayerRecording::PlayerRecording() {
  bind("startRecord", [this] { startRecord(); });
  bind("lastRecord", [this] { lastRecord(); });
  bind("isBreakLast", [this] { isBreakLast(); });
  bind("getRecording", [this] { getRecording(); });
  bind("saveRecording", [this] { saveRecording(); });
  bind("recording", [this] { tick(); });
}

void PlayerRecording::awake() {
  registerInstance(*this);
  records_.emplace(engine());
}

void PlayerRecording::start() {
  plusIndex = records_->plain(key::settings::specialMissionOn) == "1" ? record::kSpecialRecordingBase : record::kFirstRecording;
  invoke("getRecording", kLoadDelay);
}

int PlayerRecording::recordNumber() const { return rc::levelIndex(*this) + plusIndex; }

int PlayerRecording::storedCount() const { return stored_ ? static_cast<int>(stored_->samples.size()) : 0; }

bool PlayerRecording::replaying() const { return spl_cont != nullptr && spl_cont->following(); }

GameObject& PlayerRecording::controlPoint(std::size_t index) {
  while (pl_record_obj.size() <= index) {
    GameObject& root = spl_cont != nullptr && spl_cont->SplineRoot != nullptr ? *spl_cont->SplineRoot : gameObject();
    // Four digits: the name order is the sample order for runs of any length.
    std::string name = std::to_string(pl_record_obj.size());
    name.insert(0, 4 - std::min<std::size_t>(4, name.size()), '0');
    pl_record_obj.push_back(&root.createChild("p" + name));
  }
  return *pl_record_obj[index];
}

// A damaged stored run (a count past its samples or past any race, a sample outside the world,
// a time that is no time) is not replayed: the race runs as on a level without one.
void PlayerRecording::getRecording() {
  const int r = recordNumber();
  stored_ = RecordingText::parse([&](std::string_view key) { return records_->plain(r, key); });
  if (stored_ && !stored_->refused.empty()) {
    log().warning("ghost: the stored run in plain record " + std::to_string(r) + " is not replayed: " + stored_->refused);
    stored_.reset();
  }
  if (records_->plain(key::recording::time.of(r)) == "999") return;
  const int level = record::level(rc::levelIndex(*this));
  isBreakPoint = plusIndex == record::kFirstRecording ? records_->game(level, key::level::bestTime) == "999"
                                                      : records_->game(level, key::level::specialMission) == "0";
  if (!stored_) return;
  for (std::size_t i = 0; i < stored_->samples.size(); ++i) {
    vector_value = stored_->samples[i];
    controlPoint(i).setWorldPosition(vector_value);
  }
  if (isBreakPoint && lastBreakPoint != nullptr) {
    lastBreakPoint->setWorldPosition(vector_value);
    lastBreakPoint->setActive(true);
  }
}

void PlayerRecording::startRecord() {
  if (started_) return;  // one run per race
  started_ = true;
  recording_ = true;
  invokeRepeating("recording", 0.0, kSamplePeriod);
  if (!stored_) return;
  replay();  // first: the hint over the shadow ball wakes with it
  if (auto* help = player_shadow_help::Instance()) help->showHelp();
}

void PlayerRecording::replay() {
  // A path needs two points: a run of one sample (stored before runs that short were refused)
  // is no run to replay.
  if (spl_cont == nullptr || storedCount() < kShortestRun) return;
  spl_cont->gameObject().setActive(true);
  spl_cont->Duration = stored_->seconds;
  spl_cont->compareTransforms();
  spl_cont->FollowSpline();
  log().info("ghost: replaying the stored run over " + Records::formatFloat(spl_cont->Duration) + " s");
}

void PlayerRecording::tick() {
  if (isLast) {
    stop();
    return;
  }
  pl_record.push_back(ballPosition());
}

void PlayerRecording::stop() {
  cancelInvoke("recording");
  recording_ = false;
  pl_record.push_back(isBreak ? break_vector : ballPosition());
  // A game over before the release stops at the first tick with one sample: too short to
  // replay, so it never replaces the level's run.
  if (pl_record.size() < static_cast<std::size_t>(kShortestRun)) return;
  const GameTimer* timer = GameTimer::Instance();
  if (timer != nullptr && timer->shouldRecord()) saveRecording();
}

void PlayerRecording::lastRecord() { isLast = true; }

void PlayerRecording::isBreakLast() {
  isBreak = true;
  break_vector = ballPosition();
}

void PlayerRecording::saveRecording() {
  const double delta = Records::parseFloat(records_->game(key::race::delta));
  const double duration = time().timeSinceLevelLoad() - delta;
  records_->setRecording(recordNumber(), RecordingText::format(pl_record, duration));
  stored_ = StoredRun{pl_record, duration, {}};
  log().info("ghost: run of " + std::to_string(pl_record.size()) + " samples stored in plain record " +
             std::to_string(recordNumber()));
}

glm::vec3 PlayerRecording::ballPosition() const {
  if (ball != nullptr) return ball->worldPosition();
  const player_control* player = player_control::Instance();
  return player != nullptr ? player->gameObject().worldPosition() : glm::vec3(0.0f);
}

}  // namespace rb
