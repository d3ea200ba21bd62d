/*
 * Turns the sun's direction and a centre into whole grid steps, then derives the box's matrices,
 * depth level and shader lookup from them. A placement can then tell whether a map drawn for
 * another still serves it, and cut a rectangle of the plane into draws, one per tile of the
 * wrapped map it touches. Whole steps settle the origin and depth level, so float error cannot
 * move them.
 */
#include "platform/gl/GlShadowPlacement.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/gl/GlShadowBox.h"
#include "platform/gl/GlView.h"

namespace rb {

namespace {

constexpr int kSteps = static_cast<int>(kShadowBoxSteps);  // across the box
constexpr int kStepsPerRadius = kSteps / 2;
constexpr int kBoxDepthSteps = static_cast<int>(kShadowBoxDepthRadii) * kStepsPerRadius;
constexpr int kMapDepthSteps = static_cast<int>(kShadowMapDepthRadii) * kStepsPerRadius;
constexpr int kDepthLevelSteps = kMapDepthSteps - kBoxDepthSteps;

// Rounds down where plain division rounds toward zero: -1 over 16 gives -1, so negative places on
// the plane get the right tile.
int floorDiv(int a, int b) { return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0); }

bool wraps(int mapSize) { return mapSize > 0 && mapSize % kSteps == 0; }

// The ranges [lo, hi) splits into at the multiples of `size`, with the multiple each starts after.
struct Span {
  int lo, hi, tile;
};
// Splits at one edge at most, so the range must not be longer than size; piecesOf cuts to the box
// first. With size 2048, 1920..3968 becomes 1920..2048 in tile 0 and 2048..3968 in tile 1.
std::vector<Span> spansOf(int lo, int hi, int size) {
  const int tile = floorDiv(lo, size);
  const int edge = (tile + 1) * size;
  if (hi <= edge) return {{lo, hi, tile}};
  return {{lo, edge, tile}, {edge, hi, tile + 1}};
}

}  // namespace

TexelRect TexelRect::intersect(const TexelRect& o) const {
  return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

ClipRect ClipRect::of(const TexelRect& texels, int mapSize) {
  const float size = static_cast<float>(mapSize);
  return {glm::vec2(static_cast<float>(texels.x0), static_cast<float>(texels.y0)) / size * 2.0f - 1.0f,
          glm::vec2(static_cast<float>(texels.x1), static_cast<float>(texels.y1)) / size * 2.0f - 1.0f};
}

bool ShadowPlacement::sameMap(const ShadowPlacement& o) const {
  return rotation == o.rotation && radius == o.radius && mapSize == o.mapSize && depthLevel == o.depthLevel &&
         (wraps(mapSize) || grid == o.grid);
}

std::vector<ShadowMapPiece> ShadowPlacement::piecesOf(const TexelRect& plane) const {
  const TexelRect inBox = plane.intersect(boxOnPlane());
  std::vector<ShadowMapPiece> pieces;
  if (inBox.empty()) return pieces;
  const float size = static_cast<float>(mapSize);
  for (const Span& x : spansOf(inBox.x0, inBox.x1, mapSize)) {
    for (const Span& y : spansOf(inBox.y0, inBox.y1, mapSize)) {
      const TexelRect part{x.lo, y.lo, x.hi, y.hi};
      const glm::ivec2 tile = glm::ivec2(x.tile, y.tile) * mapSize;
      // Applied after the projection, in clip space. With origin 1920 and size 2048, tile 0 shifts
      // by 1.875 and tile 1 by -0.125, which puts the box's texel 128 at the map's texel 0.
      const glm::vec2 shift = glm::vec2(origin - tile) / size * 2.0f;
      pieces.push_back({part.shifted(-tile), glm::translate(glm::mat4(1.0f), glm::vec3(shift, 0.0f)) * map,
                        ClipRect::of(part.shifted(-origin), mapSize)});
    }
  }
  return pieces;
}

ShadowPlacement placeShadowBox(const glm::vec3& sunDirection, const glm::vec3& centre, float radius, int mapSize) {
  ShadowPlacement p;
  p.rotation = lightRotation(sunDirection);
  p.radius = radius;
  p.mapSize = mapSize;
  // The light looks at the box's centre from three radii away; the same grid point gives the
  // same matrices, bit for bit, frame after frame.
  const glm::vec3 grid = shadowGridPoint(centre, p.rotation, radius);
  const float step = 2.0f * radius / kShadowBoxSteps;
  // The division can miss a whole number by a float error; rounding restores it.
  const glm::ivec3 steps(glm::round(grid / step));
  p.grid = {steps.x, steps.y};
  const float boxDepth = kShadowBoxDepthRadii * radius;
  p.box = glm::ortho(-radius, radius, -radius, radius, 0.0f, boxDepth) *
          glm::translate(glm::mat4(1.0f), -grid - glm::vec3(0.0f, 0.0f, 0.5f * boxDepth)) * p.rotation;

  // The box's side towards the sun, and the map's above it on the next level of the grid.
  const int boxTop = steps.z + kBoxDepthSteps / 2;
  // Division rounded up, so the map's near side is never below the box's. With levels 16 steps
  // apart, a boxTop of 24 gives level 2 and a mapTop of 32.
  p.depthLevel = -floorDiv(-boxTop, kDepthLevelSteps);
  const int mapTop = p.depthLevel * kDepthLevelSteps;
  p.map = glm::ortho(-radius, radius, -radius, radius, 0.0f, kShadowMapDepthRadii * radius) *
          glm::translate(glm::mat4(1.0f), -glm::vec3(grid.x, grid.y, static_cast<float>(mapTop) * step)) * p.rotation;
  p.lookup.z = kShadowBoxDepthRadii / kShadowMapDepthRadii;
  p.lookup.w = static_cast<float>(mapTop - boxTop) / static_cast<float>(kMapDepthSteps);

  if (wraps(mapSize)) {
    // The box starts one radius before its centre: at grid 23 with 128 texels a step, (23 - 8) *
    // 128 = 1920. Without wrapping, origin and shift stay zero.
    p.origin = (p.grid - kStepsPerRadius) * (mapSize / kSteps);
    const glm::ivec2 offset{p.origin.x - floorDiv(p.origin.x, mapSize) * mapSize,
                            p.origin.y - floorDiv(p.origin.y, mapSize) * mapSize};
    p.lookup.x = static_cast<float>(offset.x) / static_cast<float>(mapSize);
    p.lookup.y = static_cast<float>(offset.y) / static_cast<float>(mapSize);
  }
  return p;
}

}  // namespace rb
