/*
 * Finds the scene's loading tips through their interface, whatever component implements them.
 */
#include "pages/LoadingTips.h"

#include "platform/core/Scene.h"

namespace rb {

LoadingTips* LoadingTips::of(const Scene& scene) { return scene.findComponent<LoadingTips>(); }

}  // namespace rb
