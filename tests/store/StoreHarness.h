#pragma once
// A small game for record-store tests: a fresh data folder, the engine with the store's
// services, and scenes that hold the store object first ("start_game" is the menu scene).
#include "tests/support/TempFolder.h"
#include <cerrno>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Engine.h"
#include "platform/device/Device.h"
#include "platform/prefs/FileOps.h"
#include "platform/prefs/PrefsStore.h"
#include "store/D64X.h"
#include "store/DefaultState.h"
#include "store/RecordStoreScene.h"
#include "store/RecordStoreServices.h"
#include "store/SavingManager.h"
#include "store/StoreConfig.h"
#include "store/StoredState.h"

namespace rb::test {

// Counts the durable commits of prefs.dat (renames into place); can make writes fail as a
// full disk does.
class CountingOps : public FileOps {
 public:
  int writeAll(int fd, std::string_view bytes) override { return diskFull ? ENOSPC : FileOps::writeAll(fd, bytes); }
  int rename(const std::string& from, const std::string& to) override {
    if (to.ends_with("prefs.dat")) ++commits;
    return FileOps::rename(from, to);
  }
  int commits = 0;
  bool diskFull = false;
};


class StoreGame {
 public:
  explicit StoreGame(const std::filesystem::path& folder) : folder_(folder) { open(); }
  ~StoreGame() { close(); }

  // The game ends and starts again on the same folder (a new program run).
  void restart() {
    close();
    open();
  }
  void load(const std::string& scene) { engine_->loadScene(scene); }
  void advance(double seconds) {
    const Ticks step = 16'667;
    for (Ticks done = 0; done < toTicks(seconds); done += step) engine_->frame(step);
  }

  Engine& engine() { return *engine_; }
  PrefsStore& prefs() { return *prefs_; }
  Device& device() { return *device_; }
  const StoreConfig& config() const { return config_; }
  CountingOps& ops() { return ops_; }
  bool logged(const std::string& regex) const { return engine_->log().anyMatches(regex); }

  // Writes a stored state into the preferences (as an older version or another device would).
  void writeState(const StateParts& parts, std::optional<int> updateCount) {
    prefs_->setString("gameData", D64X::Encrypt(joinState(parts), config_.cipherKey));
    if (updateCount) {
      prefs_->setInt("updateCount", *updateCount);
    } else {
      prefs_->deleteKey("updateCount");
    }
    prefs_->flush();
  }
  // The default state bound to this device.
  StateParts defaultParts() {
    auto parts = splitDefaultState(defaultStateLayout(config_.cipherKey));
    parts->binding = bindingEntry(device_->identifier());
    return *parts;
  }
  // What is stored right now, deciphered.
  std::optional<StateParts> storedParts() {
    const auto plain = D64X::TryDecrypt(prefs_->getString("gameData"), config_.cipherKey);
    return plain ? splitState(*plain) : std::nullopt;
  }

 private:
  void open() {
    engine_ = std::make_unique<Engine>();
    config_ = loadStoreConfig(defaultGameConfigPath());
    prefs_.emplace(folder_, engine_->log(), &ops_);
    device_.emplace(folder_, engine_->log(), [this] { engine_->requestQuit(); },
                    [this] { return RecordStoreServices::boundDeviceIdentifier(*prefs_, config_); });
    engine_->services().provide(config_);
    engine_->services().provide(*prefs_);
    engine_->services().provide(*device_);
    for (const char* name : {"start_game", "level_05", "level_11"})
      engine_->registerScene(name, [](Scene& scene) { addRecordStore(scene); });
  }
  void close() {
    engine_.reset();
    device_.reset();
    prefs_.reset();
  }

  std::filesystem::path folder_;
  CountingOps ops_;
  std::unique_ptr<Engine> engine_;
  StoreConfig config_;
  std::optional<PrefsStore> prefs_;
  std::optional<Device> device_;
};

}  // namespace rb::test
