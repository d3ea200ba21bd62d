#pragma once
// What the training course's four stop zones share (level_00_grass, _gold, _speed, _artifact):
// the player's ball entering one switches it off, hides the menu and ability buttons, slows game
// time to a tenth, mutes the ball, turns the camera to the zone's training view and shows the
// zone's description; 0.11 s of game time later ("action", 1.1 s of real time) game time stops
// and the panel takes touches. The panel's button continues the run (ReadyManager).
//
// Scene set-up: col (its trigger zone).
#include <string_view>

#include "platform/core/Component.h"

namespace rb {

class Collider;

class TrainingStopZone : public Component {
 public:
  static constexpr double kSlowScale = 0.1;
  static constexpr double kActionDelay = 0.11;  // s of game time
  static constexpr int kStopCount = 10;

  struct Stop {
    std::string_view view;  // the camera's training view
    float blendTime;        // s
    std::string_view header, body;  // text ids
  };

  Collider* col = nullptr;

  void awake() override;
  void onTriggerEnter(GameObject& other) override;

 protected:
  virtual Stop stop() const = 0;
  // Between the camera view and its blend (the artifact's camera damping).
  virtual void afterView() {}
  // Just before the camera switches (the artifact ends the speed help).
  virtual void beforeSwitch() {}
  // Just before the texts (the speed help).
  virtual void beforeTexts() {}

 private:
  void action();
};

}  // namespace rb
