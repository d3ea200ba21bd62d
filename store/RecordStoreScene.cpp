#include "store/RecordStoreScene.h"

#include <stdexcept>

#include "platform/core/Scene.h"
#include "store/SavingManager.h"

namespace rb {

SavingManager& addRecordStore(Scene& scene) {
  if (!scene.roots().empty() && scene.roots().front()->getComponent<SavingManager>() == nullptr)
    throw std::logic_error("the record store must be the first object of scene " + scene.name());
  return scene.createObject("SavingManager").addComponent<SavingManager>();
}

}  // namespace rb
