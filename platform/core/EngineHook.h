#pragma once
// Engine-wide work at the two ends of a frame: reading input devices before the physics steps,
// and drawing after the cameras. The window, the input devices and the renderer are hooks.
namespace rb {

class Engine;

class EngineHook {
 public:
  virtual ~EngineHook() = default;
  virtual void beginFrame(Engine& /*engine*/) {}
  virtual void endFrame(Engine& /*engine*/) {}
  // A new scene became active (its components are awake).
  virtual void sceneActivated(Engine& /*engine*/) {}
};

}  // namespace rb
