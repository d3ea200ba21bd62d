/*
 * Runs the visibility pass for the current scene and keeps its count; without a scene, neither the
 * count nor the frame number changes.
 */
#include "platform/render/NullRenderer.h"

#include "platform/core/Engine.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Screen.h"
#include "platform/render/Visibility.h"

namespace rb {

void NullRenderer::renderFrame(Engine& engine) {
  Scene* scene = engine.scene();
  if (scene == nullptr) return;
  const Screen* screen = engine.services().find<Screen>();
  const GraphicsQuality* quality = engine.services().find<GraphicsQuality>();
  // Missing services fall back to the high preset and a 16:9 view, so a bare engine still gets a
  // visibility pass.
  const QualityPreset preset = quality ? quality->preset() : GraphicsQuality::presetFor(2);
  visible_ = updateVisibility(*scene, screen ? screen->aspect() : 16.0f / 9.0f,
                              visibleDistance(RenderSettings::of(*scene), preset));
  ++frames_;
}

}  // namespace rb
