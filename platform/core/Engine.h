#pragma once
// The engine runtime: the clock, the scene registry and the current scene, engine-wide services
// and hooks, and the frame.
//
// One frame, in this order (the only place it is written down; keep it true):
//   1. clocks: real time advances by the frame interval; scaled time by that times the time
//      scale (a long hitch is clamped to kMaxFrameTicks of game time)
//   2. hooks' beginFrame: window events and input devices
//   3. start() of components added since the last frame
//   4. physics: one fixed 0.02 s step for each step that fell due (at most kMaxStepsPerFrame):
//      components' fixedUpdate, then each scene system's fixedStep (which steps the world and
//      dispatches its trigger and contact events, one per pair, after the step)
//   5. update() of enabled components on active objects
//   6. delayed calls that fell due on scaled time, then those due on real time
//   7. scene systems' afterUpdate, then lateUpdate() of components (cameras)
//   8. hooks' endFrame: rendering
//   9. objects destroyed during the frame go; a requested scene load happens
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/EngineHook.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Services.h"
#include "platform/core/Time.h"

namespace rb {

// A scene loading in the background. Progress climbs to 0.9 and holds there until
// allowSceneActivation is set; the switch then happens at the end of a frame.
class SceneLoad {
 public:
  const std::string& sceneName() const { return name_; }
  double progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation = true;

 private:
  friend class Engine;
  std::string name_;
  double progress_ = 0.0;
  bool done_ = false;
  std::unique_ptr<Scene> staged_;
};

class Engine {
 public:
  using SceneBuilder = std::function<void(Scene&)>;
  using SceneSetup = std::function<void(Scene&)>;

  static constexpr Ticks kMaxFrameTicks = 333'333;  // a hitch never advances game time more
  static constexpr int kMaxStepsPerFrame = 17;

  Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Log& log() { return log_; }
  Services& services() { return services_; }

  void registerScene(std::string name, SceneBuilder builder);
  bool hasScene(std::string_view name) const;
  std::vector<std::string> sceneNames() const;
  // Runs for every new scene before its builder (adds the physics world, render state, ...).
  void addSceneSetup(SceneSetup setup) { setups_.push_back(std::move(setup)); }
  // Runs for every new scene after its builder (adds what every scene of a kind gets, such as
  // its sound player, behind the objects the builder put first).
  void addSceneFinish(SceneSetup finish) { finishes_.push_back(std::move(finish)); }

  // Loads a scene directly: at the end of the current frame, or at once between frames.
  // Returns false (and logs) for an unknown name.
  bool loadScene(std::string_view name);
  std::shared_ptr<SceneLoad> loadSceneAsync(std::string_view name);

  Scene* scene() { return scene_.get(); }
  Scene& currentScene();

  void addHook(EngineHook& hook) { hooks_.push_back(&hook); }
  void removeHook(EngineHook& hook);

  // Advances one frame by a real interval.
  void frame(Ticks realDelta);
  bool inFrame() const { return inFrame_; }

  // What components seed their random choices from (the ready panel's camera view, ...): fixed
  // unless the game sets it, so headless and scripted runs repeat exactly.
  static constexpr std::uint32_t kDefaultRandomSeed = 20'240'601u;
  std::uint32_t randomSeed() const { return randomSeed_; }
  void setRandomSeed(std::uint32_t seed) { randomSeed_ = seed; }

  void requestQuit() { quit_ = true; }
  bool quitRequested() const { return quit_; }

  // Exceptions thrown by components are logged and counted; scripts fail on them.
  int componentErrors() const { return componentErrors_; }
  void reportComponentError(const Component& component, std::string_view hook, std::string_view what);

 private:
  std::unique_ptr<Scene> build(std::string_view name);
  void activate(std::unique_ptr<Scene> scene);
  void advanceClocks(Ticks realDelta);
  void runPhysics(Scene& scene);
  void runDelayedCalls(Scene& scene);
  void advanceAsyncLoads();
  void endOfFrame();

  Time time_;
  Log log_;
  Services services_;
  std::map<std::string, SceneBuilder, std::less<>> builders_;
  std::vector<SceneSetup> setups_;
  std::vector<SceneSetup> finishes_;
  std::vector<EngineHook*> hooks_;
  std::unique_ptr<Scene> scene_;
  std::string pendingLoad_;
  std::vector<std::shared_ptr<SceneLoad>> asyncLoads_;
  bool inFrame_ = false;
  bool quit_ = false;
  int componentErrors_ = 0;
  std::uint32_t randomSeed_ = kDefaultRandomSeed;
};

}  // namespace rb
