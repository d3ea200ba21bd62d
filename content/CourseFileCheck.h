#pragma once
// The courses' CourseAvailability: a course file is read and checked the first time the world
// map asks for it (the answer is kept for the run); a course that failed to build when its
// race scene loaded counts as unavailable from then on, with the builder's reason.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "race/shared/CourseAvailability.h"

namespace rb {

class CourseFileCheck : public CourseAvailability {
 public:
  void addCourse(std::string scene, std::filesystem::path file);
  std::string courseProblem(std::string_view scene) override;
  void buildFailed(std::string_view scene, std::string_view why);

 private:
  // The reason as the player reads it: the course file by its name, not its folder.
  std::string shortened(std::string_view scene, std::string why) const;

  std::map<std::string, std::filesystem::path, std::less<>> files_;
  std::map<std::string, std::string, std::less<>> problems_;  // checked courses; "" for a good one
};

}  // namespace rb
