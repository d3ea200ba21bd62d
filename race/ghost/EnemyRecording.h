#pragma once
// The enemy ball's start: at the release of an enemy race it follows the level's authored
// path and reaches its end in the level's enemy time (game record 7 + L "etme").
#include <optional>

#include "platform/core/Component.h"
#include "race/flow/RaceRecords.h"
#include "race/shared/EnemyRun.h"

namespace rb {

class SplineController;

class EnemyRecording : public Component, public EnemyRun {
  RB_COMPONENT(EnemyRecording)

 public:
  SplineController* spl_cont = nullptr;  // keeps every authored point (dontRemove)

  EnemyRecording();
  void awake() override;
  void start() override;
  void goMove() override;

 private:
  std::optional<RaceRecords> records_;
};

}  // namespace rb
