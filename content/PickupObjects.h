#pragma once
// The ball's side of the course's pickups: the behaviour of the placed kinds "gold", "star",
// "powerup", "magnet_zone", "artifact" and "crystal" (race/ball's gold_pickup, item_star,
// item_speed / item_jump / item_protected, getItemMove, item_artifact, item_crystal).
//
// Magnets: a coin, star, artifact or crystal with "magnet": R gets a child "magnet", a trigger
// sphere of radius R that draws it to the ball (defaults: coins 60, stars 80, the artifact 100,
// crystals none; 0 for none). A power-up is drawn by the course's magnet_zone of its power
// that lies before it (the nearest one within 1500 units), and its "highlight" beam sinks away.
namespace rb {

struct CourseHooks;

void addPickupKinds(CourseHooks& hooks);

}  // namespace rb
