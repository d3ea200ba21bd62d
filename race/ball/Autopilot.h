#pragma once
// The steering bot: drives the ball down the course line with the same race buttons a player
// presses (left and right, as touches through ControlManager). Skill 1 keeps a tight line with
// quick reactions; lower skills react later, tolerate more error and wander, the same way on
// every run (the wander comes from a fixed seed). From kPickupSkill up it leaves its line for
// the coins, stars and power-ups it can reach, further the better it drives, but not for one
// with an obstacle across its side soon after.
#include <cstdint>

#include "platform/core/Component.h"
#include "race/ball/CourseLine.h"
#include "race/ball/PickupSights.h"

namespace rb {

class Autopilot : public Component {
  RB_COMPONENT(Autopilot)

 public:
  enum class Steer { None, Left, Right };

  static constexpr float kPickupSkill = 0.5f;

  float skill = 1.0f;  // 0..1

  void setLine(CourseLine line) { line_ = std::move(line); }
  void setPickups(std::vector<PickupSight> pickups) { pickups_ = std::move(pickups); }
  const CourseLine& line() const { return line_; }
  Steer steering() const { return held_; }
  int presses() const { return presses_; }

  // The steering wanted for a ball at this position and velocity (no side effects but the
  // wander of low skills).
  Steer decide(const glm::vec3& position, const glm::vec3& velocity);

  void start() override;
  void update() override;
  void onDisable() override;

 private:
  void apply(Steer steer);
  float wander();
  float reachForPickup(const glm::vec3& position, const glm::vec3& velocity, float aim) const;

  CourseLine line_;
  std::vector<PickupSight> pickups_;
  Steer held_ = Steer::None;
  int presses_ = 0;
  int framesToDecision_ = 0;
  float wanderOffset_ = 0.0f;
  std::uint32_t seed_ = 12345u;
};

}  // namespace rb
