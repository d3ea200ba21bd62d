#pragma once
// Console verbs of the race screens (tap and expect text are the platform's):
//   expect textid PATH OP ID      the strings-file id behind a localized UI text
//   expect race STATE             ready | released | over | leaving | waiting
//   print texts                   every UI text of the scene's shown pages
//   autostart on|off              the race autoplay plays the race start (RaceAutoStart)
//   autoplay-start                autostart on, then wait for the release
#include <string>

namespace rb {

class Console;
class Engine;

void registerRaceVerbs(Console& console);

// Switches the race autoplay on and runs frames until the ball is released (RaceAutoStart taps
// the panels). Returns false (with the reason) when no release came within the time-out.
bool playRaceStart(Console& console, std::string& why, double timeoutSeconds = 120.0);

}  // namespace rb
