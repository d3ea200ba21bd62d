#pragma once
// The course of a race scene, on its "course" root object: the parsed file and the sampled
// path. The autopilot and course behaviours read the path from here.
#include <memory>

#include "content/course/Course.h"
#include "content/course/CoursePath.h"
#include "platform/core/Component.h"

namespace rb {

class CourseScene : public Component {
  RB_COMPONENT(CourseScene)

 public:
  explicit CourseScene(Course course);

  const Course& course() const { return course_; }
  const CoursePath& path() const { return path_; }
  float startDistance() const { return start_; }   // along the track, of the start gate
  float finishDistance() const { return finish_; } // of the finish line

  // The scene's course, or nullptr in a scene that is not a race.
  static CourseScene* of(const Scene& scene);

 private:
  Course course_;
  CoursePath path_;
  float start_ = 0.0f;
  float finish_ = 0.0f;
};

// Sky, fog, ambient and sun of a course, for the renderer (on the "environment" object).
class CourseEnvironment : public Component {
  RB_COMPONENT(CourseEnvironment)

 public:
  explicit CourseEnvironment(CourseLook courseLook) : look(std::move(courseLook)) {}
  CourseLook look;
};

// What a placed object was made from (on every placed object), for the kind's behaviour.
class CoursePlaced : public Component {
  RB_COMPONENT(CoursePlaced)

 public:
  explicit CoursePlaced(PlacedObject placedObject) : placed(std::move(placedObject)) {}
  PlacedObject placed;
};

}  // namespace rb
