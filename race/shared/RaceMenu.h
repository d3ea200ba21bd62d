#pragma once
// What the ball asks of the in-race menu (MenuInGame).
namespace rb {

class RaceMenu {
 public:
  virtual ~RaceMenu() = default;
  virtual void setGameOver(bool isBreakBall) = 0;  // the race is lost; true when the ball broke
  virtual void setMenu() = 0;       // the menu button during the race: pause
  virtual void setMenuReady() = 0;  // the menu button on the ready panel
};

}  // namespace rb
