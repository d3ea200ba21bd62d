#pragma once
// The course's hazards and scripted events: the behaviour (race/hazards) and the looks of the
// placed kinds "trick_zone", "speed_trap", "slowmo_zone", "break_point", "grass" (with
// "describe"), "stop_zone", "show_switch", "hide_switch", "loose_body", "mine", "artifact_door"
// and "open_block"; the rock kinds are in RockSets.h. The fields each kind reads are described
// in data/courses/README.md.
namespace rb {

struct CourseHooks;

void addHazardKinds(CourseHooks& hooks);

}  // namespace rb
