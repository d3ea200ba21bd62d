// Physics steps per second of a ball rolling down level_01 (a plain sphere body, released at
// the start with a push), and the time to build the race scene.
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "content/CourseBuilder.h"
#include "content/course/CourseScene.h"
#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace {

using namespace rb;

void releaseBall(Scene& scene) {
  GameObject* ball = scene.find("ball");
  Rigidbody* found = ball ? ball->getComponent<Rigidbody>() : nullptr;
  if (found == nullptr) throw std::runtime_error("level_01 has no ball body");
  Rigidbody& body = *found;
  body.setKinematic(false);
  body.drag = 0.08f;
  const CourseScene& course = *CourseScene::of(scene);
  body.setVelocity(course.path().at(course.startDistance()).forward * 500.0f);
}

// Engine frames of one fixed step each: the components' fixedUpdate pass, the Bullet step and
// the event dispatch, as in the game.
void BM_Level01Steps(benchmark::State& state) {
  Engine engine;
  installPhysics(engine);
  registerCourseScenes(engine, nullptr);
  engine.loadScene("level_01");
  releaseBall(engine.currentScene());
  long long steps = 0;
  for (auto _ : state) {
    engine.frame(kFixedStepTicks);
    ++steps;
    if (steps % 2500 == 0) {  // 50 s of rolling: start again from the gate
      state.PauseTiming();
      engine.loadScene("level_01");
      releaseBall(engine.currentScene());
      state.ResumeTiming();
    }
  }
  state.counters["steps_per_second"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
  state.counters["realtime_factor"] =
      benchmark::Counter(static_cast<double>(steps) * Time::kFixedDeltaTime, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Level01Steps)->Unit(benchmark::kMicrosecond);

void BM_BuildLevel01(benchmark::State& state) {
  Engine engine;
  installPhysics(engine);
  registerCourseScenes(engine, nullptr);
  for (auto _ : state) {
    engine.loadScene("level_01");
    engine.frame(kFixedStepTicks);  // the first step builds the Bullet objects
  }
}
BENCHMARK(BM_BuildLevel01)->Unit(benchmark::kMillisecond);

}  // namespace
