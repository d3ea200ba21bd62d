#pragma once
// The training stop zone about grass: camera view "grass", texts "help1_h" / "help1_b".
#include "race/hazards/TrainingStopZone.h"

namespace rb {

class level_00_grass : public TrainingStopZone {
  RB_COMPONENT(level_00_grass)

 protected:
  Stop stop() const override { return {"grass", 0.1f, "help1_h", "help1_b"}; }
};

}  // namespace rb
