#pragma once
// Runs the game in a window: real time, vsync and a 60 fps cap, the game held while the window
// is out of focus. A --script runs in the window too, frame by frame at the console's fixed
// interval, so the player can watch it. Falls back to the headless runner without a display.
#include <iosfwd>

namespace rb {

class GameApp;

// Returns the process exit status.
int runWindowed(GameApp& app, std::ostream& out);

}  // namespace rb
