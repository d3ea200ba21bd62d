#pragma once
// Console verbs of the enemy ball's looks and sounds:
//   print enemy                  what expect enemy can check
//   expect enemy FIELD OP VALUE  one of those values: alpha and alpha2 (body and second
//                                layer), grounded, trail (first trail's width, a fraction of
//                                its authored width), dust, trail-spr, protection, jump, speed,
//                                gold, star, water (1 while that effect emits), sound-NAME and
//                                volume-NAME for speed, protected, jump, star, water, go
//                                ("playing", "paused", "stopped"), sound-gold (any variant
//                                playing), sounds-positioned (1 when every source is heard
//                                from the rival), help-active, help-alpha, help-backing
//   enemy-place PATH [DX DY DZ] | X Y Z   put the enemy ball on an object (by path; offset
//                                by DX DY DZ) or on a world point
namespace rb {

class Console;

void registerEnemyVerbs(Console& console);

}  // namespace rb
