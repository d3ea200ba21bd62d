#pragma once
// The sun: a directional light shining along its object's -z axis. One per scene is drawn
// (the first enabled one). Shadows follow the graphics quality preset's shadow map.
// Animated properties: "intensity", "shadowStrength", "color.r|g|b".
#include <glm/glm.hpp>

#include "platform/anim/AnimatedProperties.h"
#include "platform/core/Component.h"
#include "platform/core/SceneRegistry.h"

namespace rb {

enum class ShadowMode { None, Hard, Soft };

class Light : public Component, public AnimatedProperties {
  RB_COMPONENT(Light)

 public:
  glm::vec3 color{1.0f, 0.96f, 0.88f};
  float intensity = 1.0f;            // usually 0.8 .. 1.5
  ShadowMode shadows = ShadowMode::Soft;
  float shadowStrength = 0.75f;      // 0: no darkening .. 1: full shadow

  // Unit vector the light travels along, in world space.
  glm::vec3 direction() const;
  static Light* main(const class Scene& scene);

  bool setAnimatedProperty(std::string_view property, float value) override;

  // Final, so that no light can forget to join or leave the scene's lights.
  void onEnable() final;
  void onDisable() final;

 private:
  SceneRegistry<Light>::Registration registration_;
};

}  // namespace rb
