/*
 * Decides from the stored progress which free-offer badges show, and swaps the offered buttons to
 * the highlight controller. decide() keeps each button's own controller before replacing it, and
 * the hide methods put it back and trigger the badge's "hide". findAnimators() has to run before
 * the hide methods, or the badges get no trigger.
 */
#include "menu/FreeOfferBadges.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "store/Records.h"

namespace rb {

namespace {

void setShown(GameObject* object, bool shown) {
  if (object != nullptr) object->setActive(shown);
}

// Every upgrade of the upgrade shop (held in the player ball's record, shared by all balls) is bought.
bool allUpgradesBought() {
  using namespace key::ball;
  for (const BallKey upgrade : {dragLevel, steeringLevel, guardRadiusLevel, startPushLevel})
    if (Records::getText(upgrade.in(record::kPlayerBall)) != "1") return false;
  return true;
}

}  // namespace

void FreeOfferBadges::findAnimators() {
  if (parts_.cardsBadge != nullptr) cardsBadgeAnim_ = parts_.cardsBadge->getComponent<Animator>();
  if (parts_.upgradeBadge != nullptr) upgradeBadgeAnim_ = parts_.upgradeBadge->getComponent<Animator>();
}

void FreeOfferBadges::decide() {
  const int medals = Records::getInt(key::profile::goldMedalLevels);
  const bool noFreeCard = Records::getText(key::flags::freeCardTaken) == "0";
  // Three gold-medal levels are needed here, while two are enough for the upgrade offer below.
  // Both depend on freeCardTaken being "0", so once that record changes neither offer comes up at
  // the next decide().
  const bool card = medals > 2 && Records::getText(key::flags::cardBought) == "0" && noFreeCard;
  cardsOffered_ = card;
  setShown(parts_.cardsBadge, card);
  if (card) highlight(parts_.cardsButton, parts_.highlight, normalCards_);
  const int ball = Records::getInt(key::flags::ballInUse);
  const bool upgrade = noFreeCard && Records::getText(key::ball::abilityLevel.in(ball)) == "1" && medals >= 2 &&
                       allUpgradesBought();
  upgradeOffered_ = upgrade;
  setShown(parts_.upgradeBadge, upgrade);
  if (upgrade) highlight(parts_.upgradeButton, parts_.highlight, normalUpgrade_);
}

// On an early return `normal` stays unset, and the hide methods then leave the button's controller
// alone. Call it only while the button has its own controller, since whatever is set at that
// moment is what gets restored later.
void FreeOfferBadges::highlight(Animator* button, const AnimControllerRef& highlight, AnimControllerRef& normal) {
  if (button == nullptr || !highlight) return;
  normal = button->controllerRef();
  button->setController(highlight);
}

void FreeOfferBadges::hideCardsOffer() {
  cardsOffered_ = false;
  if (cardsBadgeAnim_ != nullptr) cardsBadgeAnim_->setTrigger("hide");
  if (parts_.cardsButton != nullptr && normalCards_) parts_.cardsButton->setController(normalCards_);
}

void FreeOfferBadges::hideUpgradeOffer() {
  upgradeOffered_ = false;
  if (upgradeBadgeAnim_ != nullptr) upgradeBadgeAnim_->setTrigger("hide");
  if (parts_.upgradeButton != nullptr && normalUpgrade_) parts_.upgradeButton->setController(normalUpgrade_);
}

}  // namespace rb
