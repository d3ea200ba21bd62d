#pragma once
// One camera's view as every pass of the GL renderer reads it: the matrices, the camera's place
// and axes, the fog, the sun and the box its shadow map covers. Made once per camera per frame.
#include <glm/glm.hpp>

#include "platform/render/FrustumPlanes.h"

namespace rb {

class Camera;
class RenderSettings;
struct QualityPreset;

// The scene's Light, else the settings' default sun.
struct GlSun {
  glm::vec3 direction{0.0f, -1.0f, 0.0f};  // the way the light travels, unit length
  glm::vec3 color{1.0f};                   // times its intensity
  bool shadows = false;                     // a shadow map is drawn for this view
  bool hardShadows = false;                 // one tap instead of the preset's filter
  float shadowStrength = 0.75f;
};

struct GlView {
  Camera* camera = nullptr;
  bool worldView = false;  // the main camera: sky, fog and shadows; else an overlay camera
  float aspect = 1.0f;     // of the scene target
  float farClip = 1.0f;    // the camera's, capped by the preset's draw distance
  glm::mat4 view{1.0f};
  glm::mat4 projection{1.0f};
  glm::mat4 viewProj{1.0f};
  FrustumPlanes cameraFrustum;  // the camera's own, to its far clip (what it sees, Camera::seesSphere)
  glm::vec3 eye{0.0f};
  glm::vec3 forward{0.0f, 0.0f, -1.0f};
  glm::vec3 right{1.0f, 0.0f, 0.0f};  // drawn toward the right of the screen
  glm::vec3 up{0.0f, 1.0f, 0.0f};
  glm::vec4 fog{0.0f};  // mode + 1 (0: none), start, end, density
  GlSun sun;
  // The part of the view nearest the camera that the shadow map covers. Its centre moves in
  // steps of 1/kShadowBoxSteps of the box on a grid fixed in the light's frame, so the map stays
  // the same, and can be kept, while the camera moves within a step, and most of it is kept
  // across one (GlShadowPlacement).
  glm::vec3 shadowCentre{0.0f};
  float shadowRadius = 0.0f;

  static GlView of(Camera& camera, bool worldView, const QualityPreset& preset, const RenderSettings& settings,
                   float aspect);
};

inline constexpr float kShadowBoxSteps = 16.0f;

// The sun's frame, looking the way the light travels, from the world's origin.
glm::mat4 lightRotation(const glm::vec3& lightDirection);
// A point's place in the sun's frame, on the grid the shadow box moves on.
glm::vec3 shadowGridPoint(const glm::vec3& world, const glm::mat4& lightRotation, float boxRadius);

}  // namespace rb
