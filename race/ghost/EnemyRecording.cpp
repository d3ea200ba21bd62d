#include "race/ghost/EnemyRecording.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "race/flow/RaceContext.h"
#include "race/ghost/SplineController.h"
#include "race/shared/EnemyTrail.h"
#include "store/Records.h"

namespace rb {

EnemyRecording::EnemyRecording() { bind("goMove", [this] { goMove(); }); }

void EnemyRecording::awake() { records_.emplace(engine()); }

void EnemyRecording::start() {
  // Only the enemy race has the rival on the course.
  if (!race_context::enemyRace(*this)) gameObject().setActive(false);
}

void EnemyRecording::goMove() {
  if (spl_cont == nullptr) return;
  spl_cont->dontRemove = true;  // the shadow ball's stored count must not trim the authored path
  spl_cont->Duration = Records::parseFloat(records_->game(key::level::enemyTime.of(race_context::levelIndex(*this))));
  spl_cont->compareTransforms();
  spl_cont->FollowSpline();
  if (auto* trail = scene().findComponent<EnemyTrail>()) trail->startSpr();
}

}  // namespace rb
