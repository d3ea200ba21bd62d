#pragma once
// Where the sun's shadow box lies in its map. The map is a window onto a plane of texels fixed
// in the sun's frame and wrapped around at the map's size: a texel keeps its place in the map
// while the box moves across in its whole steps, so a step draws only the strip that comes into
// the box, and the lit shader finds the box's texels shifted by the wrap. The map's depth runs
// over eight radii from a near side on a grid two radii apart, the first above the box's own:
// it holds the box's six until the box crosses to the next, so most steps towards or away from
// the sun keep the depths already drawn.
#include <glm/glm.hpp>
#include <vector>

namespace rb {

// Texels x0 <= x < x1, y0 <= y < y1 of the shadow map or of the plane it wraps.
struct TexelRect {
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  long long area() const { return empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
  TexelRect intersect(const TexelRect& o) const;
  TexelRect shifted(glm::ivec2 by) const { return {x0 + by.x, y0 + by.y, x1 + by.x, y1 + by.y}; }
  bool operator==(const TexelRect&) const = default;
};

// A rectangle of the light's clip space, -1..1 across the box.
struct ClipRect {
  glm::vec2 lo{-1.0f};
  glm::vec2 hi{1.0f};
  bool overlapsSphere(glm::vec2 centre, float radius) const {
    return centre.x + radius >= lo.x && centre.x - radius <= hi.x && centre.y + radius >= lo.y &&
           centre.y - radius <= hi.y;
  }
  // The texels of the box, 0..mapSize on each side.
  static ClipRect of(const TexelRect& boxTexels, int mapSize);
};

// One piece of a drawing into the wrapped map: the map's texels it covers, the matrix that puts
// the world there, and the part of the box those texels show (for culling).
struct ShadowMapPiece {
  TexelRect texels;
  glm::mat4 draw{1.0f};
  ClipRect area;
};

struct ShadowPlacement {
  glm::mat4 box{1.0f};       // the world in the box's clip space: z -1..1 over its six radii
  glm::mat4 map{1.0f};       // the same across, z -1..1 over the map's depth range
  glm::mat4 rotation{1.0f};  // the sun's frame
  float radius = 0.0f;
  int mapSize = 0;
  glm::ivec2 origin{0};      // the box's first texel on the plane
  glm::ivec2 grid{0};        // the box's place across, in steps (it counts where the map cannot wrap)
  int depthLevel = 0;        // which range of depth the map holds
  // For the lit shader, which works in the box's clip space: xy the shift of the box's texels
  // into the wrapped map (0..1), zw the scale and offset from the box's depth to the map's.
  glm::vec4 lookup{0.0f, 0.0f, 1.0f, 0.0f};

  // The same plane of texels and the same depths: what one drew, the other can keep.
  bool sameMap(const ShadowPlacement& o) const;
  // The box's texels on the plane.
  TexelRect boxOnPlane() const { return {origin.x, origin.y, origin.x + mapSize, origin.y + mapSize}; }
  // A rectangle of the plane cut to the box and split where it wraps across the map's edges.
  std::vector<ShadowMapPiece> piecesOf(const TexelRect& plane) const;
};

// The box of `radius` around `centre` (world), on the grid the box moves on.
ShadowPlacement placeShadowBox(const glm::vec3& sunDirection, const glm::vec3& centre, float radius, int mapSize);

}  // namespace rb
