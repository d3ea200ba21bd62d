#pragma once
// A scene's lighting environment: fog, the ambient light from the sky above, the horizon and
// the ground, and the sky material. Game code (times of day, effects) writes these; the
// renderer reads them every frame. Each scene starts with the defaults below.
#include <glm/glm.hpp>

#include "platform/core/SceneSystem.h"
#include "platform/render/SkyMaterial.h"

namespace rb {

class Scene;

enum class FogMode { Linear, Exponential, ExponentialSquared };

class RenderSettings : public SceneSystem {
 public:
  RenderSettings();

  bool fog = true;
  FogMode fogMode = FogMode::Linear;
  glm::vec3 fogColor{0.72f, 0.82f, 0.92f};
  float fogStartDistance = 1500.0f;  // world units (cm): linear fog
  float fogEndDistance = 9000.0f;
  float fogDensity = 0.0003f;        // per world unit: exponential fog

  glm::vec3 ambientSkyColor{0.55f, 0.62f, 0.75f};
  glm::vec3 ambientEquatorColor{0.45f, 0.45f, 0.42f};
  glm::vec3 ambientGroundColor{0.22f, 0.2f, 0.18f};
  float ambientIntensity = 1.0f;

  SkyMaterialRef skybox;  // null: the fog colour fills the background

  // The sun of a scene that has no Light: high behind the camera's usual view down the course
  // (-z), a little from the left, so the faces a player looks at are lit and shadows fall ahead.
  glm::vec3 defaultSunDirection{-0.45f, -0.7f, -0.55f};  // the way the light travels
  glm::vec3 defaultSunColor{1.0f, 0.96f, 0.88f};
  float defaultSunIntensity = 1.0f;
  bool defaultSunShadows = true;

  // The scene's settings, made with the defaults at first use.
  static RenderSettings& of(Scene& scene);
};

}  // namespace rb
