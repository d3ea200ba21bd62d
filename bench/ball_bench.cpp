// A whole autoplayed race of level_01, headless: how many simulated seconds of the race pass
// in one real second (the budget asks for at least 100).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "content/SceneCatalog.h"
#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "race/ball/AutoplayRace.h"
#include "store/RecordStoreServices.h"

namespace {

void AutoplayedRaceOfLevel01(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / ("ridgeball-ball-bench-" + std::to_string(::getpid()));
  double simulated = 0.0;
  double real = 0.0;
  long long steps = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    auto engine = std::make_unique<rb::Engine>();
    auto store = std::make_unique<rb::RecordStoreServices>(*engine, dir);
    rb::installPhysics(*engine);
    rb::registerScenes(*engine);
    engine->loadScene("level_01");
    state.ResumeTiming();
    const auto begin = std::chrono::steady_clock::now();
    const rb::AutoplayResult result = rb::autoplayRace(*engine, [&engine] { engine->frame(16'667); }, 1.0f);
    real += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    simulated += engine->time().time();
    steps += result.steps;
    if (!result.finished) state.SkipWithError(("the race did not finish: " + result.outcome).c_str());
    state.PauseTiming();
    store.reset();
    engine.reset();
    state.ResumeTiming();
  }
  std::filesystem::remove_all(dir);
  state.counters["simulated_s_per_real_s"] = real > 0.0 ? simulated / real : 0.0;
  state.counters["physics_steps_per_s"] = real > 0.0 ? static_cast<double>(steps) / real : 0.0;
}

BENCHMARK(AutoplayedRaceOfLevel01)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
