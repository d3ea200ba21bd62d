/*
 * Samples an object's position on a repeating call and turns the samples into one line of text for
 * the log. Either a released mouse button or a named call starts a take, and stopRecord ends it;
 * recording_ guards both ends. Separately, the stored run is loaded into marker objects, which the
 * sampling never touches.
 */
#include "race/ghost/PlayerRecordingTEST.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "race/flow/MenuInGame.h"
#include "race/flow/RaceContext.h"
#include "race/ghost/RecordingText.h"
#include "store/RecordNumbers.h"
#include "store/Records.h"

namespace rb {

PlayerRecordingTEST::PlayerRecordingTEST() {
  bind("getRecording", [this] { getRecording(); });
  bind("startRecord", [this] { startRecord(); });
  bind("stopRecord", [this] { stopRecord(); });
  bind("recording", [this] { tick(); });
}

void PlayerRecordingTEST::awake() { records_.emplace(engine()); }

void PlayerRecordingTEST::start() { invoke("getRecording", 0.15); }

void PlayerRecordingTEST::getRecording() {
  const int r = record::recording(race_context::levelIndex(*this));
  log().info("recording test: time " + records_->plain(key::recording::time.of(r)));
  const int n = RaceRecords::parseInt(records_->plain(key::recording::pointCount.of(r)));
  // The root is made only when there are points to hold; the loop below dereferences it and does
  // not run for n of 0 or less.
  if (pointRoot_ == nullptr && n > 0) pointRoot_ = &scene().createObject("RecordingTestPoints");
  for (int i = 0; i < n; ++i) {
    // Grows the list just far enough for index i, so a repeated load moves existing points instead
    // of creating duplicates.
    while (static_cast<int>(pl_record_obj.size()) <= i)
      pl_record_obj.push_back(&pointRoot_->createChild(key::recording::point(static_cast<int>(pl_record_obj.size()))));
    pl_record_obj[static_cast<std::size_t>(i)]->setWorldPosition(
        RecordingText::parseBracketPoint(records_->plain(r, key::recording::point(i))));
  }
}

// Mouse input arrives here as a touch with its own finger id, so other fingers are ignored. While
// a take is running, further releases change nothing.
void PlayerRecordingTEST::update() {
  if (recording_) return;
  const Input* input = engine().services().find<Input>();
  if (input == nullptr) return;
  for (const Touch& touch : input->touches())
    if (touch.fingerId == kMouseFinger && touch.phase == TouchPhase::Ended) startRecord();
}

// Clears the previous take first, so each text describes one path only. The start mark is real
// time, and stopRecord must read the same clock for the difference to be a duration.
void PlayerRecordingTEST::startRecord() {
  if (recording_) return;
  recording_ = true;
  pl_record.clear();
  startedAt_ = time().realtimeSinceStartup();
  invokeRepeating("recording", 0.0, 0.25);
  log().info("record is started");
}

void PlayerRecordingTEST::tick() { pl_record.push_back(gameObject().worldPosition()); }

void PlayerRecordingTEST::stopRecord() {
  if (!recording_) return;
  recording_ = false;
  cancelInvoke("recording");
  log().info("stop recording");
  // Adds the end position, which usually falls between two ticks: stopping after about 0.6 s gives
  // samples near 0, 0.25 and 0.5 plus this one, four in all.
  pl_record.push_back(gameObject().worldPosition());
  text_ = buildText(time().realtimeSinceStartup() - startedAt_);
  log().info(text_);
}

// Joins the samples in index order, then the count and time. The count includes the closing
// sample, so it must be built after that one is added.
std::string PlayerRecordingTEST::buildText(double seconds) const {
  std::string text = "level_rec_" + MenuInGame::getDoubleInt(race_context::levelIndex(*this)) + ":";
  for (std::size_t i = 0; i < pl_record.size(); ++i)
    text += key::recording::point(static_cast<int>(i)) + "=" + RecordingText::bracketPoint(pl_record[i]) + ";";
  text += "count=" + std::to_string(pl_record.size()) + ";time=" + Records::formatFloat(seconds) + ";|";
  return text;
}

}  // namespace rb
