#pragma once
// Touches on the UI: the topmost element under a touch takes it. A button is tapped when a
// touch that began on it ends on it; a slider follows a touch that began on it; a touch
// blocker, an image marked as a raycast target or an element inside a group that refuses
// touches swallows it. Nothing is dispatched while the UI input system is off.
#include <map>
#include <vector>

#include "platform/input/Input.h"

namespace rb {

class GameObject;
class Scene;

class UiEventSystem {
 public:
  // The element a point (screen pixels) hits, or nullptr: the button, slider, blocker or image.
  static GameObject* hitTest(Scene& scene, glm::vec2 point, int screenWidth, int screenHeight);

  void process(Scene& scene, const std::vector<Touch>& touches, bool enabled, int screenWidth, int screenHeight);
  // A new scene: captured touches belong to objects that are gone.
  void reset() { captured_.clear(); }

 private:
  struct Capture {
    Scene* scene;
    std::uint64_t objectId;
  };
  std::map<int, Capture> captured_;
};

}  // namespace rb
