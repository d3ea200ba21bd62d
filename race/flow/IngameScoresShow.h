#pragma once
// Pick-up pop-ups near the ball: five gold slots and four experience slots, used in rotation
// (the counter advances first, so a race's first pop-up takes the second slot). A slot in use
// is restarted: its pending hide call is cancelled.
//
// Scene set-up: gold[i] (i 0..4 for gold1..gold5): the sprite renderers `sprite` (goldN) and
// `spriteA` (goldNa) and the state machine `anim` (goldN_anim, state "show"); exp[i] (i 0..3
// for exp1..exp4): the label renderer and the three digit renderers (expNa, expNaa, expNaaa,
// most significant first) and `anim` (expN_anim). Every renderer on an object of its own.
// Needs the scene's NumbersManager.
#include <array>

#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"
#include "race/shared/RaceScoreDisplay.h"

namespace rb {

class Animator;
class UiImage;

class IngameScoresShow : public Component, public SingleInstance<IngameScoresShow>, public RacePickupPopups {
  RB_COMPONENT(IngameScoresShow)

 public:
  static constexpr int kGoldSlots = 5;
  static constexpr int kExpSlots = 4;
  static constexpr double kGoldSeconds = 1.0;
  static constexpr double kExpSeconds = 1.5;

  struct GoldSlot {
    UiImage* sprite = nullptr;
    UiImage* spriteA = nullptr;
    Animator* anim = nullptr;
  };
  struct ExpSlot {
    UiImage* label = nullptr;
    std::array<UiImage*, 3> digits{};
    Animator* anim = nullptr;
  };
  std::array<GoldSlot, kGoldSlots> gold{};
  std::array<ExpSlot, kExpSlots> exp{};
  int goldCount = 0;  // the slot used last
  int expCount = 0;

  void awake() override;

  void setGold() override;
  void setExp(int value) override;
  void resetAllScores() override;

 private:
  void hideGold(int slot);
  void hideExp(int slot);
};

}  // namespace rb
