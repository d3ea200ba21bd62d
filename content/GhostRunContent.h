#pragma once
// The ghost run's scene content of a race with a ball: the recording, the shadow ball (a
// translucent copy of the ball that replays the stored run), its path's control points and
// the break marker of a stored run that ended in game over.
namespace rb {

class GameObject;
class PlayerRecording;
class Scene;

// For a scene with the player's ball.
void addGhostRun(Scene& scene);
// Sampling `ball` (the player's ball when null), with a shadow ball of that radius.
PlayerRecording& addGhostRun(Scene& scene, GameObject* ball, float radius);

}  // namespace rb
