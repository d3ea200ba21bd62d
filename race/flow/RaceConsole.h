#pragma once
// Console verbs of the race screens:
//   tap PATH                      tap a UI button as a player would: it must be visible (its
//                                 panel not transparent) and usable, else the line fails
//   expect text PATH OP "TEXT"    the text a UI text shows (PATH or its "Label" child)
//   expect textid PATH OP ID      the strings-file id behind a localized UI text
//   expect race STATE             ready | released | over | leaving | waiting
//   print texts                   every UI text of the scene's shown pages
//   autoplay-start                confirm the start as a player would and wait for the release
#include <string>

namespace rb {

class Console;
class Engine;

void registerRaceVerbs(Console& console);

// Plays the race start like a player: taps the ready panel's start button once it is up, and in
// the training tutorial the description panel's button whenever it comes up, until the ball is
// released. Returns false (with the reason) when no release came within the time-out.
bool playRaceStart(Console& console, std::string& why, double timeoutSeconds = 120.0);

}  // namespace rb
