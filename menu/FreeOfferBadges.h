#pragma once
// The hub's free-offer badges: "try for free" on the cards and the upgrade shop buttons, with
// the button in its highlight state machine, while the player may still take that free item.
// The shop takes them away once the free item was taken.
#include "platform/anim/AnimController.h"

namespace rb {

class Animator;
class GameObject;

class FreeOfferBadges {
 public:
  // The menu's badge and button fields, read when used.
  struct Parts {
    GameObject*& cardsBadge;     // try_for_free
    GameObject*& upgradeBadge;   // try_for_free_upg
    Animator*& cardsButton;      // but_improve
    Animator*& upgradeButton;    // but_upgrade
    AnimControllerRef& highlight;
  };

  explicit FreeOfferBadges(Parts parts) : parts_(parts) {}

  // Created: the badges' own state machines.
  void findAnimators();
  // The menu's start: which badges show, from the stored progress.
  void decide();
  void hideCardsOffer();
  void hideUpgradeOffer();
  // Whether the badge came up at this start and its free item is still there to take.
  bool cardsOffered() const { return cardsOffered_; }
  bool upgradeOffered() const { return upgradeOffered_; }

 private:
  static void highlight(Animator* button, const AnimControllerRef& highlight, AnimControllerRef& normal);

  Parts parts_;
  AnimControllerRef normalCards_;  // each highlighted button keeps its own controller
  AnimControllerRef normalUpgrade_;
  Animator* cardsBadgeAnim_ = nullptr;
  Animator* upgradeBadgeAnim_ = nullptr;
  bool cardsOffered_ = false;
  bool upgradeOffered_ = false;
};

}  // namespace rb
