#pragma once
// Whether a race scene's course can be raced: "" when it can, else why not (the course file
// and what is wrong in it). An engine service the content provides; the world map asks it
// before it offers a level, so a bad course file is shown as unavailable, never raced empty.
#include <string>
#include <string_view>

namespace rb {

class CourseAvailability {
 public:
  virtual ~CourseAvailability() = default;
  virtual std::string courseProblem(std::string_view scene) = 0;
};

}  // namespace rb
