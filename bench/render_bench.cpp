// Frame times of what a player runs, drawn through the offscreen GL context (on this machine:
// llvmpipe, the software renderer) at 1280x720 and each quality, with the game put together as
// the binary does (strings, sounds, the race flow): level_01 raced by the autopilot from the
// release on, the menu and the intro. Each frame is one engine frame plus the full render, waited
// for with glFinish; the run is the one `ridgeball --benchmark` measures in a window. Prints
// the median, the 99th percentile and the worst frame, and the process's CPU time a frame.
// RB_BENCH_SECONDS sets the game time measured (default 10).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "app/BenchmarkRunner.h"
#include "app/CommandLine.h"
#include "app/DataDir.h"
#include "app/GameApp.h"
#include "platform/render/FrameTimes.h"

namespace {

void SceneFrames(benchmark::State& state, const char* scene) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("ALSOFT_DRIVERS", "null", 0);
  const double seconds = std::getenv("RB_BENCH_SECONDS") ? std::atof(std::getenv("RB_BENCH_SECONDS")) : 10.0;
  const int level = static_cast<int>(state.range(0));
  const std::filesystem::path dir = rb::makeFreshDataDir();
  {
    rb::CommandLine options;
    options.headless = true;
    options.quiet = true;
    std::ostringstream log;
    rb::GameApp app(options, dir, log);
    std::string error;
    const rb::TimedFrame frame = [&](long long interval) {
      app.engine().frame(interval);
      return app.platform().drawOffscreen(error);
    };
    for (auto _ : state) {
      const rb::QualityRun run = rb::measureQuality(app, scene, level, seconds, frame);
      if (!error.empty() || !run.failed.empty()) {
        state.SkipWithError((error.empty() ? run.failed : error).c_str());
        break;
      }
      const rb::FrameTimeSummary s = rb::summarizeFrameTimes(run.millis);
      state.counters["median_ms"] = s.median;
      state.counters["p99_ms"] = s.p99;
      state.counters["worst_ms"] = s.worst;
      state.counters["cpu_ms"] = run.cpuMillisPerFrame;
      state.counters["main_thread_ms"] = run.mainThreadMillisPerFrame;
      std::printf("%s quality %d: %zu frames, median %.2f ms, p99 %.2f ms, worst %.2f ms, cpu %.2f ms a frame (main thread %.2f)\n",
                  scene, level, s.frames, s.median, s.p99, s.worst, run.cpuMillisPerFrame, run.mainThreadMillisPerFrame);
    }
  }
  std::filesystem::remove_all(dir);
}

BENCHMARK_CAPTURE(SceneFrames, level_01, "level_01")->Arg(2)->Arg(0)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(SceneFrames, menu, "start_game")->Arg(2)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(SceneFrames, intro, "intro")->Arg(2)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
