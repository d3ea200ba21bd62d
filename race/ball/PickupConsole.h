#pragma once
// The console's view of the pickups and the power-up effects on the ball:
//   ball-to PATH [DX DY DZ]          the ball is moved onto an object, or that far from it
//                                    (teleported, velocity kept)
//   print pickups                    what this race's pickups hold: taken and left, by kind
//   print effects                    activity and ability of speed, jump and protection, and the
//                                    protection radius
//   expect effect NAME OP VALUE      one of those: speed.activity, speed.ability, jump.activity,
//                                    jump.ability, protection.activity, protection.ability
//                                    (1 or 0), protection.radius (units), protection.smashed
//                                    (obstacles the sphere broke), protection.passing (1 while
//                                    the ball passes breakable obstacles)
//   expect pickups KIND OP N         pickups of a kind taken by the player so far (gold, star,
//                                    speed, jump, protection, artifact, crystal)
#include <string>

namespace rb {

class Console;
class Scene;

void registerPickupVerbs(Console& console);

// What the player took of this race's pickups: "gold 57/129, stars 1/3, power-ups 2/3 (speed
// 1/1, jump 0/1, protection 1/1), artifact 0/1" (crystals when the course has any).
std::string describePickups(const Scene& scene);

}  // namespace rb
