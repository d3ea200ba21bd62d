#pragma once
// Puts the ball controller on a race scene: the controller components on the ball's object
// (which already has its rigid body, sphere collider and renderer), its break pieces, and the
// race buttons with their camera.
namespace rb {

class ControlManager;
class GameObject;
class Scene;

// The physics layer of the race buttons: only the touch rays meet it.
inline constexpr int kRaceButtonsLayer = 5;

void rigBall(GameObject& ball);
ControlManager& buildRaceButtons(Scene& scene);
// Both, for the scene's object tagged "Player"; false when there is none.
bool rigRaceScene(Scene& scene);

}  // namespace rb
