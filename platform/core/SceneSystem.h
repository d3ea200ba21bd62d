#pragma once
// A per-scene system the engine drives at fixed points of the frame (the physics world, the
// scene's render state). Made fresh for every scene by the factories registered on the Engine.
namespace rb {

class GameObject;
class Scene;

class SceneSystem {
 public:
  virtual ~SceneSystem() = default;
  // One physics step of 0.02 s of game time, after the components' fixedUpdate.
  virtual void fixedStep(Scene& /*scene*/) {}
  // After the frame's updates and delayed calls, before lateUpdate.
  virtual void afterUpdate(Scene& /*scene*/) {}
  // An object (and so its components) is about to be destroyed.
  virtual void onDestroyObject(GameObject& /*object*/) {}
};

}  // namespace rb
