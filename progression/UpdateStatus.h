#pragma once
// The menu hub's status bar: gold, experience, player level with the experience still needed,
// and the booster-card stocks. All eight updates run when the scene starts; the gold counter
// animates ("gold_get", "gold_deduct") when the menu's gold pop-up reports a change.
#include <array>

#include "localization/PlayerLevelText.h"
#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"
#include "race/shared/GoldStatus.h"

namespace rb {

class Animator;
class UiImage;
class UiText;

class UpdateStatus : public Component,
                     public SingleInstance<UpdateStatus>,
                     public GoldStatus,
                     public PlayerLevelText {
  RB_COMPONENT(UpdateStatus)

 public:
  static constexpr int kCards = 5;
  static constexpr double kGoldTextDelay = 0.8;
  static constexpr double kGoldAnimSeconds = 2.5;

  // Scene content.
  Animator* anim = nullptr;  // the gold counter
  UiText* gold = nullptr;
  UiText* exp = nullptr;
  UiText* current_level = nullptr;  // its localized label, then the level
  UiText* next_level = nullptr;     // its localized label, then "exp / goal"
  std::array<UiImage*, kCards> cart_img{};  // cart1_img .. cart5_img
  // The stock numbers: the texts of the first three icons' children (taken when created).
  std::array<UiText*, 3> cart{};

  void updateGold();
  void updateExp();
  void updateLvl() override;
  void updateCart1();
  void updateCart2();
  void updateCart3();
  void updateCart4();
  void updateCart5();
  void updateGoldDeduct() override;
  void updateGoldGet() override;
  // The gold and level icons, tapped.
  void openGold();
  void openLevel();

  UpdateStatus();
  void awake() override;
  void start() override;

 private:
  void updateCounted(int card);
  void updateHeld(int card);
  void goldAnim(const char* state);
  bool mapIsUp() const;
  static constexpr int kLevelPages = 20;
};

}  // namespace rb
