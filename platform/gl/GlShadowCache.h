#pragma once
// What of the shadow map must be drawn again this frame. Casters that have kept their place for
// a while (or are marked static) stay in the map from frame to frame; the others are dynamic,
// and each frame only the texels they covered the frame before are drawn again from the static
// casters there, before the dynamic ones are drawn where they are now. A static caster that
// moves, comes or goes has its texels drawn again the same way, and so has the strip a step of
// the box brings into it (GlShadowPlacement). A texel's depth is the nearest of everything drawn
// on it, whatever the order, so the map is texel for texel the one a full redraw gives. Another
// sun, map size or range of depth draws the whole map again, and so does a change that would
// draw again over half of it anyway. The texels here are those of the plane the map wraps.
#include <glm/glm.hpp>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Mesh.h"
#include "platform/gl/GlShadowPlacement.h"

namespace rb {

class MeshRenderer;
struct MeshItem;

class GlShadowCache {
 public:
  // Frames a caster must keep its place before it counts as static.
  static constexpr int kSettleFrames = 30;

  struct Plan {
    bool redrawAll = true;
    std::vector<TexelRect> repair;         // without redrawAll: cleared and drawn from the static casters
    std::vector<const MeshItem*> statics;  // in the order they came
    std::vector<const MeshItem*> dynamics;
    std::vector<TexelRect> dynamicTexels;  // each one's, in the box (empty: it reaches no texel)
  };

  // Sorts this frame's casters and says what to draw.
  Plan plan(const std::vector<MeshItem>& casters, const ShadowPlacement& placement);
  // Forgets the map (it was drawn over, or another scene comes): the next plan draws it all.
  void reset();
  // Off: every plan draws the whole map.
  void setEnabled(bool on);

 private:
  struct Track {
    glm::mat4 world{1.0f};
    std::weak_ptr<const Mesh> mesh;
    int stillFrames = 0;
    long long seenInFrame = 0;
  };
  struct StaticEntry {
    std::weak_ptr<const Mesh> mesh;
    glm::mat4 world;
    TexelRect texels;
  };

  using Statics = std::unordered_map<const MeshRenderer*, StaticEntry>;

  bool isStatic(const MeshItem& item);
  // This frame's static casters with their texels.
  Statics staticsNow(const std::vector<const MeshItem*>& statics, const ShadowPlacement& placement) const;
  // The static casters' texels that changed since the last frame: where one was and where it is.
  void addChangedStatics(const Statics& now, std::vector<TexelRect>& out) const;

  long long frame_ = 0;
  bool enabled_ = true;
  bool valid_ = false;
  ShadowPlacement placement_;
  Statics statics_;
  std::vector<TexelRect> dynamicTexels_;  // where the last frame drew its dynamic casters
  std::unordered_map<const MeshRenderer*, Track> tracks_;
};

}  // namespace rb
