#pragma once
// The training stop zone about the speed power-up: camera view "speed", texts "help3_h" / "help3_b".
#include "race/hazards/TrainingStopZone.h"

namespace rb {

class level_00_speed : public TrainingStopZone {
  RB_COMPONENT(level_00_speed)

 protected:
  Stop stop() const override { return {"speed", 0.05f, "help3_h", "help3_b"}; }
  void beforeTexts() override;
};

}  // namespace rb
