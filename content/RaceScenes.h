#pragma once
// Race scenes "level_00" to "level_19" for the courses that have no course builder yet: the
// race screen and flow without a course. Registers only names nobody registered before.
namespace rb {

class Engine;

void registerRaceScenesWithoutCourse(Engine& engine);

}  // namespace rb
