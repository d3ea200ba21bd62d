#pragma once
// What of the shadow map must be drawn again this frame. Casters that have kept their place for
// a while (or are marked static) stay in the map from frame to frame; the others are dynamic,
// and each frame only the texels they covered the frame before are drawn again from the static
// casters there, before the dynamic ones are drawn where they are now. A texel's depth is the
// nearest of everything drawn on it, whatever the order, so the map is texel for texel the one
// a full redraw gives. Another light box or map size, or a change among the static casters
// (one moves, appears or goes), draws the whole map again.
#include <glm/glm.hpp>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Mesh.h"

namespace rb {

class MeshRenderer;
struct MeshItem;

// Texels x0 <= x < x1, y0 <= y < y1 of the shadow map.
struct TexelRect {
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  long long area() const { return empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
  bool operator==(const TexelRect&) const = default;
};

// A rectangle of the light's clip space, -1..1 across the map.
struct ClipRect {
  glm::vec2 lo{-1.0f};
  glm::vec2 hi{1.0f};
  bool overlapsSphere(glm::vec2 centre, float radius) const {
    return centre.x + radius >= lo.x && centre.x - radius <= hi.x && centre.y + radius >= lo.y &&
           centre.y - radius <= hi.y;
  }
};

class GlShadowCache {
 public:
  // Frames a caster must keep its place before it counts as static.
  static constexpr int kSettleFrames = 30;

  struct Plan {
    bool redrawAll = true;
    std::vector<TexelRect> repair;         // without redrawAll: cleared and drawn from the static casters
    std::vector<const MeshItem*> statics;  // in the order they came
    std::vector<const MeshItem*> dynamics;
  };

  // Sorts this frame's casters and says what to draw. `boxRadius` is the light box's half width
  // in world units, for the texels each dynamic caster covers.
  Plan plan(const std::vector<MeshItem>& casters, const glm::mat4& lightViewProj, float boxRadius, int mapSize);
  // Forgets the map (it was drawn over, or another scene comes): the next plan draws it all.
  void reset();
  // Off: every plan draws the whole map.
  void setEnabled(bool on);

  static ClipRect clipRectOf(const TexelRect& texels, int mapSize);

 private:
  struct Track {
    glm::mat4 world{1.0f};
    std::weak_ptr<const Mesh> mesh;
    int stillFrames = 0;
    long long seenInFrame = 0;
  };
  struct StaticEntry {
    const MeshRenderer* renderer;
    std::weak_ptr<const Mesh> mesh;
    glm::mat4 world;
  };

  bool isStatic(const MeshItem& item);
  bool sameStatics(const std::vector<const MeshItem*>& statics) const;
  TexelRect texelsOf(const MeshItem& item, const glm::mat4& lightViewProj, float boxRadius, int mapSize) const;

  long long frame_ = 0;
  bool enabled_ = true;
  bool valid_ = false;
  glm::mat4 lightViewProj_{1.0f};
  int mapSize_ = 0;
  std::vector<StaticEntry> statics_;
  std::vector<TexelRect> dynamicTexels_;  // where the last frame drew its dynamic casters
  std::unordered_map<const MeshRenderer*, Track> tracks_;
};

}  // namespace rb
