#pragma once
// The training stop zone about gold: camera view "gold", texts "help2_h" / "help2_b".
#include "race/hazards/TrainingStopZone.h"

namespace rb {

class level_00_gold : public TrainingStopZone {
  RB_COMPONENT(level_00_gold)

 protected:
  Stop stop() const override { return {"gold", 0.07f, "help2_h", "help2_b"}; }
};

}  // namespace rb
