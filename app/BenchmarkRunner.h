#pragma once
// ridgeball --benchmark [SCENE]: the same fixed run in a window at every graphics quality, as
// fast as the machine draws it (no 60 fps pacing), printing per quality the frames measured and
// their median, 99th percentile and worst frame time, and writing a histogram of them to the data
// folder. A race is autopiloted from its ready panel and measured from the ball's release; any
// other scene (the menu, the intro) is measured from its second second on.
#include <iosfwd>
#include <string_view>

namespace rb {

class GameApp;

inline constexpr double kDefaultBenchmarkSeconds = 20.0;  // game time measured per quality

int runBenchmark(GameApp& app, std::string_view scene, std::ostream& out);

}  // namespace rb
