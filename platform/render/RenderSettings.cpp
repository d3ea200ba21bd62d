/*
 * Each settings object starts with a sky material of its own, so changing one leaves the others
 * alone.
 */
#include "platform/render/RenderSettings.h"

#include "platform/core/Scene.h"

namespace rb {

RenderSettings::RenderSettings() : skybox(std::make_shared<SkyMaterial>()) {}

RenderSettings& RenderSettings::of(Scene& scene) {
  if (auto* settings = scene.system<RenderSettings>()) return *settings;
  return scene.addSystem<RenderSettings>();
}

}  // namespace rb
