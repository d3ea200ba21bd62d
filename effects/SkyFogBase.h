#pragma once
// What the menu's and the intro's skies share: the light values their animation state machine
// animates (one state per time of day, "0", "1", ...), the choice of sky material by number,
// and the copy of those values into the scene: each frame for a short while after a change,
// then once a second while the slow animation runs.
//
// Animated properties: "skyValue", "ambientSkyColor.r|g|b", "ambientEquatorColor.r|g|b",
// "fogColor.r|g|b", "bloomIntensity", "bloomThreshold".
#include <glm/glm.hpp>
#include <vector>

#include "platform/anim/AnimatedProperties.h"
#include "platform/core/Component.h"
#include "platform/render/SkyMaterial.h"

namespace rb {

class Animator;
class Bloom;

class SkyFogBase : public Component, public AnimatedProperties {
 public:
  static constexpr float kAnimationSpeed = 0.015f;  // the slow drift of a time of day
  static constexpr double kFrameCopySeconds = 0.5;  // per-frame copy after a change
  static constexpr double kCopyPeriod = 1.0;        // copy while the drift runs

  std::vector<SkyMaterialRef> skyboxes;  // one per time of day, by number
  float skyValue = 1.0f;                 // written into the sky material's "_Intensity"
  glm::vec3 ambientSkyColor{0.55f, 0.62f, 0.75f};
  glm::vec3 ambientEquatorColor{0.45f, 0.45f, 0.42f};
  glm::vec3 fogColor{0.72f, 0.82f, 0.92f};
  float bloomIntensity = 0.6f;
  float bloomThreshold = 0.8f;
  Animator* anim = nullptr;  // states "0", "1", ... on this object
  Bloom* bloom = nullptr;    // the scene's bloom settings; the first Bloom of the scene when unset
  int dayTime = 0;

  bool setAnimatedProperty(std::string_view property, float value) override;
  void update() override;

 protected:
  explicit SkyFogBase(bool copiesBloom);
  // Binds the named calls of the copy ("copyValues", "stopFrameCopy").
  void bindCopy();
  // The scene's sky becomes material `number`, the animation plays state `number`.
  void showTimeOfDay(int number);
  // The animation drifts at kAnimationSpeed; the values are copied now and every kCopyPeriod.
  void runAnimation();
  // The values are copied every frame for kFrameCopySeconds.
  void copyEachFrame();
  void copyValues();

 private:
  bool copiesBloom_;
  bool frameCopy_ = false;
};

}  // namespace rb
