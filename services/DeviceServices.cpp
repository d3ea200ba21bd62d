/*
 * Sets up the device services in one pass: the headless flag picks the launcher and notifier, and
 * everything after that is the same for both kinds of run. The notifier must exist before the
 * reminders are built on it.
 */
#include "services/DeviceServices.h"

#include "platform/core/Engine.h"
#include "platform/prefs/PrefsStore.h"
#include "services/ServicesConfig.h"

namespace rb {

DeviceServices::DeviceServices(Engine& engine, const std::filesystem::path& dataDir, bool headless)
    : ads_(ServicesConfig::game().adsVideoSeconds) {
  ProcessLauncher* launcher = nullptr;
  if (headless) {
    recorder_ = std::make_unique<RecordingLauncher>(&engine.log());
    launcher = recorder_.get();
    notifier_ = std::make_unique<RecordingNotifier>(&engine.log());
  } else {
    spawner_ = std::make_unique<SpawnLauncher>();
    launcher = spawner_.get();
    engine.addHook(*spawner_);
    notifier_ = std::make_unique<NotifySendNotifier>(*spawner_);
  }
  ads_.attach(engine);
  engine.addHook(ads_);
  engine.services().provide<RewardedAds>(ads_);
  reminders_ = std::make_unique<LocalNotifications>(dataDir / ServicesConfig::game().remindersFile, *notifier_,
                                                    engine.log());
  // Written under the record store's lock, like the progress.
  if (engine.services().find<PrefsStore>() != nullptr)
    reminders_->keepUnder([&engine] { return engine.services().find<PrefsStore>(); });
  engine.addHook(*reminders_);
  engine.services().provide<ReminderNotifications>(*reminders_);
  browser_ = std::make_unique<SystemBrowser>(*launcher, engine.log());
  engine.services().provide<Browser>(*browser_);
}

}  // namespace rb
