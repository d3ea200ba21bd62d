#pragma once
// Menus without a mouse or a touch screen: the arrow keys (or WASD, or a gamepad's pad) move a
// focus ring between the buttons a player could tap now and the 3D objects that take keys
// (FocusTarget: the world map's level flags), and Space, Enter or the gamepad's A taps the
// focused one, a 3D object through the same path as a touch. The first direction press only
// shows the ring; a touch or a click hides it again. Nothing moves while the UI input system is
// off (menus block input while their pages animate).
//
// One per scene (installUiNavigation adds it to every new scene); it runs after the frame's
// updates on the buttons the Input service latched at the start of the frame.
#include <glm/glm.hpp>
#include <vector>

#include "platform/core/SceneSystem.h"

namespace rb {

class Engine;
class FocusTarget;
class UiButton;

class UiNavigation : public SceneSystem {
 public:
  enum class Move { Left, Right, Up, Down };

  // One place the ring can stop: a button or a 3D object, at its centre on the screen.
  struct Stop {
    UiButton* button = nullptr;
    FocusTarget* target = nullptr;
    glm::vec2 centre{0.0f};
  };

  // The buttons a player could tap now, at a screen of that size: usable, shown, and on top
  // where they are (not under a popup, a shade or a touch blocker).
  static std::vector<UiButton*> reachable(Scene& scene, int screenWidth, int screenHeight);
  // Those buttons and the 3D objects a touch at their aim point would tap now.
  static std::vector<Stop> stops(Scene& scene, int screenWidth, int screenHeight);

  // Moves the focus one step (or shows it on the first stop); returns the focused button, or
  // null when the focus is on a 3D object or nowhere.
  UiButton* move(Scene& scene, Move move, int screenWidth, int screenHeight);
  // Taps the focused stop; false when none is focused or it cannot be tapped now.
  bool confirm(Scene& scene, int screenWidth, int screenHeight);
  UiButton* focused() const { return focused_.button; }
  FocusTarget* focusedTarget() const { return focused_.target; }
  void clear();

  void afterUpdate(Scene& scene) override;
  void onDestroyObject(GameObject& object) override;

 private:
  void focus(const Stop& stop);
  void showTargetHighlight(Scene& scene, int w, int h);
  Stop focused_;
};

void installUiNavigation(Engine& engine);

}  // namespace rb
