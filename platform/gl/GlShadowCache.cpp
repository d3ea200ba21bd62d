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

// Texels far beyond any map: a caster without bounds may reach every one.
constexpr int kEverywhere = 1 << 28;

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

// The texels of the plane a caster's bounding sphere covers, a texel wider on every side for
// rounding. They do not depend on where the box is.
TexelRect texelsOf(const MeshItem& item, const ShadowPlacement& placement) {
  BoundingSphere bounds;
  if (!item.renderer->worldBounds(bounds)) return {-kEverywhere, -kEverywhere, kEverywhere, kEverywhere};
  const glm::vec4 clip = placement.box * glm::vec4(bounds.centre, 1.0f);
  const float radius = bounds.radius / placement.radius;
  const float size = static_cast<float>(placement.mapSize);
  const auto everywhere = static_cast<float>(kEverywhere);
  auto texel = [&](float ndc, float bias, int origin) {
    const float t = (ndc * 0.5f + 0.5f) * size + bias + static_cast<float>(origin);
    return static_cast<int>(std::clamp(bias < 0.0f ? std::floor(t) : std::ceil(t), -everywhere, everywhere));
  };
  return {texel(clip.x - radius, -1.0f, placement.origin.x), texel(clip.y - radius, -1.0f, placement.origin.y),
          texel(clip.x + radius, 1.0f, placement.origin.x), texel(clip.y + radius, 1.0f, placement.origin.y)};
}

// What a step of the box from `was` to `now` brings into it: up to two strips of the plane.
void addNewStrips(const TexelRect& was, const TexelRect& now, std::vector<TexelRect>& out) {
  const TexelRect kept = was.intersect(now);
  if (kept.empty()) {
    out.push_back(now);
    return;
  }
  if (now.x0 < kept.x0) out.push_back({now.x0, now.y0, kept.x0, now.y1});
  if (now.x1 > kept.x1) out.push_back({kept.x1, now.y0, now.x1, now.y1});
  if (now.y0 < kept.y0) out.push_back({kept.x0, now.y0, kept.x1, kept.y0});
  if (now.y1 > kept.y1) out.push_back({kept.x0, kept.y1, kept.x1, now.y1});
}

}  // namespace

void GlShadowCache::reset() { valid_ = false; }

void GlShadowCache::setEnabled(bool on) {
  enabled_ = on;
  if (!on) valid_ = false;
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

GlShadowCache::Statics GlShadowCache::staticsNow(const std::vector<const MeshItem*>& statics,
                                                const ShadowPlacement& placement) const {
  Statics now;
  for (const MeshItem* item : statics) {
    const auto was = statics_.find(item->renderer);
    // Where a caster lies on the plane does not depend on the box: an unchanged one keeps its texels.
    const bool kept = was != statics_.end() && was->second.world == item->world &&
                      sameMesh(was->second.mesh, item->renderer->mesh);
    now[item->renderer] = kept ? was->second : StaticEntry{item->renderer->mesh, item->world, texelsOf(*item, placement)};
  }
  return now;
}

void GlShadowCache::addChangedStatics(const Statics& now, std::vector<TexelRect>& out) const {
  for (const auto& [renderer, entry] : now) {
    const auto was = statics_.find(renderer);
    if (was != statics_.end() && was->second.world == entry.world && sameMesh(was->second.mesh, renderer->mesh)) continue;
    if (was != statics_.end()) out.push_back(was->second.texels);
    out.push_back(entry.texels);
  }
  // Those that have gone: where they were is drawn again without them.
  for (const auto& [renderer, entry] : statics_)
    if (!now.contains(renderer)) out.push_back(entry.texels);
}

GlShadowCache::Plan GlShadowCache::plan(const std::vector<MeshItem>& casters, const ShadowPlacement& placement) {
  Plan plan;
  ++frame_;
  for (const MeshItem& item : casters) (isStatic(item) ? plan.statics : plan.dynamics).push_back(&item);
  // Renderers that are no caster this frame start again as moving ones when they come back.
  std::erase_if(tracks_, [&](const auto& track) { return track.second.seenInFrame != frame_; });

  const TexelRect box = placement.boxOnPlane();
  std::vector<TexelRect> dynamicTexels;
  for (const MeshItem* item : plan.dynamics) {
    const TexelRect texels = texelsOf(*item, placement);
    dynamicTexels.push_back(texels);
    plan.dynamicTexels.push_back(texels.intersect(box));
  }
  Statics statics = staticsNow(plan.statics, placement);
  if (enabled_ && valid_ && placement.sameMap(placement_)) {
    std::vector<TexelRect> changed = dynamicTexels_;
    addChangedStatics(statics, changed);
    for (const TexelRect& r : changed)
      if (const TexelRect in = r.intersect(box); !in.empty()) plan.repair.push_back(in);
    if (plan.repair.size() > kMostRepairRects) plan.repair = {hull(plan.repair)};
    addNewStrips(placement_.boxOnPlane(), box, plan.repair);
    long long area = 0;
    for (const TexelRect& r : plan.repair) area += r.area();
    // Past half the map, drawing it all costs no more.
    plan.redrawAll = area * 2 > static_cast<long long>(placement.mapSize) * placement.mapSize;
    if (plan.redrawAll) plan.repair.clear();
  }

  valid_ = enabled_;
  placement_ = placement;
  statics_ = std::move(statics);
  dynamicTexels_ = std::move(dynamicTexels);
  return plan;
}

}  // namespace rb
