/*
 * Offers a video for gold and keeps the wait between two of them. updateButton compares the clock
 * with the stored time and sets the button, show checks that button and starts the video, and the
 * result callback draws the gold, updates the menu if it still exists and pays. The payment works
 * through the engine and the records alone, so it needs nothing of this object.
 */
#include "menu/RewardedVideo.h"

#include <string>

#include "audio/AudioManager.h"
#include "menu/MenuActions.h"
#include "platform/device/Device.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/ui/UiButton.h"
#include "race/flow/gold_scores.h"
#include "services/Analytics.h"
#include "services/RewardedAds.h"
#include "services/ServicesConfig.h"
#include "store/Records.h"
#include "store/ValueSeparator.h"

namespace rb {

namespace {

// Gold in the profile and the next time a video may be watched.
void payReward(Engine& engine, int gold, std::time_t now) {
  Records::setInt(key::profile::gold, Records::getInt(key::profile::gold) + gold);
  // A payout at 12:00:00 stores 12:15:00, since kWaitSeconds is 900.
  if (auto* prefs = engine.services().find<PrefsStore>())
    prefs->setString(RewardedVideo::kAdsTimeKey, Device::dateTimeText(now + RewardedVideo::kWaitSeconds));
  if (auto* analytics = engine.services().find<Analytics>()) analytics->customEvent("adsVideoFinished");
}

}  // namespace

void RewardedVideo::initialize() {
  if (auto* ads = actions_.service<RewardedAds>()) ads->initialize(ServicesConfig::game().adsGameId);
  else actions_.logOnce("menu: no advertising service; the rewarded video is off");
}

bool RewardedVideo::usable() const { return button_ == nullptr || button_->interactable; }

void RewardedVideo::updateButton() {
  auto* prefs = actions_.service<PrefsStore>();
  std::time_t allowed = 0;
  // A missing or unreadable time counts as 0, which leaves the button usable.
  if (prefs != nullptr && !Device::parseDateTimeText(prefs->getString(kAdsTimeKey), allowed)) allowed = 0;
  setUsable(clock_() >= allowed);  // the stored time has whole seconds: its own second counts as later
}

void RewardedVideo::setUsable(bool usable) {
  if (button_ == nullptr) return;
  button_->interactable = usable;  // the renderer draws an unusable button dimmed
}

void RewardedVideo::show() {
  actions_.sound(&AudioManager::playSelect);
  if (!usable()) return;  // the 15 minutes hold for a call by name too, not only for the button
  auto* ads = actions_.service<RewardedAds>();
  if (ads == nullptr) {
    actions_.logOnce("menu: no advertising service; the rewarded video is off");
    return;
  }
  if (!ads->isReady(kPlacement)) return;
  if (auto* analytics = actions_.service<Analytics>()) analytics->customEvent("adsStartVideoShow");
  std::weak_ptr<bool> alive = alive_;
  Engine* owner = &actions_.owner().engine();
  // The clock is copied because clock_ refers to a menu field that may be gone when the video
  // ends; alive tells whether this object may still be touched.
  ads->show(kPlacement, [this, alive, owner, localTime = clock_](std::string_view result) {
    if (result != "finished") return;
    const bool here = !alive.expired();
    // Both ends are included, so 25 and 74 can be drawn.
    std::uniform_int_distribution<int> draw(kGoldMin, kGoldMax);
    std::mt19937 fallback{std::random_device{}()};
    const int gold = here ? draw(random_) : draw(fallback);
    const std::time_t now = localTime();
    if (here) finished(gold);
    payReward(*owner, gold, now);
  });
}

void RewardedVideo::finished(int gold) {
  actions_.sound(&AudioManager::playPresent);
  if (auto* popup = gold_scores::Instance()) popup->getGold(ValueSeparator::getSeparatedValue(std::to_string(gold)));
  setUsable(false);
}

void RewardedVideo::sceneEnded() {
  *alive_ = false;
  // This is the one strong reference, so dropping it expires the callback's weak pointer and the
  // callback leaves the menu alone.
  alive_.reset();
}

}  // namespace rb
