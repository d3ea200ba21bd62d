#pragma once
// The start gate: three countdown lights and the release of the ball. A confirmed start lights
// one light a second ("count1" after 1 s, "count2", "count3"); "count3" releases the ball and
// starts the race clock, the recording and, in an enemy race, the enemy ball, in one step.
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"
#include "race/flow/RaceRecords.h"

namespace rb {

class start_place : public Component, public SingleInstance<start_place> {
  RB_COMPONENT(start_place)

 public:
  static constexpr double kLightInterval = 1.0;  // s between the confirmation and each light
  static constexpr double kStartPushSeconds = 1.0;

  start_place();

  // Scene content: the unlit and lit lights.
  GameObject* ready1 = nullptr;
  GameObject* ready2 = nullptr;
  GameObject* ready3 = nullptr;
  GameObject* ready1on = nullptr;
  GameObject* ready2on = nullptr;
  GameObject* ready3on = nullptr;

  void awake() override;
  void start() override;

  void setReady();          // a confirmed ready panel
  void setTrainingReady();  // the training course's start
  void stopCount();         // cancels the pending countdown steps
  void checkControl();      // scheme 1 once "control" is "1" (never cleared here)
  bool getControl1() const { return isControl1_; }
  bool released() const { return released_; }

 private:
  void beginCountdown();
  void light(GameObject* off, GameObject* on);
  void showCountdown(int secondsLeft);  // the HUD's 3-2-1-Go, in step with the lights
  void count3();

  std::optional<RaceRecords> records_;
  bool isControl1_ = false;
  bool released_ = false;
};

}  // namespace rb
