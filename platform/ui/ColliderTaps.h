#pragma once
// Taps on 3D objects: a touch that begins where no UI element takes it (or on a UiWorldWindow)
// casts a ray from the scene's main camera, and the TapTarget components of the object it hits
// (or of the nearest object above it that has any) get onTap. Nothing is dispatched while the UI input system is
// off (menus block input while their pages animate) or a touch blocker covers the screen.
//
// One per scene (installColliderTaps adds it to every new scene); it runs after the frame's
// updates on the touches the Input service latched at the start of the frame.
#include <glm/glm.hpp>
#include <string>

#include "platform/core/SceneSystem.h"

namespace rb {

class Engine;
class GameObject;
class Scene;

class ColliderTaps : public SceneSystem {
 public:
  enum class Result { Tapped, Blocked, TakenByUi, NoCamera, Missed, NoTarget };
  struct Outcome {
    Result result = Result::Missed;
    GameObject* hit = nullptr;     // what the ray hit (Missed: nothing)
    GameObject* target = nullptr;  // the object whose TapTargets were tapped
  };

  // One touch beginning at a screen point in pixels on a screen of that size.
  static Outcome tapAt(Scene& scene, glm::vec2 pixels, int screenWidth, int screenHeight);
  // What such a touch would tap, without tapping it (Tapped: it would reach outcome.target).
  static Outcome aimAt(Scene& scene, glm::vec2 pixels, int screenWidth, int screenHeight);
  // The screen point (pixels) where the main camera sees a world position; false when it is
  // behind the camera or off the screen.
  static bool screenPointOf(const Scene& scene, glm::vec3 world, int screenWidth, int screenHeight, glm::vec2& pixels);
  static std::string describe(const Outcome& outcome);

  void afterUpdate(Scene& scene) override;
};

// Adds the taps to every new scene.
void installColliderTaps(Engine& engine);

}  // namespace rb
