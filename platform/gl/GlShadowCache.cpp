#include "platform/gl/GlShadowCache.h"

#include <algorithm>
#include <cmath>

#include "platform/gl/GlDrawLists.h"
#include "platform/render/MeshRenderer.h"

namespace rb {

namespace {

// More rectangles than this are repaired as the one that holds them all.
constexpr std::size_t kMostRepairRects = 8;

bool sameMesh(const std::weak_ptr<const Mesh>& known, const MeshRef& mesh) {
  return !known.owner_before(mesh) && !mesh.owner_before(known);
}

TexelRect hull(const std::vector<TexelRect>& rects) {
  TexelRect all = rects.front();
  for (const TexelRect& r : rects) {
    all.x0 = std::min(all.x0, r.x0);
    all.y0 = std::min(all.y0, r.y0);
    all.x1 = std::max(all.x1, r.x1);
    all.y1 = std::max(all.y1, r.y1);
  }
  return all;
}

}  // namespace

void GlShadowCache::reset() { valid_ = false; }

void GlShadowCache::setEnabled(bool on) {
  enabled_ = on;
  if (!on) valid_ = false;
}

ClipRect GlShadowCache::clipRectOf(const TexelRect& texels, int mapSize) {
  const float size = static_cast<float>(mapSize);
  return {glm::vec2(static_cast<float>(texels.x0), static_cast<float>(texels.y0)) / size * 2.0f - 1.0f,
          glm::vec2(static_cast<float>(texels.x1), static_cast<float>(texels.y1)) / size * 2.0f - 1.0f};
}

bool GlShadowCache::isStatic(const MeshItem& item) {
  const MeshRenderer* renderer = item.renderer;
  auto known = tracks_.find(renderer);
  const bool kept = known != tracks_.end() && known->second.world == item.world && sameMesh(known->second.mesh, renderer->mesh);
  Track& track = known != tracks_.end() ? known->second : tracks_[renderer];
  track.stillFrames = kept ? std::min(track.stillFrames + 1, kSettleFrames) : 0;
  track.world = item.world;
  track.mesh = renderer->mesh;
  track.seenInFrame = frame_;
  return renderer->isStatic || track.stillFrames >= kSettleFrames;
}

bool GlShadowCache::sameStatics(const std::vector<const MeshItem*>& statics) const {
  if (statics.size() != statics_.size()) return false;
  for (std::size_t i = 0; i < statics.size(); ++i) {
    const StaticEntry& known = statics_[i];
    const MeshItem& item = *statics[i];
    if (known.renderer != item.renderer || known.world != item.world || !sameMesh(known.mesh, item.renderer->mesh))
      return false;
  }
  return true;
}

// The texels a caster's bounding sphere covers, a texel wider on every side for rounding.
TexelRect GlShadowCache::texelsOf(const MeshItem& item, const glm::mat4& lightViewProj, float boxRadius,
                                  int mapSize) const {
  BoundingSphere bounds;
  if (!item.renderer->worldBounds(bounds)) return {0, 0, mapSize, mapSize};
  const glm::vec4 clip = lightViewProj * glm::vec4(bounds.centre, 1.0f);
  const float radius = bounds.radius / boxRadius;
  const float size = static_cast<float>(mapSize);
  auto texel = [&](float ndc, float bias) {
    const float t = (ndc * 0.5f + 0.5f) * size + bias;
    return static_cast<int>(std::clamp(bias < 0.0f ? std::floor(t) : std::ceil(t), 0.0f, size));
  };
  return {texel(clip.x - radius, -1.0f), texel(clip.y - radius, -1.0f), texel(clip.x + radius, 1.0f),
          texel(clip.y + radius, 1.0f)};
}

GlShadowCache::Plan GlShadowCache::plan(const std::vector<MeshItem>& casters, const glm::mat4& lightViewProj,
                                        float boxRadius, int mapSize) {
  Plan plan;
  ++frame_;
  for (const MeshItem& item : casters) (isStatic(item) ? plan.statics : plan.dynamics).push_back(&item);
  // Renderers that are no caster this frame start again as moving ones when they come back.
  std::erase_if(tracks_, [&](const auto& track) { return track.second.seenInFrame != frame_; });

  std::vector<TexelRect> dynamicTexels;
  for (const MeshItem* item : plan.dynamics) {
    const TexelRect texels = texelsOf(*item, lightViewProj, boxRadius, mapSize);
    if (!texels.empty()) dynamicTexels.push_back(texels);
  }
  const bool reuse = enabled_ && valid_ && mapSize == mapSize_ && lightViewProj == lightViewProj_ && sameStatics(plan.statics);
  if (reuse) {
    plan.repair = dynamicTexels_;
    if (plan.repair.size() > kMostRepairRects) plan.repair = {hull(plan.repair)};
    long long area = 0;
    for (const TexelRect& r : plan.repair) area += r.area();
    // Past half the map, drawing it all costs no more.
    plan.redrawAll = area * 2 > static_cast<long long>(mapSize) * mapSize;
    if (plan.redrawAll) plan.repair.clear();
  }

  valid_ = enabled_;
  lightViewProj_ = lightViewProj;
  mapSize_ = mapSize;
  statics_.clear();
  for (const MeshItem* item : plan.statics) statics_.push_back({item->renderer, item->renderer->mesh, item->world});
  dynamicTexels_ = std::move(dynamicTexels);
  return plan;
}

}  // namespace rb
