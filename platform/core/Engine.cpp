/*
 * Drives the game one frame at a time and switches between scenes. frame() passes the current
 * scene through its phases between the two hook passes, then endOfFrame removes destroyed objects
 * and carries out loads. Direct and background loads share build, which fills a scene without
 * touching the current one, and activate, which swaps it in. While inFrame_ is set, loadScene only
 * records the name, so the scene whose code is running is not replaced under it.
 */
#include "platform/core/Engine.h"

#include <algorithm>

namespace rb {

Engine::Engine() = default;

// The current scene calls back into the engine when its components fail in onDestroy, so it is
// released while all the engine's members still exist.
Engine::~Engine() {
  asyncLoads_.clear();
  scene_.reset();
}

void Engine::registerScene(std::string name, SceneBuilder builder) { builders_[std::move(name)] = std::move(builder); }

bool Engine::hasScene(std::string_view name) const { return builders_.find(name) != builders_.end(); }

std::vector<std::string> Engine::sceneNames() const {
  std::vector<std::string> names;
  for (const auto& [name, builder] : builders_) names.push_back(name);
  return names;
}

Scene& Engine::currentScene() {
  if (!scene_) throw std::logic_error("no scene is loaded");
  return *scene_;
}

void Engine::removeHook(EngineHook& hook) { std::erase(hooks_, &hook); }

void Engine::reportComponentError(const Component& component, std::string_view hook, std::string_view what) {
  ++componentErrors_;
  log_.error(std::string(component.typeName()) + "." + std::string(hook) + " failed: " + std::string(what));
}

bool Engine::loadScene(std::string_view name) {
  if (!hasScene(name)) {
    log_.error("no scene named \"" + std::string(name) + "\"");
    return false;
  }
  if (inFrame_) {
    // Only the name is kept, so a second request in the same frame replaces the first. True then
    // means accepted, not yet loaded.
    pendingLoad_ = std::string(name);
  } else {
    activate(build(name));
  }
  return true;
}

std::shared_ptr<SceneLoad> Engine::loadSceneAsync(std::string_view name) {
  if (!hasScene(name)) {
    log_.error("no scene named \"" + std::string(name) + "\"");
    return nullptr;
  }
  auto load = std::make_shared<SceneLoad>();
  load->name_ = std::string(name);
  // The engine holds its own reference, so the load goes on even if the caller drops the returned
  // one.
  asyncLoads_.push_back(load);
  return load;
}

// The name must be registered, since the lookup is not checked here; both load functions test it
// first.
std::unique_ptr<Scene> Engine::build(std::string_view name) {
  auto scene = std::make_unique<Scene>(*this, std::string(name));
  for (const auto& setup : setups_) setup(*scene);
  builders_.find(name)->second(*scene);
  for (const auto& finish : finishes_) finish(*scene);
  return scene;
}

void Engine::activate(std::unique_ptr<Scene> scene) {
  scene_.reset();  // every object of the old scene goes first, so its instances clear
  scene_ = std::move(scene);
  // The load time and scene_ are set before Scene::activate, because awake() may read both through
  // the engine.
  time_.sceneLoadTicks_ = time_.scaledTicks_;
  log_.info("scene " + scene_->name() + " loaded");
  scene_->activate();
  for (EngineHook* hook : hooks_) hook->sceneActivated(*this);
}

// Real time takes the full interval and only game time is clamped: 500,000 ticks at scale 0.5 add
// 500,000 real ticks, but 333,333 * 0.5, rounded to 166,667, scaled ones.
void Engine::advanceClocks(Ticks realDelta) {
  time_.realDelta_ = realDelta;
  time_.realTicks_ += realDelta;
  const Ticks clamped = std::min(realDelta, kMaxFrameTicks);
  time_.scaledDelta_ = static_cast<Ticks>(std::llround(static_cast<double>(clamped) * time_.timeScale_));
  time_.scaledTicks_ += time_.scaledDelta_;
  ++time_.frameCount_;
}

void Engine::runPhysics(Scene& scene) {
  int steps = 0;
  while (time_.fixedTicks_ + kFixedStepTicks <= time_.scaledTicks_ && steps < kMaxStepsPerFrame) {
    // Advanced before the step runs, so code inside it sees the time at the step's end. If steps
    // are still due after the cap, the clock jumps to the last whole step: with steps of 20 ticks,
    // scaled time 1,010 gives 1,000.
    time_.fixedTicks_ += kFixedStepTicks;
    time_.inFixedStep_ = true;
    scene.runFixedUpdates();
    for (auto& system : scene.systems()) system->fixedStep(scene);
    time_.inFixedStep_ = false;
    ++steps;
  }
  // Past the cap the physics clock drops the rest rather than spiral.
  if (time_.fixedTicks_ + kFixedStepTicks <= time_.scaledTicks_)
    time_.fixedTicks_ = time_.scaledTicks_ - time_.scaledTicks_ % kFixedStepTicks;
}

void Engine::runDelayedCalls(Scene& scene) {
  // Catching per call lets the other due calls run after one fails.
  auto run = [&](Component& target, const std::string& name) {
    try {
      target.call(name);
    } catch (const std::exception& e) {
      reportComponentError(target, name, e.what());
    }
  };
  scene.scheduler().runDue(time_.scaledTicks_, run);
  scene.realtimeScheduler().runDue(time_.realTicks_, run);
}

void Engine::advanceAsyncLoads() {
  // A background load climbs in steps so a loading page can show its bar, builds its scene
  // off to the side, holds at 0.9, and switches at the end of a frame once allowed.
  for (auto& load : asyncLoads_) {
    if (load->done_) continue;
    // One branch per load and frame: 0.3, 0.6, then the build and 0.9, then the switch, so the
    // fourth pass is the earliest that can activate.
    if (load->progress_ < 0.6) {
      load->progress_ += 0.3;
    } else if (!load->staged_) {
      load->staged_ = build(load->name_);
      load->progress_ = 0.9;
    } else if (load->allowSceneActivation) {
      load->progress_ = 1.0;
      load->done_ = true;
      activate(std::move(load->staged_));
    }
  }
  std::erase_if(asyncLoads_, [](const auto& load) { return load->done_; });
}

void Engine::endOfFrame() {
  if (scene_) scene_->flushDestroyed();
  if (!pendingLoad_.empty()) {
    std::string name;
    // Emptied before the build, so a builder that throws is not tried again next frame.
    name.swap(pendingLoad_);
    asyncLoads_.clear();  // a direct load supersedes a background one
    activate(build(name));
    return;
  }
  advanceAsyncLoads();
}

void Engine::frame(Ticks realDelta) {
  inFrame_ = true;
  advanceClocks(realDelta);
  for (EngineHook* hook : hooks_) hook->beginFrame(*this);
  // With no scene loaded, the clocks, hooks and loads still run.
  if (Scene* scene = scene_.get()) {
    scene->runStarts();
    runPhysics(*scene);
    scene->runUpdates();
    runDelayedCalls(*scene);
    for (auto& system : scene->systems()) system->afterUpdate(*scene);
    scene->runLateUpdates();
  }
  for (EngineHook* hook : hooks_) hook->endFrame(*this);
  inFrame_ = false;
  endOfFrame();
}

}  // namespace rb
