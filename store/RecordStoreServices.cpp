#include "store/RecordStoreServices.h"

#include "platform/core/Engine.h"

namespace rb {

RecordStoreServices::RecordStoreServices(Engine& engine, const std::filesystem::path& dataDir,
                                         const std::filesystem::path& configFile)
    : engine_(&engine),
      config_(loadStoreConfig(configFile)),
      prefs_(dataDir, engine.log()),
      device_(dataDir, engine.log(), [&engine] { engine.requestQuit(); }),
      notice_(StoreNotice::of(prefs_)) {
  engine.services().provide(config_);
  engine.services().provide(notice_);
  engine.services().provide(prefs_);
  engine.services().provide(device_);
}

RecordStoreServices::~RecordStoreServices() {
  engine_->services().remove<StoreConfig>();
  engine_->services().remove<PrefsStore>();
  engine_->services().remove<Device>();
  engine_->services().remove<StoreNotice>();
}

}  // namespace rb
