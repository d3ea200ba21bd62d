#pragma once
// The upgrade shop's price list: what each item costs, which player level it needs and where
// its purchase goes, all in the record store (game record 1 prices and steps, game records 28
// to 31 the levels and parameters, game record 6 the balls and free offers). The numbers are
// the shop's rules; the values they read are the game's tuning (data/store/default_state.txt).
//
// Items by the number the shop's buttons pass (UpgradeManager.selectItem):
//   1-4   the physical upgrades shared by every ball (record 28)
//   5     the ability of the ball in use          13     the same, free once
//   6-8   a pack of booster cards 1-3             14-16  the same, free once
//   10,11 balls 2 and 3
//   9     opens the popup and sets nothing
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "store/RecordKeys.h"

namespace rb::shop {

inline constexpr int kFreeAbility = 13;
inline constexpr int kFirstFreeCard = 14;
inline constexpr int kCardStockLimit = 20;  // a stock above it takes no more

// A physical upgrade: its level and parameter in record 28, the price step and parameter step
// in record 1, the player level each next purchase needs (by the current level), and the
// loading tip that leaves the rotation once the upgrade is complete.
struct Upgrade {
  int item;
  std::string_view header;
  GameKey priceStep;
  BallKey level;
  BallKey parameter;
  GameKey step;
  double direction;  // the parameter falls (drag) or rises by the step
  int cap;
  std::array<int, 10> requiredLevel;
  int tip;
};
const std::array<Upgrade, 4>& upgrades();
// The upgrade of item 1-4, or of its header; nullptr for any other.
const Upgrade* upgradeOfItem(int item);
const Upgrade* upgradeOfHeader(std::string_view header);

// The ability upgrade of a ball record (28-31; any other counts as 31).
struct Ability {
  int record;
  std::string_view header;
  GameKey priceStep;
  GameKey step;
};
inline constexpr int kAbilityCap = 4;
inline constexpr std::array<int, kAbilityCap> kAbilityRequiredLevel{0, 1, 6, 10};
const Ability& abilityOfBall(int record);
const Ability* abilityOfHeader(std::string_view header);

// A booster card pack, cards 1-3.
struct Card {
  int card;
  std::string_view header;
  GameKey price;
};
inline constexpr int kCardRequiredLevel = 1;
const Card* cardOfHeader(std::string_view header);
const Card& card(int number);
int cardStock(int number);

// The purchasable balls 2 and 3.
struct BallOffer {
  int item;
  int ball;  // 2 or 3
  std::string_view header;
  GameKey price;
  GameKey bought;  // "0" not bought, "1" bought, "2" bought and selected
  int requiredLevel;
};
const BallOffer* ballOfItem(int item);
const BallOffer* ballOfHeader(std::string_view header);

// What the popup shows for an item: header id, price text, required player level.
struct Offer {
  std::string header;
  std::string price;
  int level = 0;
  bool free = false;
};
// The offer of item x; nothing for numbers that are no item (9 among them). A free item whose
// offer was already taken is offered at its price.
std::optional<Offer> offerOf(int item);

// Why the item in the popup cannot be bought whatever the gold and level: an upgrade at its
// highest level or a ball already owned (a text id), or nothing.
std::optional<std::string_view> closedReason(std::string_view header);

// The record of the ball in use, as the shop reads it (game record 6 "pl_ball1").
int ballInUse();

}  // namespace rb::shop
