// Frame times of a scene (RB_BENCH_SCENE, default the render demo course) at 1280x720 (RB_BENCH_WIDTH/HEIGHT change
// it), quality 2 and 0, drawn through the offscreen GL
// context (on this machine: llvmpipe, the software renderer), at each quality preset. Each frame is one engine frame
// plus the full render, waited for with glFinish. Prints the median and the 99th percentile.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "content/SceneCatalog.h"
#include "platform/core/Engine.h"
#include "platform/window/GamePlatform.h"

namespace {

void RenderDemoFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  rb::Engine engine;
  rb::GamePlatform platform(engine, std::filesystem::temp_directory_path());
  rb::registerScenes(engine);
  platform.screen().width = std::getenv("RB_BENCH_WIDTH") ? std::atoi(std::getenv("RB_BENCH_WIDTH")) : 1280;
  platform.screen().height = std::getenv("RB_BENCH_HEIGHT") ? std::atoi(std::getenv("RB_BENCH_HEIGHT")) : 720;
  platform.quality().setLevel(static_cast<int>(state.range(0)));
  const char* scene = std::getenv("RB_BENCH_SCENE") ? std::getenv("RB_BENCH_SCENE") : "render_demo";
  if (!engine.loadScene(scene)) {
    state.SkipWithError("no such scene");
    return;
  }
  std::string error;
  for (int i = 0; i < 30; ++i) {  // warm up: shaders, meshes, text textures
    engine.frame(16'667);
    if (!platform.drawOffscreen(error)) {
      state.SkipWithError(error.c_str());
      return;
    }
  }
  std::vector<double> ms;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    engine.frame(16'667);
    platform.drawOffscreen(error);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(ms.begin(), ms.end());
  const double median = ms[ms.size() / 2];
  const double p99 = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
  state.counters["median_ms"] = median;
  state.counters["p99_ms"] = p99;
  std::printf("%s %dx%d quality %d: median %.2f ms, 99th percentile %.2f ms (%zu frames)\n",
              scene, platform.screen().width, platform.screen().height, static_cast<int>(state.range(0)), median, p99,
              ms.size());
}

BENCHMARK(RenderDemoFrame)->Arg(2)->Arg(1)->Arg(0)->Iterations(300)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
