#pragma once
// The local back ends of the rewarded video, the reminder notifications and the browser, as
// engine services. A windowed game starts real helper programs (xdg-open, notify-send);
// a headless one records and logs what it would start, so runs and tests never open a
// browser or pop a notification.
#include <filesystem>
#include <memory>

#include "platform/device/ProcessLauncher.h"
#include "services/DesktopNotifier.h"
#include "services/LocalNotifications.h"
#include "services/LocalRewardedAds.h"
#include "services/SystemBrowser.h"

namespace rb {

class Engine;

class DeviceServices {
 public:
  // Provides the three services to `engine` and adds its hooks. The owner keeps this alive
  // longer than the engine (the engine's scenes call the services while they end).
  DeviceServices(Engine& engine, const std::filesystem::path& dataDir, bool headless);
  DeviceServices(const DeviceServices&) = delete;
  DeviceServices& operator=(const DeviceServices&) = delete;

  LocalRewardedAds& ads() { return ads_; }
  LocalNotifications& reminders() { return *reminders_; }
  SystemBrowser& browser() { return *browser_; }

 private:
  std::unique_ptr<SpawnLauncher> spawner_;       // windowed
  std::unique_ptr<RecordingLauncher> recorder_;  // headless
  std::unique_ptr<DesktopNotifier> notifier_;
  LocalRewardedAds ads_;
  std::unique_ptr<LocalNotifications> reminders_;
  std::unique_ptr<SystemBrowser> browser_;
};

}  // namespace rb
