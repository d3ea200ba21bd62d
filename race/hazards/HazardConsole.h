#pragma once
// The hazards' console: "expect hazard PATH:FIELD OP VALUE" reads a hazard's state on the
// object at PATH ("-:racetime" is the race time), "print hazards" lists every hazard with its
// state. The fields, by component: every zone "zone" (1 on, 0 off); danger_tricks "used";
// level_05_rocks and level_06_rocks "count" (the rock number in play), level_05_rocks
// "previous"; level_08_rock_trigger "count"; level_08_rock_fall "falling", "broken";
// enemyRed "running", "exploded", "blast" (the blast sphere on); enemyRedCol "run";
// level_19_opendoor "counted" (-1 before the ball came), "lit" (slots lit); level_19_openblock
// "active"; rigidbody_flow "kinematic"; a game-over zone "ball" (the ball's centre is inside).
namespace rb {

class Console;

void registerHazardVerbs(Console& console);

}  // namespace rb
