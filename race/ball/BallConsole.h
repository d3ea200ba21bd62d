#pragma once
// The console verbs of the ball and its steering:
//   press NAME / release NAME   left, right, ability, menu: a touch on that race button
//   tilt X                      the device's x acceleration, in g (tilt steering)
//   autopilot on|off [SKILL]    the steering bot drives the ball (skill 0..1)
//   release-ball                the waiting ball starts its run (the start push, effects)
//   print ball                  position, velocity, drag, steering force, in air, broken
//   expect ball FIELD OP VALUE  one of the values print ball shows
namespace rb {

class Console;
struct TiltInput;

void registerBallVerbs(Console& console, TiltInput& tilt, float defaultSkill);

}  // namespace rb
