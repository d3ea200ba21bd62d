#pragma once
// The race scenes "level_00" to "level_19": every one starts with the record store and ends
// with the race screen and flow (after the course builder, when the level has a course file).
// Levels without a course file yet get a scene with the race screen alone.
namespace rb {

class Engine;

// Call after the course scenes are registered.
void installRaceScenes(Engine& engine);

}  // namespace rb
