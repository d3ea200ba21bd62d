#include "platform/render/NullRenderer.h"

#include "platform/core/Engine.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/Screen.h"
#include "platform/render/Visibility.h"

namespace rb {

void NullRenderer::renderFrame(Engine& engine) {
  Scene* scene = engine.scene();
  if (scene == nullptr) return;
  const Screen* screen = engine.services().find<Screen>();
  const GraphicsQuality* quality = engine.services().find<GraphicsQuality>();
  visible_ = updateVisibility(*scene, screen ? screen->aspect() : 16.0f / 9.0f,
                              quality ? quality->preset().drawDistance : GraphicsQuality::presetFor(2).drawDistance);
  ++frames_;
}

}  // namespace rb
