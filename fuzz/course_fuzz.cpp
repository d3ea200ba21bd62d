// Course files: any text is either a course within its bounds (whose track can be sampled) or
// a CourseError; nothing else escapes, nothing crashes, nothing grows without bound.
#include <cstdint>
#include <string_view>

#include "content/course/Course.h"
#include "content/course/CoursePath.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const rb::Course course = rb::parseCourse(text, "fuzz.json");
    const rb::CoursePath path(course.track);
    (void)path.length();
  } catch (const rb::CourseError&) {
  }
  return 0;
}
