#pragma once
// A whole race driven by the autopilot: the ball waits at the start until its stored
// parameters are set, is released, and rolls under the bot's steering until it crosses the
// finish line, breaks, falls off or runs out of time. Deterministic: the same scene, skill and
// frame interval give the same time.
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

namespace rb {

class Engine;

struct AutoplayResult {
  bool finished = false;
  double seconds = 0.0;  // release to finish line (or to the end of the run)
  long long steps = 0;   // physics steps since the release
  std::string outcome;   // "finished", "broken", "fell off", "timed out", or why it could not start
};

// Runs frames with runFrame on the engine's current race scene.
AutoplayResult autoplayRace(Engine& engine, const std::function<void()>& runFrame, float skill,
                            double timeoutSeconds = 600.0);

// The line an autoplay run prints.
std::string describe(const AutoplayResult& result, const std::string& sceneName, float skill);

}  // namespace rb
