/*
 * Tells whether a scene's course file can be played, as a reason or an empty string. Scenes are
 * registered with their files first; the first question about one loads its file and stores the
 * result. A build failure replaces that stored result, so later questions get the newer reason.
 */
#include "content/CourseFileCheck.h"

#include <exception>

#include "content/course/Course.h"

namespace rb {

// A scene already checked keeps its stored answer even when its file is replaced here.
void CourseFileCheck::addCourse(std::string scene, std::filesystem::path file) {
  files_.insert_or_assign(std::move(scene), std::move(file));
}

std::string CourseFileCheck::courseProblem(std::string_view scene) {
  if (const auto known = problems_.find(scene); known != problems_.end()) return known->second;
  const auto file = files_.find(scene);
  if (file == files_.end()) return {};  // not a course of a file
  std::string problem;
  try {
    (void)loadCourse(file->second);
  } catch (const std::exception& e) {
    problem = shortened(scene, e.what());
  }
  problems_.emplace(std::string(scene), problem);
  return problem;
}

void CourseFileCheck::buildFailed(std::string_view scene, std::string_view why) {
  problems_.insert_or_assign(std::string(scene), shortened(scene, std::string(why)));
}

std::string CourseFileCheck::shortened(std::string_view scene, std::string why) const {
  const auto file = files_.find(scene);
  if (file == files_.end()) return why;
  const std::string full = file->second.string();
  // "/a/b/c.json: bad" becomes "c.json: bad"; a reason that starts otherwise stays whole.
  if (why.starts_with(full)) why.replace(0, full.size(), file->second.filename().string());
  return why;
}

}  // namespace rb
