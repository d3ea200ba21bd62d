#pragma once
// The rock rain of level_08, on race time: the ball entering the main zone (one-shot) starts
// one rock every 0.5 s from race time 25 s ("animPlay") until entry 16 has fallen, and from
// 55 s ("animPlay2") entries 17 to 37 likewise. Empty entries of the list are skipped; the list
// is relied on to end with a rock at or beyond entry 37.
//
// Scene set-up: rocks_fall (the falling rocks, entries may be empty), col (its main zone).
#include <vector>

#include "platform/core/Component.h"

namespace rb {

class Collider;
class level_08_rock_fall;

class level_08_rock_trigger : public Component {
  RB_COMPONENT(level_08_rock_trigger)

 public:
  static constexpr double kFirstRain = 25.0;   // race time, s
  static constexpr double kSecondRain = 55.0;  // race time, s
  static constexpr double kEvery = 0.5;        // s
  static constexpr int kFirstRainLast = 16;    // the last entry of the first series
  static constexpr int kSecondRainEnd = 38;    // one past the last entry of the second series

  level_08_rock_trigger();

  std::vector<level_08_rock_fall*> rocks_fall;
  int triggerCount = 0;
  float timer_time = 0.0f, timer_time2 = 0.0f;
  Collider* col = nullptr;

  void onTriggerEnter(GameObject& other) override;
  void animPlay();

 private:
  void advanceCount();
};

}  // namespace rb
