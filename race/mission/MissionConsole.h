#pragma once
// The console's view of the special mission:
//   print mission                    the course's mission: kind, goal, laser ranges, whether it
//                                    is on, its objects and what became of them
//   expect mission NAME OP VALUE     kind (bomb, teleport, collect, reactive, laserBoom; "none"
//                                    without a mission), goal, active (1 in a mission race),
//                                    count (pickups taken so far), and per object by its name:
//                                    NAME.active, NAME.exploded (bombs, laser mines), NAME.armed
//                                    and NAME.radius (laser mines), NAME.used (energy pickups),
//                                    NAME.uses (teleport gates)
namespace rb {

class Console;

void registerMissionVerbs(Console& console);

}  // namespace rb
