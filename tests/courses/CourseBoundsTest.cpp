// Hostile course files: whatever passes the checks stays within memory, the stack and the
// physics' mesh limits, and whatever does not is a course error naming the file; a bad course
// in the courses folder never ends the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "content/CourseBuilder.h"
#include "content/course/Course.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "tests/support/TempFolder.h"

namespace rb {
namespace {

using nlohmann::json;
const std::filesystem::path kData = RB_TEST_DATA_DIR;

// A file that cannot be opened gives empty text, which then fails in json::parse when edited()
// uses it.
std::string smallCourse() {
  std::ifstream in(kData / "small_course.json");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Starts from a fresh copy of a good course each time, so the edit is the one thing wrong with the
// result.
std::string edited(const std::function<void(json&)>& edit) {
  json doc = json::parse(smallCourse());
  edit(doc);
  return doc.dump(1);
}

// The enclosing object is a level too, so nested(5000) is 5001 levels deep. The text is valid
// JSON.
std::string nested(int depth) {
  return "{\"format\": 1, \"comment\": " + std::string(static_cast<std::size_t>(depth), '[') +
         std::string(static_cast<std::size_t>(depth), ']') + "}";
}

TEST(CourseBounds, HostileFilesAreCourseErrorsThatSayWhy) {
  struct Case {
    const char* name;
    std::string text;
    const char* says;
  };
  // Each text breaks one bound and is otherwise sound, so the message shows which check refused
  // it; the padding spaces, for one, are legal JSON.
  const Case cases[] = {
      {"5,000 levels deep", nested(5000), "nested 5001 levels deep (at most 32)"},
      {"100,000 levels deep", nested(100'000), "levels deep"},
      {"a number past any type", "{\"format\":1e400}", "not a usable JSON text"},
      {"a point 1e7 away", edited([](json& d) { d["track"]["points"][2]["at"] = {0, -100, -1e7}; }),
       "track.points[2].at: expected coordinates from -1e+06 to 1e+06"},
      {"a point 1e30 away", edited([](json& d) { d["track"]["points"][2]["at"] = {1e30, 0, -3000}; }),
       "expected coordinates"},
      {"a long track of 64 lanes at the smallest step",
       edited([](json& d) {
         d["track"]["lanes"] = 64;
         d["track"]["step"] = 10;
         // The end point lies exactly on the coordinate limit, which is allowed, so the refusal
         // has to come from the size estimate: about 100,000 steps of 64 lanes.
         d["track"]["points"][2]["at"] = {0, -1000, -1e6};
       }),
       "track: the track would take about"},
      {"too many control points",
       edited([](json& d) {
         json points = json::array();
         // One point over the limit; the last is at z -400,000, within the coordinate range.
         for (int i = 0; i < 2001; ++i) points.push_back({{"at", {0, 0, -200 * i}}});
         d["track"]["points"] = points;
       }),
       "track.points: expected at most 2000 entries, got 2001"},
      {"too many objects",
       edited([](json& d) {
         // The course already has objects of its own, so 5000 more go over the limit.
         for (int i = 0; i < 5000; ++i) d["objects"].push_back({{"kind", "tree"}, {"s", 10}});
       }),
       "objects: expected at most 5000 entries"},
      {"more than a course can be", smallCourse() + std::string(5u << 20, ' '), "more than a course can be"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      parseCourse(c.text, "hostile.json");
      ADD_FAILURE() << "accepted";
    } catch (const CourseError& e) {
      // The message has to begin with the name given to parseCourse.
      const std::string message = e.what();
      EXPECT_EQ(message.rfind("hostile.json:", 0), 0u) << message;
      EXPECT_NE(message.find(c.says), std::string::npos) << message;
    } catch (const std::exception& e) {
      // An exception of another type, such as one from the JSON library, has slipped past the
      // conversion to CourseError.
      ADD_FAILURE() << "not a course error: " << e.what();
    }
  }
}

TEST(CourseBounds, TheShippedCoursesAreWellWithinTheBounds) {
  for (const char* name : {"level_00.json", "level_01.json"})
    EXPECT_NO_THROW(loadCourse(coursesDir() / name)) << name;
}

TEST(CourseBounds, ABadCourseInTheFolderLeavesItsSceneEmptyAndSaysWhy) {
  // Declared before the engine, so the folder outlives it.
  test::TempFolder folder;
  // The unnamed stream closes at the end of this statement, so the text is on disk before the
  // folder is read.
  std::ofstream(folder.path() / "level_07.json") << nested(5000);
  Engine engine;
  registerCourseScenes(engine, nullptr, folder.path());
  ASSERT_TRUE(engine.hasScene("level_07"));
  // Loading still succeeds with a bad course: the scene is registered by its file and becomes
  // current, and the reason goes to the log.
  EXPECT_TRUE(engine.loadScene("level_07"));
  EXPECT_TRUE(engine.log().anyMatches("the course level_07 is unavailable: .*level_07.json:1: nested 5001 levels deep"));
  EXPECT_EQ(engine.currentScene().name(), "level_07");
}

}  // namespace
}  // namespace rb
