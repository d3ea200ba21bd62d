#pragma once
// The popup that presents a gained player level and pays its gold reward: player level x game
// record 6 "lvl_mult", paid once when the present is opened (several levels gained at once are
// one reward from the final level); then "lvl_new" is "0" and the goal walk runs.
#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"

namespace rb {

class Collider;
class UiText;

class NewLevel : public Component, public SingleInstance<NewLevel> {
  RB_COMPONENT(NewLevel)

 public:
  static constexpr double kGoalsDelay = 1.0;

  // Scene content.
  UiText* level_text = nullptr;
  Collider* closeLvlBut = nullptr;  // the present's collider (CloseLvlBut)

  void showNewLevel();
  void closeInfo();
  bool isOpen() const { return open_; }

  NewLevel();
  void awake() override;

 private:
  bool open_ = false;
};

}  // namespace rb
