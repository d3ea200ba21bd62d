/*
 * Creates the record store's settings, preferences, device and notice, and registers them with the
 * engine until destruction. The engine must outlive this object, because the destructor still
 * calls it.
 */
#include "store/RecordStoreServices.h"

#include "platform/core/Engine.h"
#include "store/D64X.h"
#include "store/StoredState.h"

namespace rb {

// Members are built in declaration order; the device's callback reads prefs_ and config_ through
// this, so both must stay declared before device_.
RecordStoreServices::RecordStoreServices(Engine& engine, const std::filesystem::path& dataDir,
                                         const std::filesystem::path& configFile)
    : engine_(&engine),
      config_(loadStoreConfig(configFile)),
      prefs_(dataDir, engine.log()),
      device_(dataDir, engine.log(), [&engine] { engine.requestQuit(); },
              [this] { return boundDeviceIdentifier(prefs_, config_); }, prefs_.writable()),
      notice_(StoreNotice::of(prefs_)) {
  engine.services().provide(config_);
  engine.services().provide(notice_);
  engine.services().provide(prefs_);
  engine.services().provide(device_);
}

std::string RecordStoreServices::boundDeviceIdentifier(const PrefsStore& prefs, const StoreConfig& config) {
  if (!prefs.hasKey("gameData")) return {};
  // Text that does not decrypt with the configured key gives "", the same result as no stored
  // progress.
  const auto plain = D64X::TryDecrypt(prefs.getString("gameData"), config.cipherKey);
  return plain ? boundIdentifier(*plain) : std::string();
}

RecordStoreServices::~RecordStoreServices() {
  // This body runs before the members are destroyed, so the engine drops the services while they
  // still exist.
  engine_->services().remove<StoreConfig>();
  engine_->services().remove<PrefsStore>();
  engine_->services().remove<Device>();
  engine_->services().remove<StoreNotice>();
}

}  // namespace rb
