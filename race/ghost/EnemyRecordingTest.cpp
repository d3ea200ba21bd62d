/*
 * Rebuilds a stored path as child objects of one root and hands that root to a spline follower on
 * the same object. Loading and moving are separate delayed calls, and the move relies on the
 * points the load has placed.
 */
#include "race/ghost/EnemyRecordingTest.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "race/ghost/RecordingText.h"
#include "race/ghost/SplineController.h"
#include "store/Records.h"

namespace rb {

EnemyRecordingTest::EnemyRecordingTest() {
  bind("getRecording", [this] { getRecording(); });
  bind("goMove", [this] { goMove(); });
}

void EnemyRecordingTest::awake() {
  records_.emplace(engine());
  if (spl_cont == nullptr) spl_cont = gameObject().getComponent<SplineController>();
  if (spl_cont == nullptr) spl_cont = &gameObject().addComponent<SplineController>();
}

void EnemyRecordingTest::start() {
  // The load must come first: with a start_time below 0.15, goMove finds no pointRoot_ and returns
  // without trying again.
  invoke("getRecording", 0.15);
  invoke("goMove", start_time);
}

void EnemyRecordingTest::getRecording() {
  if (pointRoot_ == nullptr) pointRoot_ = &scene().createObject("EnemyRecordingTestPoints");
  const int n = RaceRecords::parseInt(records_->plain(key::recording::pointCount.of(record_name)));
  // Adds just the missing children, so a repeated load reuses those already made: with 2 present
  // and n = 5 it creates points 2 to 4.
  for (int i = static_cast<int>(pointRoot_->children().size()); i < n; ++i) pointRoot_->createChild(key::recording::point(i));
  for (int i = 0; i < n; ++i)
    pointRoot_->children()[static_cast<std::size_t>(i)]->setWorldPosition(
        RecordingText::parseBracketPoint(records_->plain(record_name, key::recording::point(i))));
  spl_cont->SplineRoot = pointRoot_;
}

void EnemyRecordingTest::goMove() {
  if (spl_cont == nullptr || pointRoot_ == nullptr) return;
  spl_cont->dontRemove = true;
  spl_cont->Duration = Records::parseFloat(records_->plain(key::recording::time.of(record_name)));
  spl_cont->compareTransforms();
  spl_cont->FollowSpline();
}

}  // namespace rb
