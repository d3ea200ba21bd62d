// What static batching saves: a field of 1,000 small stones in 4 materials drawn as separate
// renderers (Arg 0) and after combineStatic (Arg 1), one frame each through the offscreen GL
// context (llvmpipe here). Counters: the mesh renderers drawn (draw calls) and the frame time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <glm/gtc/matrix_transform.hpp>
#include <random>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Geometry.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/StaticBatch.h"
#include "platform/window/GamePlatform.h"

namespace {

// Lays out the scene both benchmarks use. The stones hang under one object, "Field", which the
// benchmarks look up by that name to combine them.
void buildField(rb::Scene& scene) {
  rb::GameObject& camera = scene.createObject("Camera");
  camera.transform().position = {0.0f, 600.0f, 900.0f};
  // The view line drops 600 over 1400 units of depth, so from (0, 600, 900) it meets the ground at
  // z = -500, inside the field's -1500..0.
  camera.transform().rotation = glm::quatLookAt(glm::normalize(glm::vec3(0.0f, -600.0f, -1400.0f)), glm::vec3(0, 1, 0));
  camera.addComponent<rb::Camera>();
  rb::GameObject& field = scene.createObject("Field");
  const char* textures[] = {"rock", "grass", "bark", ""};
  // A fixed seed gives the same field on each load, so the separate and combined runs draw the
  // same stones. Each stone takes its draws in the order red, x, z, size; an extra draw would
  // shift all that follow.
  std::mt19937 random(3);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  for (int k = 0; k < 1000; ++k) {
    rb::Material material;
    material.texture = textures[k % 4];
    material.color = {0.6f + 0.4f * unit(random), 0.6f, 0.6f, 1.0f};
    rb::GameObject& stone = field.createChild("Stone" + std::to_string(k));
    stone.transform().position = {-1000.0f + 2000.0f * unit(random), 0.0f, -1500.0f + 1500.0f * unit(random)};
    stone.addComponent<rb::MeshRenderer>(rb::geometry::rock(12.0f + 20.0f * unit(random), static_cast<std::uint32_t>(k % 16)), material)
        .isStatic = true;
  }
}

// Derives the draw call figure from the scene, counting renderers that are both shown and visible,
// rather than asking GL.
int drawnRenderers(rb::Scene& scene) {
  int n = 0;
  scene.forEachObject([&](rb::GameObject& object) {
    if (auto* r = object.getComponent<rb::MeshRenderer>(); r != nullptr && r->isShown() && r->isVisible()) ++n;
  });
  return n;
}

void StaticFieldFrame(benchmark::State& state) {
  // The final 0 keeps a driver already set in the environment.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  rb::Engine engine;
  rb::GamePlatform platform(engine, std::filesystem::temp_directory_path());
  platform.screen().width = 1280;
  platform.screen().height = 720;
  engine.registerScene("field", buildField);
  engine.loadScene("field");
  if (state.range(0) == 1) rb::combineStatic(*engine.currentScene().find("Field"));
  std::string error;
  // Ten untimed frames come first, so one-time setup stays out of the measurement and a context
  // that cannot draw ends the run with its error.
  for (int i = 0; i < 10; ++i) {
    engine.frame(16'667);
    if (!platform.drawOffscreen(error)) {
      state.SkipWithError(error.c_str());
      return;
    }
  }
  for (auto _ : state) {
    engine.frame(16'667);
    platform.drawOffscreen(error);
  }
  state.counters["draw_calls"] = drawnRenderers(engine.currentScene());
}

void CombineStatic(benchmark::State& state) {
  rb::Engine engine;
  engine.registerScene("field", buildField);
  for (auto _ : state) {
    // Loading is left out of the timing. The scene is loaded anew each time so that combineStatic
    // starts from separate stones.
    state.PauseTiming();
    engine.loadScene("field");
    rb::GameObject& field = *engine.currentScene().find("Field");
    state.ResumeTiming();
    benchmark::DoNotOptimize(rb::combineStatic(field).batches.size());
  }
}

// Wall time is what counts here: llvmpipe rasterizes on threads of its own, which the main
// thread's CPU time would not include.
BENCHMARK(StaticFieldFrame)->Arg(0)->Arg(1)->Iterations(60)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CombineStatic)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
