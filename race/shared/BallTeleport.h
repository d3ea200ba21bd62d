#pragma once
// The braking after a teleport gate moved the ball (player_teleport).
namespace rb {

class BallTeleport {
 public:
  virtual ~BallTeleport() = default;
  virtual void setTeleport() = 0;
};

}  // namespace rb
