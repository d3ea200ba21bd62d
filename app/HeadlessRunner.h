#pragma once
// Runs the game without a window: a fixed frame interval, as fast as the CPU allows, driven by
// a console script or for a number of seconds. Deterministic: the same input, the same output.
#include <iosfwd>

namespace rb {

class GameApp;

// Returns the process exit status.
int runHeadless(GameApp& app, std::ostream& out);

}  // namespace rb
