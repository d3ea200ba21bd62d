#pragma once
// A flat picture in the 3D scene (race buttons, glows, markers): a quad of `size` world units in
// its object's x-y plane, or turned to face the camera when billboard is set. The picture is a
// named procedural texture ("circle", "glow", "ring", "arrow", "star", "rounded"; empty: solid).
#include <glm/glm.hpp>
#include <string>

#include "platform/anim/AnimatedProperties.h"
#include "platform/render/Renderer.h"

namespace rb {

class SpriteRenderer : public Renderer, public AnimatedProperties {
  RB_COMPONENT(SpriteRenderer)

 public:
  std::string sprite;
  glm::vec4 color{1.0f};  // color.a is the sprite's alpha
  glm::vec2 size{10.0f, 10.0f};
  bool billboard = false;
  bool additive = false;
  int sortingOrder = 0;  // higher draws later (on top) among sprites

  float alpha() const { return color.a; }
  void setAlpha(float a) { color.a = a; }

  bool worldBounds(BoundingSphere& bounds) const override;
  RenderItem renderItem() override { return this; }
  bool setAnimatedProperty(std::string_view property, float value) override;
};

}  // namespace rb
