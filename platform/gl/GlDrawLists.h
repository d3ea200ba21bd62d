#pragma once
// The collect and cull pass: from the scene's render list, what one view draws, each list in the
// order it is drawn. Meshes split into shadow casters (near the shadow box, seen or not), opaque
// (near to far) and blended (far to near); sprites, particles, trails and 3D text are effects,
// drawn together far to near so that overlapping ones blend in the right order.
#include <glm/glm.hpp>
#include <vector>

#include "platform/render/RenderList.h"

namespace rb {

struct GlView;

struct MeshItem {
  MeshRenderer* renderer;
  glm::mat4 world;
  float distance;  // from the eye to the centre of its bounds
};

struct EffectItem {
  RenderItem item;  // never a mesh
  float distance;
};

struct GlDrawLists {
  std::vector<MeshItem> casters;
  std::vector<MeshItem> opaque;
  std::vector<MeshItem> blended;
  std::vector<EffectItem> effects;
};

// Only visible renderers of the layers the view's camera draws are drawn; casters need only be
// shown. Renderers come in scene order, so equal distances sort the same way every frame.
GlDrawLists collectDrawLists(const GlView& view, const std::vector<RenderList::Entry>& renderers);

}  // namespace rb
