// Course files: bad files name the file, the line and what was expected; good ones keep
// every field, including those only later behaviour reads.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/course/Course.h"

namespace rb {
namespace {

const std::filesystem::path kData = RB_TEST_DATA_DIR;

// Each bad file has to be refused with a message of the form path:line: reason, so that an editor
// of courses can go straight to the fault.
TEST(CourseFile, BadFilesNameFileLineAndWhatWasExpected) {
  struct Case {
    const char* file;
    int line;
    const char* says;
  };
  // The line numbers belong to the files in the data folder: adding or removing a line above the
  // fault there means changing the number here.
  const Case cases[] = {
      {"unknown_kind.json", 12, "objects[1].kind: unknown kind \"treee\" (expected one of: start_gate, finish_line"},
      {"bad_width.json", 5, "track.width: expected a number from 50 to 10000, got \"wide\""},
      {"broken_json.json", 7, "not valid JSON"},
      {"uphill.json", 8, "track.points[2].at: expected the track to run along -z"},
      {"stop_zone_topic.json", 13, "objects[1].topic: expected one of \"grass\", \"gold\", \"speed\", \"artifact\", got \"snow\""},
      {"two_finishes.json", 10, "expected exactly one finish_line, found 2"},
  };
  for (const Case& c : cases) {
    // The whole path is kept, since the message repeats the path that loadCourse was given, not
    // just the file name.
    const std::string path = (kData / c.file).string();
    try {
      loadCourse(path);
      ADD_FAILURE() << c.file << " was accepted";
    } catch (const CourseError& e) {
      const std::string message = e.what();
      EXPECT_EQ(message.rfind(path + ":" + std::to_string(c.line) + ": ", 0), 0u) << message;
      EXPECT_NE(message.find(c.says), std::string::npos) << message;
    }
  }
}

TEST(CourseFile, MissingFileIsAnErrorNamingIt) {
  EXPECT_THROW(
      {
        try {
          loadCourse(kData / "no_such_course.json");
        } catch (const CourseError& e) {
          EXPECT_NE(std::string(e.what()).find("no_such_course.json: cannot open"), std::string::npos);
          // Thrown again so that EXPECT_THROW sees it; swallowed here, the test would fail for
          // want of an exception.
          throw;
        }
      },
      CourseError);
}

// The indexes below follow the order of the objects in the file, so small_course.json cannot be
// reordered without changing them.
TEST(CourseFile, GoodFileKeepsTrackFeaturesAndUnknownParameters) {
  const Course course = loadCourse(kData / "small_course.json");
  EXPECT_EQ(course.name, "level_98");
  ASSERT_EQ(course.track.points.size(), 3u);
  EXPECT_EQ(course.track.points[2].walls, Walls::Left);
  EXPECT_EQ(course.track.points[1].walls, Walls::Both);
  EXPECT_FLOAT_EQ(course.track.points[2].width, 600.0f) << "width carries over from the track";
  ASSERT_EQ(course.track.ramps.size(), 1u);
  EXPECT_FLOAT_EQ(course.track.ramps[0].height, 80.0f);
  ASSERT_EQ(course.track.gaps.size(), 1u);
  ASSERT_EQ(course.objects.size(), 4u);
  const PlacedObject& pond = course.objects[1];
  EXPECT_EQ(pond.id, "pond");
  // Size is optional, so it has to be asserted before it is dereferenced below.
  ASSERT_TRUE(pond.size);
  EXPECT_EQ(*pond.size, glm::vec3(600, 60, 400));
  const PlacedObject& gold = course.objects[3];
  EXPECT_EQ(gold.params.at("future_field").at("value"), 3) << "later behaviour reads its own fields";
  // An object remembers the line it was read from; this number moves if lines are added above it
  // in the data file.
  EXPECT_EQ(gold.line, 21);
}

// The hash depends on the text and not on the source name: the same text read as "a" and as "b"
// gives one hash.
TEST(CourseFile, ContentHashTellsVersionsApart) {
  const std::string text = R"({"format": 1, "name": "level_98",
    "track": {"points": [{"at": [0, 0, 0]}, {"at": [0, -300, -3000]}]},
    "objects": [{"kind": "start_gate", "s": 100}, {"kind": "finish_line", "s": 2500}]})";
  std::string moved = text;
  // The new number has as many digits as the old, so the two texts differ in content but not in
  // length.
  moved.replace(moved.find("2500"), 4, "2600");
  EXPECT_EQ(parseCourse(text, "a").contentHash, parseCourse(text, "b").contentHash);
  EXPECT_NE(parseCourse(text, "a").contentHash, parseCourse(moved, "a").contentHash);
}

}  // namespace
}  // namespace rb

namespace rb {
namespace {

// The given objects follow a comma, so they must not be empty or the JSON is broken. They start at
// index 2, after the gate and the finish line.
std::string courseWith(const std::string& objects) {
  return R"({"format": 1, "name": "level_97", "track": {"points": [{"at": [0, 0, 0]}, {"at": [0, -400, -4000]}]},
    "objects": [{"kind": "start_gate", "s": 200}, {"kind": "finish_line", "s": 3500}, )" + objects + "]}";
}

// A run is replaced by single gold objects at the place where it stood. Coins are spaced evenly in
// x from "x" to "toX", here 400 over 4 steps, so 100 each; "bulge" instead pushes the middle of
// the run sideways and leaves both ends at "x".
TEST(CourseFile, AGoldRunIsReadAsItsCoinsInALineOrAnArc) {
  const Course course = parseCourse(
      courseWith(R"({"kind": "gold_run", "s": 1000, "count": 5, "every": 100, "x": -200, "toX": 200},
                    {"kind": "star", "s": 1800},
                    {"kind": "gold_run", "s": 2000, "count": 3, "every": 150, "x": 0, "bulge": 300, "y": 40, "magnet": 0})"),
      "runs.json");
  std::vector<const PlacedObject*> coins;
  for (const PlacedObject& o : course.objects)
    if (o.kind == "gold") coins.push_back(&o);
  // Asserted, not just expected, because the loops below index all 8 coins, 5 from the line and 3
  // from the arc.
  ASSERT_EQ(coins.size(), 8u);
  const float lineX[] = {-200, -100, 0, 100, 200};
  for (int i = 0; i < 5; ++i) {
    EXPECT_FLOAT_EQ(coins[i]->s, 1000.0f + 100.0f * static_cast<float>(i));
    EXPECT_FLOAT_EQ(coins[i]->x, lineX[i]);
    // The first run gives no "y", so its coins get the default height; the second run's 40
    // replaces it.
    EXPECT_FLOAT_EQ(coins[i]->y, 12.0f);
    EXPECT_FALSE(coins[i]->params.contains("magnet"));
  }
  const float arcX[] = {0, 300, 0};
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(coins[5 + i]->s, 2000.0f + 150.0f * static_cast<float>(i));
    EXPECT_FLOAT_EQ(coins[5 + i]->x, arcX[i]);
    EXPECT_FLOAT_EQ(coins[5 + i]->y, 40.0f);
    // The fallback of -1 tells a lost field from the 0 that the run passes on to its coins.
    EXPECT_EQ(coins[5 + i]->params.value("magnet", -1), 0);
  }
  // In file order: the first run's coins come before the star, the second run's after it.
  EXPECT_EQ(course.objects[7].kind, "star");
}

// Unlike a single gold object, which keeps fields it does not know, a run refuses them: "power" is
// an error here.
TEST(CourseFile, AGoldRunNeedsItsCountAndKnowsOnlyItsFields) {
  const struct {
    const char* objects;
    const char* says;
  } cases[] = {
      {R"({"kind": "gold_run", "s": 1000})", "a gold_run needs \"count\""},
      {R"({"kind": "gold_run", "count": 3})", "a gold_run needs \"s\""},
      {R"({"kind": "gold_run", "s": 1000, "count": 3, "power": "speed"})", "power"},
  };
  for (const auto& c : cases) {
    try {
      parseCourse(courseWith(c.objects), "runs.json");
      ADD_FAILURE() << c.objects << " was accepted";
    } catch (const CourseError& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
}

// A course with a mission block (empty: none) and these objects.
std::string missionCourse(const std::string& mission, const std::string& objects) {
  // An empty mission leaves the whole key out, comma included, which is how a course without a
  // mission is written.
  return R"({"format": 1, "name": "level_97", "track": {"points": [{"at": [0, 0, 0]}, {"at": [0, -400, -4000]}]},)" +
         (mission.empty() ? std::string() : "\"mission\": " + mission + ",") +
         R"("objects": [{"kind": "start_gate", "s": 200}, {"kind": "finish_line", "s": 3500}, )" + objects + "]}";
}

TEST(CourseFile, TheMissionBlockHoldsKindGoalAndLaserRanges) {
  // The kind is stored as its index in missionKindNames, so laserBoom reads as 4. The block gives
  // no goal and gets 100. A range with equal ends, as in [20, 20], is accepted.
  const Course course = parseCourse(
      missionCourse(R"({"kind": "laserBoom", "laser": [20, 20], "laser2": [300, 450]})", R"({"kind": "star", "s": 1800})"),
      "mission.json");
  ASSERT_TRUE(course.mission);
  EXPECT_EQ(course.mission->kind, 4);
  EXPECT_EQ(course.mission->goal, 100);
  EXPECT_FLOAT_EQ(course.mission->laserMin, 20.0f);
  EXPECT_FLOAT_EQ(course.mission->laserMax, 20.0f);
  EXPECT_FLOAT_EQ(course.mission->laserMin2, 300.0f);
  EXPECT_FLOAT_EQ(course.mission->laserMax2, 450.0f);
  EXPECT_FALSE(parseCourse(missionCourse("", R"({"kind": "star", "s": 1800})"), "plain.json").mission);
  const auto kinds = missionKindNames();
  // Every name has to read back as its own index, which ties the parser to the order of the list.
  for (std::size_t k = 0; k < kinds.size(); ++k)
    EXPECT_EQ(parseCourse(missionCourse(R"({"kind": ")" + kinds[k] + R"("})", "{\"kind\": \"star\", \"s\": 1800}"), "k.json")
                  .mission->kind,
              static_cast<int>(k));
}

// Kind names have to match in full, so "laser" is not laserBoom. A range may not run backwards:
// after 30, the second number has to be at least 30. A teleport gate's "to" given as a bare number
// is refused with the same words as a missing one.
TEST(CourseFile, MissionObjectsNeedTheirMission) {
  const struct {
    const char* mission;
    const char* objects;
    const char* says;
  } cases[] = {
      {"", R"({"kind": "spec_bomb", "s": 1000})", "a spec_bomb belongs to a special mission"},
      {R"({"kind": "bomb", "goal": 50})", R"({"kind": "spec_bomb", "s": 1000})", "mission.goal: expected a whole number from 100 to 999"},
      {R"({"kind": "laser"})", R"({"kind": "star", "s": 1000})", "mission.kind: expected one of bomb, teleport"},
      {R"({"goal": 120})", R"({"kind": "star", "s": 1000})", "missing \"kind\""},
      {R"({"kind": "teleport"})", R"({"kind": "spec_teleport", "s": 1000})", "a teleport gate needs \"to\""},
      {R"({"kind": "teleport"})", R"({"kind": "spec_teleport", "s": 1000, "to": 3000})", "a teleport gate needs \"to\""},
      {R"({"kind": "laserBoom", "laser": [30, 20]})", R"({"kind": "star", "s": 1000})", "mission.laser[1]: expected a number from 30"},
      {R"({"kind": "collect"})", R"({"kind": "gold_run", "s": 1000, "count": 3, "item": "star"})", "expected \"gold\" or \"spec_energy_pickup\""},
  };
  for (const auto& c : cases) {
    try {
      parseCourse(missionCourse(c.mission, c.objects), "mission.json");
      ADD_FAILURE() << c.mission << " " << c.objects << " was accepted";
    } catch (const CourseError& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
}

// A course can place neutral items and zones, and the mission's kind decides what they become.
// Bomb, collect and laserBoom turn the items into their objects and leave the zones; teleport
// turns the zones into gates and leaves the items; reactive changes neither.
TEST(CourseFile, AMissionItemBecomesTheObjectOfItsMissionsKind) {
  const struct {
    const char* mission;
    const char* item;
    const char* zone;
  } cases[] = {
      {R"({"kind": "bomb"})", "spec_bomb", "mission_zone"},
      {R"({"kind": "collect"})", "spec_energy_pickup", "mission_zone"},
      {R"({"kind": "laserBoom"})", "spec_laserBoom", "mission_zone"},
      {R"({"kind": "teleport"})", "mission_item", "spec_teleport"},
      {R"({"kind": "reactive"})", "mission_item", "mission_zone"},
  };
  for (const auto& c : cases) {
    // The zone carries "to" in every case because it is needed once the zone becomes a teleport
    // gate; the other missions accept it.
    const Course course = parseCourse(
        missionCourse(c.mission, R"({"kind": "mission_item", "s": 1000}, {"kind": "mission_zone", "s": 1500, "to": [3000, 0]},
                                    {"kind": "gold_run", "s": 2000, "count": 2, "item": "spec_energy_pickup"})"),
        "items.json");
    // Indexes 0 and 1 are the gate and the finish line, so 2 is the item, 3 the zone and 4 the
    // first coin of the run.
    EXPECT_EQ(course.objects[2].kind, c.item) << c.mission;
    EXPECT_EQ(course.objects[3].kind, c.zone) << c.mission;
    EXPECT_EQ(course.objects[4].kind, "spec_energy_pickup");
  }
  // A run that names its item keeps it under every mission above, but with no mission at all the
  // energy pickups are refused.
  EXPECT_THROW(parseCourse(missionCourse("", R"({"kind": "gold_run", "s": 2000, "count": 2, "item": "spec_energy_pickup"})"),
                           "items.json"),
               CourseError);
}

// Where loadCourse throws for a broken or absent file, this reader just returns no mission, the
// same answer as for a good course without one, so the caller cannot tell these cases apart.
TEST(CourseFile, TheMissionIsReadAloneForTheWorldMap) {
  const auto mission = readCourseMission(kData / "mission_collect.json");
  ASSERT_TRUE(mission);
  EXPECT_EQ(mission->kind, 2);
  EXPECT_EQ(mission->goal, 100);
  EXPECT_FALSE(readCourseMission(kData / "small_course.json"));
  EXPECT_FALSE(readCourseMission(kData / "broken_json.json"));
  EXPECT_FALSE(readCourseMission(kData / "no_such_course.json"));
}

}  // namespace
}  // namespace rb
