#pragma once
// ridgeball --benchmark [SCENE]: the same fixed run in a window at every graphics quality, as
// fast as the machine draws it (no 60 fps pacing), printing per quality the frames measured and
// their median, 99th percentile and worst frame time, and writing a histogram of them to the data
// folder, and the CPU time the process spent a frame. A race is autopiloted from its ready panel and measured from the ball's release; any
// other scene (the menu, the intro) is measured from its second second on. The benchmarks under
// bench/ run the same measured run offscreen.
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace rb {

class GameApp;

inline constexpr double kDefaultBenchmarkSeconds = 20.0;  // game time measured per quality

struct QualityRun {
  std::vector<double> millis;  // the measured frames' times
  // The process's CPU time (user and system, every thread: the software rasterizer's too) over
  // the measured frames, in ms a frame. On a shared machine it varies less than wall time.
  double cpuMillisPerFrame = 0.0;
  double mainThreadMillisPerFrame = 0.0;  // of that, the game's own thread
  std::string failed;          // why the run stopped short; empty when it was measured in full
};

// Runs one frame of the game (advancing it by the fixed interval it is given) and its drawing;
// false when the window was closed.
using TimedFrame = std::function<bool(long long intervalTicks)>;

// Loads `scene` with the stored settings a player picks for `level` and measures `seconds` of
// game time of it, timing each call of `frame`.
QualityRun measureQuality(GameApp& app, std::string_view scene, int level, double seconds, const TimedFrame& frame);

int runBenchmark(GameApp& app, std::string_view scene, std::ostream& out);

}  // namespace rb
