#pragma once
// A ribbon left behind a moving object (the ball's speed trail): points recorded every frame
// the object moved at least minVertexDistance, each living `time` seconds of game time; the
// width runs from startWidth at the object to endWidth at the oldest point, the colour likewise.
#include <glm/glm.hpp>
#include <vector>

#include "platform/render/Renderer.h"

namespace rb {

struct TrailPoint {
  glm::vec3 position;
  float born;  // game seconds
};

class TrailRenderer : public Renderer {
  RB_COMPONENT(TrailRenderer)

 public:
  float time = 0.6f;          // seconds a point lives
  float startWidth = 8.0f;    // world units
  float endWidth = 0.0f;
  glm::vec4 startColor{1.0f, 1.0f, 1.0f, 0.8f};
  glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
  float minVertexDistance = 4.0f;
  bool emitting = true;
  bool additive = false;

  void clear() { points_.clear(); }
  const std::vector<TrailPoint>& points() const { return points_; }
  float now() const { return now_; }
  // Width and colour at a point's age fraction (0 at the object, 1 at the end of its life).
  float widthAt(float fraction) const { return startWidth + (endWidth - startWidth) * fraction; }
  glm::vec4 colorAt(float fraction) const { return startColor + (endColor - startColor) * fraction; }

  void lateUpdate() override;
  bool worldBounds(BoundingSphere& bounds) const override;
  RenderItem renderItem() override { return this; }

 private:
  std::vector<TrailPoint> points_;
  float now_ = 0.0f;
};

}  // namespace rb
