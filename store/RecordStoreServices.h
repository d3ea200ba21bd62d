#pragma once
// The platform pieces the record store runs on, made once for the program: the store settings
// from the game's configuration, the preferences store in the data folder (locked against a
// second running game) and the device. They are provided to the engine as services for as
// long as this object lives. Tests that build scenes with the store make one on a temporary
// folder: RecordStoreServices services(engine, folder);
#include <filesystem>
#include <string>

#include "platform/device/Device.h"
#include "platform/prefs/PrefsStore.h"
#include "store/StoreConfig.h"
#include "store/StoreNotice.h"

namespace rb {

class Engine;

class RecordStoreServices {
 public:
  // Throws PrefsLockedError when another game uses `dataDir`, std::runtime_error when the
  // configuration is unreadable.
  RecordStoreServices(Engine& engine, const std::filesystem::path& dataDir,
                      const std::filesystem::path& configFile = defaultGameConfigPath());
  RecordStoreServices(const RecordStoreServices&) = delete;
  RecordStoreServices& operator=(const RecordStoreServices&) = delete;
  ~RecordStoreServices();

  // The device identifier the stored progress in `prefs` is bound to; "" when there is none.
  static std::string boundDeviceIdentifier(const PrefsStore& prefs, const StoreConfig& config);

  StoreConfig& config() { return config_; }
  PrefsStore& prefs() { return prefs_; }
  Device& device() { return device_; }
  StoreNotice& notice() { return notice_; }

 private:
  Engine* engine_;
  StoreConfig config_;
  PrefsStore prefs_;
  Device device_;
  StoreNotice notice_;
};

}  // namespace rb
