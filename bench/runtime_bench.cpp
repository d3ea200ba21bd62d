// The engine runtime's own cost: a frame of a scene with many components, and a delayed call.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"

namespace rb {
namespace {

class Spinner : public Component {
  RB_COMPONENT(Spinner)

 public:
  Spinner() {
    bind("tick", [this] { ++ticks; });
  }
  void update() override { gameObject().transform().position.x += 0.001f; }
  void fixedUpdate() override { ++steps; }
  long ticks = 0;
  long steps = 0;
};

void buildScene(Scene& scene, int objects) {
  for (int i = 0; i < objects; ++i) {
    GameObject& parent = scene.createObject("o" + std::to_string(i));
    parent.addComponent<Spinner>();
    parent.createChild("child").addComponent<Spinner>();
  }
}

// One 1/60 s frame of a scene of N objects with two components each (updates, physics steps).
void BM_Frame(benchmark::State& state) {
  Engine engine;
  const int objects = static_cast<int>(state.range(0));
  engine.registerScene("bench", [objects](Scene& s) { buildScene(s, objects); });
  engine.loadScene("bench");
  for (auto _ : state) engine.frame(16'667);
  state.SetItemsProcessed(state.iterations());
  state.counters["components"] = objects * 2.0;
}
BENCHMARK(BM_Frame)->Arg(10)->Arg(100)->Arg(1000);

// Scheduling and running one delayed call, with N others pending.
void BM_DelayedCall(benchmark::State& state) {
  Engine engine;
  engine.registerScene("bench", [](Scene& s) { s.createObject("o").addComponent<Spinner>(); });
  engine.loadScene("bench");
  auto& spinner = *engine.currentScene().roots().front()->getComponent<Spinner>();
  for (int i = 0; i < state.range(0); ++i) spinner.invoke("tick", 1e6);
  for (auto _ : state) {
    spinner.invoke("tick", 0.0);
    engine.frame(16'667);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DelayedCall)->Arg(0)->Arg(100)->Arg(1000);

}  // namespace
}  // namespace rb
