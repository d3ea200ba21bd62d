#include "app/BenchmarkRunner.h"

#include <ctime>
#include <sys/resource.h>

#include <chrono>
#include <iomanip>
#include <iostream>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "platform/render/FrameTimes.h"
#include "race/ball/AutopilotSkill.h"
#include "race/flow/RaceAutoplay.h"
#include "race/flow/ReadyManager.h"
#include "race/flow/start_place.h"
#include "store/Records.h"
#include "store/SavingManager.h"

namespace rb {

namespace {

using Clock = std::chrono::steady_clock;

// User and system time of the whole process so far, in ms.
double processCpuMillis() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto millis = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) * 1e-3; };
  return millis(usage.ru_utime) + millis(usage.ru_stime);
}

// CPU time of the calling thread so far, in ms: the game's own thread, which also feeds a
// software rasterizer every vertex and triangle before its threads can shade a pixel.
double threadCpuMillis() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}
constexpr Ticks kFrameInterval = 16'667;     // game time per frame: the run is the same on every machine
constexpr double kWarmUpSeconds = 1.0;       // outside a race: first frames compile shaders and fill caches
constexpr double kReadyPanelLimitSeconds = 30.0;

// The stored settings a player would pick for this quality, so the scene sets itself up as it
// would for them (bloom, grading and shadows follow the settings). Each scene reads the store
// as it loads: the settings are committed, as the options page does.
void chooseQuality(GameApp& app, int level) {
  const std::string code = std::to_string(level);
  Records::setText(key::settings::quality, code);
  Records::setText(key::settings::shadows, code);
  SavingManager::saveData();
  app.platform().quality().setLevel(level);
}

// The store is read by a process's first scene; until then it takes no settings.
bool readStore(GameApp& app, std::string_view scene) {
  return SavingManager::plainRecordCount() > 0 || app.engine().loadScene(scene);
}

// The player's own graphics settings, put back in the store however the benchmark ends: a run
// that stops short (a closed window, or a terminate or interrupt signal, which the window hears
// as a close) must not leave the player with the quality it was measuring.
class PlayerSettings {
 public:
  PlayerSettings()
      : quality_(Records::getText(key::settings::quality)), shadows_(Records::getText(key::settings::shadows)) {}
  PlayerSettings(const PlayerSettings&) = delete;
  PlayerSettings& operator=(const PlayerSettings&) = delete;
  ~PlayerSettings() {
    Records::setText(key::settings::quality, quality_);
    Records::setText(key::settings::shadows, shadows_);
    SavingManager::saveData();
  }

 private:
  std::string quality_;
  std::string shadows_;
};

bool released() { return start_place::Instance() != nullptr && start_place::Instance()->released(); }

// Times frames of one run.
class FrameClock {
 public:
  FrameClock(const TimedFrame& frame, double seconds)
      : frame_(frame), frames_(static_cast<std::size_t>(seconds / toSeconds(kFrameInterval))) {}

  bool full() const { return millis_.size() >= frames_; }
  std::vector<double>& millis() { return millis_; }
  double cpuMillisPerFrame() const { return perFrame(cpuMillis_); }
  double mainThreadMillisPerFrame() const { return perFrame(mainThreadMillis_); }

  // One frame, counted when `counted`; false when the window was closed.
  bool frame(bool counted) {
    const auto start = Clock::now();
    const double cpuStart = processCpuMillis();
    const double threadStart = threadCpuMillis();
    if (!frame_(kFrameInterval)) return false;
    const std::chrono::duration<double, std::milli> spent = Clock::now() - start;
    if (counted && !full()) {
      millis_.push_back(spent.count());
      cpuMillis_ += processCpuMillis() - cpuStart;
      mainThreadMillis_ += threadCpuMillis() - threadStart;
    }
    return true;
  }

 private:
  const TimedFrame& frame_;
  std::size_t frames_;
  std::vector<double> millis_;
  double cpuMillis_ = 0.0;
  double mainThreadMillis_ = 0.0;
  double perFrame(double total) const { return millis_.empty() ? 0.0 : total / static_cast<double>(millis_.size()); }
};

// A race from its ready panel: the autopilot drives, frames count from the release on.
std::string runRace(GameApp& app, FrameClock& clock, double seconds) {
  bool open = true;
  const RaceAutoplayRun run = autoplayWholeRace(
      app.engine(), [&] { open = clock.frame(released()); }, app.autopilotSkill(), kReadyPanelLimitSeconds + seconds,
      [&] { return clock.full() || !open; });
  if (clock.full()) return {};
  if (!open) return "the window was closed";
  return run.outcome.empty() ? "the race ended early" : run.outcome;
}

std::string runScene(GameApp& app, FrameClock& clock) {
  const Ticks warmUpEnd = app.engine().time().realTicks() + toTicks(kWarmUpSeconds);
  while (!clock.full()) {
    if (!clock.frame(app.engine().time().realTicks() >= warmUpEnd)) return "the window was closed";
    if (app.engine().quitRequested()) return "the scene quit";
  }
  return {};
}

// Each line as soon as its quality is measured, also into a pipe or a file.
void print(std::ostream& out, std::string_view scene, int level, const FrameTimeSummary& s, const QualityRun& run) {
  out << std::fixed << std::setprecision(1) << "benchmark " << scene << " quality " << level << ": " << s.frames
      << " frames, median " << s.median << " ms, p99 " << s.p99 << " ms, worst " << s.worst << " ms, cpu "
      << run.cpuMillisPerFrame << " ms a frame (main thread " << run.mainThreadMillisPerFrame << ")" << std::endl;
}

}  // namespace

QualityRun measureQuality(GameApp& app, std::string_view scene, int level, double seconds, const TimedFrame& frame) {
  QualityRun run;
  if (!readStore(app, scene)) {
    run.failed = "there is no scene \"" + std::string(scene) + "\"";
    return run;
  }
  chooseQuality(app, level);
  if (!app.engine().loadScene(scene)) {
    run.failed = "there is no scene \"" + std::string(scene) + "\"";
    return run;
  }
  FrameClock clock(frame, seconds);
  run.failed = ReadyManager::Instance() != nullptr ? runRace(app, clock, seconds) : runScene(app, clock);
  run.cpuMillisPerFrame = clock.cpuMillisPerFrame();
  run.mainThreadMillisPerFrame = clock.mainThreadMillisPerFrame();
  run.millis = std::move(clock.millis());
  return run;
}

// Each quality in turn, printed as it is measured; false when one stopped short.
bool measureEveryQuality(GameApp& app, std::string_view scene, double seconds, std::ostream& out,
                         std::vector<FrameTimeRun>& runs) {
  const PlayerSettings playerSettings;
  GamePlatform& platform = app.platform();
  const TimedFrame windowFrame = [&](Ticks interval) {
    if (!platform.pumpEvents()) return false;
    app.engine().frame(interval);
    return true;
  };
  for (int level = 0; level < GraphicsQuality::kLevels; ++level) {
    QualityRun run = measureQuality(app, scene, level, seconds, windowFrame);
    if (!run.failed.empty()) {
      std::cerr << "ridgeball: the benchmark of " << scene << " at quality " << level << " stopped: " << run.failed << '\n';
      return false;
    }
    print(out, scene, level, summarizeFrameTimes(run.millis), run);
    runs.push_back({"quality " + std::to_string(level), std::move(run.millis)});
  }
  return true;
}

int runBenchmark(GameApp& app, std::string_view scene, std::ostream& out) {
  if (!app.engine().hasScene(scene)) {
    std::cerr << "ridgeball: there is no scene \"" << scene << "\" to benchmark\n";
    return 2;
  }
  GamePlatform& platform = app.platform();
  WindowOptions window;
  window.width = platform.screen().width;
  window.height = platform.screen().height;
  std::string error;
  if (!platform.openWindow(window, error)) {
    std::cerr << "ridgeball: the benchmark needs a window (" << error << ")\n";
    return 1;
  }
  const double seconds = app.options().seconds.value_or(kDefaultBenchmarkSeconds);
  readStore(app, scene);
  std::vector<FrameTimeRun> runs;
  if (!measureEveryQuality(app, scene, seconds, out, runs)) return 1;
  const std::filesystem::path picture = app.dataDir() / ("benchmark-" + std::string(scene) + ".png");
  if (!writePng(frameTimeHistogram(runs), picture.string(), error)) {
    std::cerr << "ridgeball: the frame-time histogram could not be written: " << error << '\n';
    return 1;
  }
  out << "histogram " << picture.string() << '\n';
  return app.engine().componentErrors() > 0 ? 1 : 0;
}

}  // namespace rb
