/*
 * Sorts a scene's renderers into the lists one view draws. Each entry goes to collectMesh or
 * collectEffect by its type, is culled by its bounding sphere, and is stored with its distance
 * from the eye, by which three of the lists are then ordered. Casters stay in scene order. The
 * lists hold plain renderer pointers, so they must not outlive the renderers.
 */
#include "platform/gl/GlDrawLists.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/gl/GlView.h"
#include "platform/render/Camera.h"
#include "platform/render/GlyphSprites.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ProceduralTextures.h"

namespace rb {

namespace {

void collectMesh(const GlView& view, MeshRenderer& mr, bool drawn, GlDrawLists& out) {
  // A view without shadows (an overlay camera) needs nothing of the layers it does not draw.
  if (!mr.isShown() || !mr.mesh || (!drawn && !view.sun.shadows)) return;
  const glm::mat4 world = mr.gameObject().worldMatrix();
  BoundingSphere b;
  if (!mr.worldBounds(b)) return;
  const float d = glm::length(b.centre - view.eye);
  // Comes before the layer, visibility and frustum tests, so a mesh behind the camera can still
  // throw its shadow into view. The spheres must overlap: with shadowRadius 20 and a bounds radius
  // of 3, a mesh 22 away casts and one 23 away does not.
  if (view.sun.shadows && mr.castShadows && mr.material.alpha > 0.5f &&
      glm::length(b.centre - view.shadowCentre) < view.shadowRadius + b.radius)
    out.casters.push_back({&mr, world, d});
  if (!drawn || !mr.isVisible() || !view.cameraFrustum.reaches(b.centre, b.radius)) return;
  // Both factors count: 0.5 and 0.5 give 0.25, which blends.
  const float alpha = mr.material.alpha * mr.material.color.a;
  if (alpha <= 0.0f) return;
  // Sprite textures cut their shape out with their alpha: those surfaces blend.
  const bool cutOut = isSpriteTexture(spriteAlias(mr.material.texture));
  (alpha < 0.999f || cutOut ? out.blended : out.opaque).push_back({&mr, world, d});
}

void collectEffect(const GlView& view, const RenderList::Entry& entry, bool drawn, GlDrawLists& out) {
  const Renderer& r = *entry.renderer;
  BoundingSphere b;
  if (!drawn || !r.isVisible() || !r.worldBounds(b) || !view.cameraFrustum.reaches(b.centre, b.radius)) return;
  out.effects.push_back({entry.item, glm::length(b.centre - view.eye)});
}

}  // namespace

GlDrawLists collectDrawLists(const GlView& view, const std::vector<RenderList::Entry>& renderers) {
  GlDrawLists out;
  for (const RenderList::Entry& entry : renderers) {
    const bool drawn = view.camera->drawsLayer(entry.renderer->gameObject().layer());
    if (auto* const* mesh = std::get_if<MeshRenderer*>(&entry.item)) collectMesh(view, **mesh, drawn, out);
    else collectEffect(view, entry, drawn, out);
  }
  // Near surfaces first lets the depth test reject what they hide. The comparisons must stay
  // strict, as std::sort requires.
  std::sort(out.opaque.begin(), out.opaque.end(), [](const MeshItem& a, const MeshItem& b) { return a.distance < b.distance; });
  std::sort(out.blended.begin(), out.blended.end(), [](const MeshItem& a, const MeshItem& b) { return a.distance > b.distance; });
  std::sort(out.effects.begin(), out.effects.end(), [](const EffectItem& a, const EffectItem& b) { return a.distance > b.distance; });
  return out;
}

}  // namespace rb
