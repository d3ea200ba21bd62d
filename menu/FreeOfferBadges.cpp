#include "menu/FreeOfferBadges.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "store/SavingManager.h"
#include "store/intParse.h"

namespace rb {

namespace {

void setShown(GameObject* object, bool shown) {
  if (object != nullptr) object->setActive(shown);
}

// Every upgrade of the upgrade shop (record 28) is bought.
bool allUpgradesBought() {
  for (const char* key : {"x_dr", "x_sp_rot", "x_st_sp", "x_sp_str"})
    if (SavingManager::getData(28, key) != "1") return false;
  return true;
}

}  // namespace

void FreeOfferBadges::findAnimators() {
  if (parts_.cardsBadge != nullptr) cardsBadgeAnim_ = parts_.cardsBadge->getComponent<Animator>();
  if (parts_.upgradeBadge != nullptr) upgradeBadgeAnim_ = parts_.upgradeBadge->getComponent<Animator>();
}

void FreeOfferBadges::decide() {
  const int medals = intParse::ParseFast(SavingManager::getData(1, "all_mdl"));
  const bool noFreeCard = SavingManager::getData(6, "freeImp") == "0";
  const bool card = medals > 2 && SavingManager::getData(6, "imp_buy") == "0" && noFreeCard;
  setShown(parts_.cardsBadge, card);
  if (card) highlight(parts_.cardsButton, parts_.highlight, normalCards_);
  const int ball = intParse::ParseFast(SavingManager::getData(6, "pl_ball1"));
  const bool upgrade = noFreeCard && SavingManager::getData(ball, "x_abil") == "1" && medals >= 2 && allUpgradesBought();
  setShown(parts_.upgradeBadge, upgrade);
  if (upgrade) highlight(parts_.upgradeButton, parts_.highlight, normalUpgrade_);
}

void FreeOfferBadges::highlight(Animator* button, const AnimControllerRef& highlight, AnimControllerRef& normal) {
  if (button == nullptr || !highlight) return;
  normal = button->controllerRef();
  button->setController(highlight);
}

void FreeOfferBadges::hideCardsOffer() {
  if (cardsBadgeAnim_ != nullptr) cardsBadgeAnim_->setTrigger("hide");
  if (parts_.cardsButton != nullptr && normalCards_) parts_.cardsButton->setController(normalCards_);
}

void FreeOfferBadges::hideUpgradeOffer() {
  if (upgradeBadgeAnim_ != nullptr) upgradeBadgeAnim_->setTrigger("hide");
  if (parts_.upgradeButton != nullptr && normalUpgrade_) parts_.upgradeButton->setController(normalUpgrade_);
}

}  // namespace rb
