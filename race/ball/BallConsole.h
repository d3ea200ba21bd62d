#pragma once
// The console verbs of the ball and its steering (press, release and tilt are the input
// service's: the race buttons take them as touches on their sprites):
//   autopilot on|off [SKILL]    the steering bot drives the ball (skill 0..1)
//   release-ball                the waiting ball starts its run (the start push, effects)
//   print ball                  position, velocity, drag, steering force, in air, broken
//   expect ball FIELD OP VALUE  one of the values print ball shows
namespace rb {

class Console;

void registerBallVerbs(Console& console, float defaultSkill);

}  // namespace rb
