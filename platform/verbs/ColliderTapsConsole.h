#pragma once
namespace rb {

class Console;

// Registers the console verb "tap-object PATH": taps a 3D object at the point of the screen
// where the camera sees it, through the same path as a player's touch (so a hidden, covered or
// blocked object fails); and the expectations "anim PATH OP STATE|on|off" (an object's animation state machine) and
// "button PATH usable|unusable".
void registerColliderTapVerbs(Console& console);

}  // namespace rb
