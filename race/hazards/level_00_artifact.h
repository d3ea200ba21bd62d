#pragma once
// The training stop zone about the artifact: camera view "artifact", texts "help4_h" / "help4_b".
#include "race/hazards/TrainingStopZone.h"

namespace rb {

class level_00_artifact : public TrainingStopZone {
  RB_COMPONENT(level_00_artifact)

 protected:
  Stop stop() const override { return {"artifact", 0.05f, "help4_h", "help4_b"}; }

 public:
  static constexpr float kStartCamDamp = 5.0f;
  // Off from the start once the training's artifact was ever collected.
  void start() override;

 protected:
  void afterView() override;
  void beforeSwitch() override;
};

}  // namespace rb
