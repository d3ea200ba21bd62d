/*
 * Opens the follow-us pages and pays their one-time reward. showBadges() writes the amount on both
 * badges and hides them if the reward was paid; open() sends the page to the browser, then pays on
 * the first visit. The followUsPaid record is shared by both languages, so visiting one page also
 * ends the offer on the other.
 */
#include "menu/FollowUs.h"

#include <string>

#include "audio/AudioManager.h"
#include "menu/MenuActions.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UiText.h"
#include "race/flow/gold_scores.h"
#include "services/Analytics.h"
#include "services/Browser.h"
#include "services/ServicesConfig.h"
#include "store/Records.h"

namespace rb {

namespace {

// Any stored text other than "0" counts as paid.
bool rewardPaid() { return Records::getText(key::flags::followUsPaid) != "0"; }

int rewardGold() { return Records::getInt(key::flags::followUsReward); }

}  // namespace

void FollowUs::showBadges() {
  const std::string reward = "+" + std::to_string(rewardGold());
  for (GameObject* badge : {englishBadge_, russianBadge_})
    if (GameObject* amount = badge != nullptr ? badge->findChild("Amount") : nullptr)
      if (auto* text = amount->getComponent<UiText>()) text->text = reward;
  if (rewardPaid()) hideBadges();
}

void FollowUs::open(bool english) {
  actions_.sound(&AudioManager::playSelect);
  openUrl(english ? ServicesConfig::game().followUsEnglishUrl : ServicesConfig::game().followUsRussianUrl);
  // The payment does not wait for the browser's answer: openUrl() returns nothing, so a page that
  // failed to open still pays. The flag is set before the gold is added, and with 100 gold and a
  // reward of 50 the record becomes 150.
  if (!rewardPaid()) {
    actions_.sound(&AudioManager::playPresent);
    hideBadges();
    Records::setFlag(key::flags::followUsPaid, true);
    const int reward = rewardGold();
    if (auto* popup = gold_scores::Instance()) popup->getGold(std::to_string(reward));
    Records::setInt(key::profile::gold, Records::getInt(key::profile::gold) + reward);
  }
  if (auto* analytics = actions_.service<Analytics>()) analytics->customEvent(english ? "openFacebook" : "openVK");
}

void FollowUs::hideBadges() {
  for (GameObject* badge : {englishBadge_, russianBadge_})
    if (badge != nullptr) badge->setActive(false);
}

void FollowUs::openUrl(std::string_view url) {
  auto* browser = actions_.service<Browser>();
  // A missing service is logged through logOnce, whereas a browser that refuses gives a warning at
  // each attempt.
  if (browser == nullptr) {
    actions_.logOnce("menu: no browser service; cannot open " + std::string(url));
    return;
  }
  if (!browser->open(url)) actions_.owner().log().warning("menu: the browser did not open " + std::string(url));
}

}  // namespace rb
