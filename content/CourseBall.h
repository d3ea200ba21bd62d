#pragma once
// Puts the ball controller, the race buttons and the course line the autopilot steers by on a
// race scene built from a course file (the course builder's ball hook).
namespace rb {

class CourseScene;
class GameObject;

void attachBallToCourse(GameObject& ball, CourseScene& course);

}  // namespace rb
