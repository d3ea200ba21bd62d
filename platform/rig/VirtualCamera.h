#pragma once
// A virtual camera: a pose the scene's main camera can take. It follows a body (a world-space
// offset from a target, damped per axis), aims at a target (with a tracked-object offset),
// smooths its position, look-at point and rotation, and carries a lens (field of view and a
// roll, "dutch", about the view axis). Without a follow body it stays where its object is
// (an animator can move it); without a look-at target it keeps its object's rotation.
// The CameraBlender on the main camera picks the live one by priority and blends between them.
//
// Animated properties (for aspect fitting and scripted camera moves): "offset.x|y|z",
// "aim.x|y|z", "fov", "distance" (a multiplier of the follow offset).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/anim/AnimatedProperties.h"
#include "platform/core/Component.h"
#include "platform/core/SceneRegistry.h"
#include "platform/rig/ObstacleProbe.h"

namespace rb {

struct CameraLens {
  float fieldOfView = 60.0f;  // vertical, degrees
  float dutch = 0.0f;         // roll about the view axis, degrees
};

struct FollowBody {
  bool enabled = false;
  glm::vec3 followOffset{0.0f};  // world space, from the follow target
  glm::vec3 damping{1.0f};       // per axis; 0 snaps, 1 takes about kSecondsPerDamping to settle
};

struct AimComposer {
  bool enabled = false;
  glm::vec3 trackedObjectOffset{0.0f};  // world space, from the look-at target
};

struct CameraSmoother {
  float positionSmoothing = 0.0f;  // 0: none; each unit adds kSecondsPerSmoothing of lag
  float lookAtSmoothing = 0.0f;
  float rotationSmoothing = 0.0f;
};

struct CameraPose {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  float fieldOfView = 60.0f;
};

class VirtualCamera : public Component, public AnimatedProperties {
  RB_COMPONENT(VirtualCamera)

 public:
  // Time to settle (to 1% of a jump) per unit of damping or smoothing.
  static constexpr float kSecondsPerDamping = 0.5f;
  static constexpr float kSecondsPerSmoothing = 0.1f;

  int priority = 10;
  GameObject* follow = nullptr;  // not owned; an object of the same scene
  GameObject* lookAt = nullptr;
  CameraLens lens;
  FollowBody body;
  AimComposer aim;
  CameraSmoother smoother;
  float distance = 1.0f;  // multiplies the follow offset
  ObstacleProbe probe;    // off unless switched on: keeps the follow target in view past walls

  // Moves to where it should be with no damping or smoothing (a cut).
  void snap();
  // Advances damping and smoothing by dt seconds; called by the blender every frame.
  void step(float dt);
  const CameraPose& pose() const { return pose_; }
  // The point the follow body heads for, before damping.
  glm::vec3 desiredPosition() const;
  // Whether the blender may choose it: enabled, on an active object.
  bool live() const { return isActiveAndEnabled(); }

  void awake() override;
  bool setAnimatedProperty(std::string_view property, float value) override;
  // Final, so that no virtual camera can forget to join or leave the ones the blender picks from.
  void onEnable() final;
  void onDisable() final;

 private:
  glm::vec3 lookTarget() const;
  glm::quat aimRotation(const glm::vec3& from, const glm::vec3& target) const;
  glm::vec3 probed(const glm::vec3& wanted, float dt);

  CameraPose pose_;
  glm::vec3 damped_{0.0f};     // the follow body's damped position
  glm::vec3 smoothed_{0.0f};   // that, smoothed; the pose stands there unless the probe pulls it in
  glm::vec3 smoothLook_{0.0f}; // the smoothed look-at point
  glm::quat smoothRot_{1.0f, 0.0f, 0.0f, 0.0f};
  bool placed_ = false;
  SceneRegistry<VirtualCamera>::Registration registration_;
};

// The fraction of the way to a target covered in dt for a settle time (1 when it is 0).
float dampFraction(float dt, float settleSeconds);

}  // namespace rb
