// A whole autoplayed race of level_01, headless, as `ridgeball --headless --scene level_01
// --autoplay` runs it: the game put together as the binary does (visibility, audio, the race flow
// from the ready panel to the results), start-up included. Reports how many seconds of game time
// pass in one real second (the budget asks for at least 200).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "app/CommandLine.h"
#include "app/DataDir.h"
#include "app/GameApp.h"
#include "race/flow/RaceAutoplay.h"

namespace {

void AutoplayedRaceOfLevel01(benchmark::State& state) {
  setenv("ALSOFT_DRIVERS", "null", 0);
  double simulated = 0.0;
  double real = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::filesystem::path dir = rb::makeFreshDataDir();
    rb::CommandLine options;
    options.headless = true;
    options.quiet = true;
    options.extra = {"--autoplay"};
    std::ostringstream log;
    state.ResumeTiming();
    const auto begin = std::chrono::steady_clock::now();
    {
      rb::GameApp app(options, dir, log);
      app.console().setFrameInterval(rb::toTicks(options.frameInterval));
      app.engine().loadScene("level_01");
      const rb::RaceAutoplayRun run =
          rb::autoplayWholeRace(app.engine(), [&app] { app.console().runFrame(); }, app.autopilotSkill());
      real += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
      simulated += app.engine().time().realtimeSinceStartup();
      if (!run.finished) state.SkipWithError(("the race did not finish: " + run.outcome).c_str());
    }
    state.PauseTiming();
    std::filesystem::remove_all(dir);
    state.ResumeTiming();
  }
  state.counters["game_s_per_real_s"] = real > 0.0 ? simulated / real : 0.0;
}

BENCHMARK(AutoplayedRaceOfLevel01)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
