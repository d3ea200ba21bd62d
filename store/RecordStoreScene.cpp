/*
 * Returns the scene's record store or creates it in an empty scene; only the first root is
 * searched, so a store placed further back also throws.
 */
#include "store/RecordStoreScene.h"

#include <stdexcept>

#include "platform/core/Scene.h"
#include "store/SavingManager.h"

namespace rb {

SavingManager& addRecordStore(Scene& scene) {
  if (!scene.roots().empty()) {
    if (auto* store = scene.roots().front()->getComponent<SavingManager>()) return *store;
    throw std::logic_error("the record store must be the first object of scene " + scene.name());
  }
  return scene.createObject("SavingManager").addComponent<SavingManager>();
}

}  // namespace rb
