// The game's resident memory while a player runs it: the game put together as the binary does,
// drawn through the offscreen GL context (on this machine llvmpipe, whose own code and buffers
// count too) at 1280x720 and quality 2, for level_01 raced by the autopilot and for the menu.
// Reports the peak resident set of each run (the process's high-water mark is reset before it
// starts) and what is still resident at its end, in MB, against the budget of under 150 MB.
// A benchmark, not a test: it says where the figure stands and never fails on it.
// RB_BENCH_SECONDS sets the game time measured (default 10).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/BenchmarkRunner.h"
#include "app/CommandLine.h"
#include "app/DataDir.h"
#include "app/GameApp.h"

namespace {

constexpr double kBudgetMegabytes = 150.0;

// A line of /proc/self/status ("VmHWM", "VmRSS") in MB; 0 when it cannot be read.
double statusMegabytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field + ":", 0) != 0) continue;
    std::istringstream in(line.substr(field.size() + 1));
    double kilobytes = 0.0;
    in >> kilobytes;
    return kilobytes / 1024.0;
  }
  return 0.0;
}

// Writing 5 to clear_refs sets the peak resident set back to what is resident now.
void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

void ResidentMemory(benchmark::State& state, const char* scene) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("ALSOFT_DRIVERS", "null", 0);
  const double seconds = std::getenv("RB_BENCH_SECONDS") ? std::atof(std::getenv("RB_BENCH_SECONDS")) : 10.0;
  const std::filesystem::path dir = rb::makeFreshDataDir();
  for (auto _ : state) {
    resetPeak();
    rb::CommandLine options;
    options.headless = true;
    options.quiet = true;
    std::ostringstream log;
    rb::GameApp app(options, dir, log);
    app.platform().screen().width = 1280;
    app.platform().screen().height = 720;
    std::string error;
    const rb::TimedFrame frame = [&](long long interval) {
      app.engine().frame(interval);
      return app.platform().drawOffscreen(error);
    };
    const rb::QualityRun run = rb::measureQuality(app, scene, 2, seconds, frame);
    if (!error.empty() || !run.failed.empty()) {
      state.SkipWithError((error.empty() ? run.failed : error).c_str());
      break;
    }
    const double resident = statusMegabytes("VmRSS");
    // The kernel brings the high-water mark up to date lazily: it can trail the current figure.
    const double peak = std::max(statusMegabytes("VmHWM"), resident);
    state.counters["peak_rss_mb"] = peak;
    state.counters["end_rss_mb"] = resident;
    state.counters["budget_mb"] = kBudgetMegabytes;
    std::printf("%s quality 2: peak resident %.1f MB (%s the %.0f MB budget by %.1f MB), %.1f MB at the end\n", scene, peak,
                peak < kBudgetMegabytes ? "under" : "over", kBudgetMegabytes, std::abs(kBudgetMegabytes - peak), resident);
  }
  std::filesystem::remove_all(dir);
}

BENCHMARK_CAPTURE(ResidentMemory, level_01, "level_01")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(ResidentMemory, menu, "start_game")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
