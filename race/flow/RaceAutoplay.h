#pragma once
// A whole race played as a player would: the race autoplay confirms the ready panel (and the
// training tutorial's panels), waits for the release, lets the scene's autopilot steer, and ends
// with the results panel. The race time reported is the one the results panel shows.
#include <functional>
#include <string>

namespace rb {

class Engine;

struct RaceAutoplayRun {
  bool finished = false;  // crossed the finish line and the results panel came up
  std::string raceTime;   // the results panel's race time ("01:02.34"), when it came up
  std::string outcome;    // "finished", "game over", or why the race could not be played
};

// Runs frames with runFrame on the engine's current race scene, for at most timeoutSeconds of
// real time; skill is the autopilot's (0..1, 1 the best line). A caller that has seen enough
// (a benchmark) ends the run early when stopEarly returns true; the outcome is then "stopped".
RaceAutoplayRun autoplayWholeRace(Engine& engine, const std::function<void()>& runFrame, float skill = 1.0f,
                                  double timeoutSeconds = 900.0, const std::function<bool()>& stopEarly = {});

}  // namespace rb
