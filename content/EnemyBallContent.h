#pragma once
// The enemy ball of a course with an enemy path: a rival ball (violet, with a glowing shell, a
// trail of sparks, dust and flight trails, its own positioned sounds and its hint) carrying the
// tag "Enemy" on a trigger sphere with a kinematic body, so the finish line and the pick-ups
// notice it while it pushes nothing; it follows the path's points in an enemy race and is not
// on the course in other races.
namespace rb {

class Scene;

void addEnemyBall(Scene& scene);

}  // namespace rb
