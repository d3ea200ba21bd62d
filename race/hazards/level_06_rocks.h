#pragma once
// The rock falls of level_06, on race time. The ball entering the main zone (one-shot) schedules
// rock 0 at race time 34.5 s ("animPlay"), the end of trigger 1 at 55 s ("disTrigger") and the
// second fall at 84.5 s ("disTrigger2"). Trigger 1 drops rock 1 when the ball reaches it before
// 55 s; at 84.5 s rock 3 falls if the ball has passed trigger 2, else rock 2 falls then and
// rock 3 when the ball reaches trigger 2.
//
// Scene set-up: anim (one animation per rock, state "anim_go"; entries 0 to 3), meshTrigger1
// (the zone of trigger 1), col (its main zone).
#include <vector>

#include "platform/core/Component.h"

namespace rb {

class Animator;
class Collider;

class level_06_rocks : public Component {
  RB_COMPONENT(level_06_rocks)

 public:
  static constexpr double kFirstRock = 34.5;     // race time, s
  static constexpr double kTrigger1Ends = 55.0;  // race time, s
  static constexpr double kSecondFall = 84.5;    // race time, s

  level_06_rocks();

  std::vector<Animator*> anim;
  Collider* meshTrigger1 = nullptr;
  int triggerCount = 0;
  float timer_time = 0.0f, timer_time2 = 0.0f, timer_time3 = 0.0f;
  bool trigger_go2_accepted = false;
  bool second_fall_isRunning = false;
  Collider* col = nullptr;

  void onTriggerEnter(GameObject& other) override;
  void animPlay();
  // Trigger 1 passed (level_06_trigger1).
  void increaseCount();
  // Trigger 2 passed (level_06_trigger2).
  void secondTrigger();

 private:
  void disTrigger();
  void disTrigger2();
};

}  // namespace rb
