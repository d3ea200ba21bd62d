#pragma once
// The special mission's side of a course: the behaviour of the placed kinds "spec_bomb",
// "spec_teleport", "spec_energy_pickup" and "spec_laserBoom" (race/mission), and the course's
// SpecialMission, made from the file's "mission" block, holding the mission's objects and the
// ordinary power-ups they replace in a mission race.
//
// A gate's target is a child "target" at its "to" point; a laser mine's explosion zone is a
// child "boom", a trigger sphere of radius "blast" (default 120); a mine with "second": true
// draws its arming radius from the mission's second range.
namespace rb {

struct CourseHooks;
class Scene;

void addMissionKinds(CourseHooks& hooks);
// Once the course is built: its SpecialMission (none for a course without a mission); the
// mission's objects are off until the mission race starts.
void addSpecialMission(Scene& scene);

}  // namespace rb
