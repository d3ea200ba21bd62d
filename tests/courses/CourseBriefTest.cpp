// Every course file against the course brief: what each level must hold (one artifact, the
// three power-ups behind their magnets, a break point past the middle, the enemy path of levels
// 1 to 18 ending on the finish line) and what the special levels add (hints, missions, rocks,
// mines, switches, the door).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/course/Course.h"

namespace rb {
namespace {

const std::filesystem::path kCourses = std::filesystem::path(RB_SOURCE_DATA_DIR) / "courses";
constexpr int kLevels = 20;

std::string levelName(int level) { return (level < 10 ? "level_0" : "level_") + std::to_string(level); }

class CourseBrief : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override { course = loadCourse(kCourses / (levelName(GetParam()) + ".json")); }

  std::vector<const PlacedObject*> all(std::string_view kind) const {
    std::vector<const PlacedObject*> found;
    for (const PlacedObject& o : course.objects)
      if (o.kind == kind) found.push_back(&o);
    return found;
  }
  std::size_t count(std::string_view kind) const { return all(kind).size(); }
  const PlacedObject& only(std::string_view kind) const {
    const auto found = all(kind);
    EXPECT_EQ(found.size(), 1u) << kind;
    return *found.at(0);
  }
  const PlacedObject* byId(std::string_view id) const {
    for (const PlacedObject& o : course.objects)
      if (o.id == id) return &o;
    return nullptr;
  }
  float start() const { return only("start_gate").s; }
  float finish() const { return only("finish_line").s; }

  Course course;
};

// The races, levels 1 to 19 (the training course has its own stops instead).
class RaceCourseBrief : public CourseBrief {};

TEST_P(CourseBrief, IsTheLevelItsFileIsNamedFor) {
  EXPECT_EQ(course.name, levelName(GetParam()));
  EXPECT_FALSE(course.title.empty());
  EXPECT_EQ(count("start_gate"), 1u);
  EXPECT_EQ(count("finish_line"), 1u);
  EXPECT_LT(start(), finish());
}

TEST_P(CourseBrief, HoldsExactlyOneArtifactOnTheRun) {
  const PlacedObject& artifact = only("artifact");
  EXPECT_GT(artifact.s, start());
  EXPECT_LT(artifact.s, finish());
}

TEST_P(RaceCourseBrief, RacesHaveTheThreePowerUpsEachBehindItsMagnet) {
  std::set<std::string> powers;
  for (const PlacedObject* powerup : all("powerup")) {
    const std::string power = powerup->params.at("power").get<std::string>();
    powers.insert(power);
    const auto magnets = all("magnet_zone");
    const bool drawn = std::any_of(magnets.begin(), magnets.end(), [&](const PlacedObject* m) {
      return m->params.at("power") == power && m->s < powerup->s && powerup->s - m->s <= 1500.0f;
    });
    EXPECT_TRUE(drawn) << power << " power-up at " << powerup->s << " has no magnet zone before it";
  }
  EXPECT_EQ(powers, (std::set<std::string>{"speed", "jump", "protection"}));
}

TEST_P(RaceCourseBrief, RacesHaveOneBreakPointPastTheMiddle) {
  const PlacedObject& point = only("break_point");
  EXPECT_GT(point.s, 0.5f * (start() + finish()));
  EXPECT_LT(point.s, finish());
}

TEST_P(RaceCourseBrief, RacesRewardAGoodLineAndPunishABadOne) {
  EXPECT_GE(count("gold_run") + count("gold"), 5u);
  EXPECT_GE(count("star"), 2u);
  EXPECT_GE(count("trick_zone"), 1u);
  EXPECT_GE(count("speed_trap"), 1u);
  EXPECT_GE(count("slowmo_zone"), 1u);
  EXPECT_GE(count("fence") + count("gate_obstacle") + count("tree_obstacle") + count("boulder"), 2u);
  // Gold sits on the track, not in the walls.
  const float width = course.track.points.front().width;
  for (const PlacedObject* coin : all("gold")) EXPECT_LT(std::abs(coin->x), width) << coin->line;
}

// Levels 1 to 18 race the rival along a path from the start to the finish line; levels 0 and
// 19 have none (the map skips their enemy step).
TEST_P(CourseBrief, EnemyPathRunsForwardFromTheStartToTheFinishLine) {
  const int level = GetParam();
  if (level == 0 || level == kLevels - 1) {
    EXPECT_EQ(count("enemy_path"), 0u);
    return;
  }
  const nlohmann::json& points = only("enemy_path").params.at("points");
  ASSERT_GE(points.size(), 10u);
  float last = -1.0f;
  for (const auto& p : points) {
    ASSERT_TRUE(p.is_array()) << p.dump();
    const float s = p[0].get<float>();
    EXPECT_GT(s, last) << p.dump();
    EXPECT_GE(s, start());
    EXPECT_LE(std::abs(p[1].get<float>()), 0.5f * course.track.points.front().width + 100.0f) << p.dump();
    last = s;
  }
  EXPECT_FLOAT_EQ(last, finish());
  // About 1000 apart, so the rival's curve stays on the surface.
  const float spacing = (finish() - points[0][0].get<float>()) / static_cast<float>(points.size() - 1);
  EXPECT_GT(spacing, 500.0f);
  EXPECT_LT(spacing, 1500.0f);
}

std::string testName(const ::testing::TestParamInfo<int>& level) { return levelName(level.param); }
INSTANTIATE_TEST_SUITE_P(EveryLevel, CourseBrief, ::testing::Range(0, kLevels), testName);
INSTANTIATE_TEST_SUITE_P(EveryRace, RaceCourseBrief, ::testing::Range(1, kLevels), testName);

Course level(int n) { return loadCourse(kCourses / (levelName(n) + ".json")); }

std::vector<const PlacedObject*> kinds(const Course& c, std::string_view kind) {
  std::vector<const PlacedObject*> found;
  for (const PlacedObject& o : c.objects)
    if (o.kind == kind) found.push_back(&o);
  return found;
}

// The tutorial's hints come before the power-up they explain: the ability button waits for them.
TEST(SpecialCourses, HintsComeBeforeThePowerUpTheyExplain) {
  const struct {
    int level;
    const char* hint;
    const char* power;
  } cases[] = {{1, "magnet", "speed"}, {7, "jump", "jump"}};
  for (const auto& c : cases) {
    const Course course = level(c.level);
    const auto hints = kinds(course, "hint_zone");
    ASSERT_EQ(hints.size(), 1u) << c.level;
    EXPECT_EQ(hints[0]->params.at("hint"), c.hint);
    const auto powerups = kinds(course, "powerup");
    const auto first = std::find_if(powerups.begin(), powerups.end(),
                                    [&](const PlacedObject* p) { return p->params.at("power") == c.power; });
    ASSERT_NE(first, powerups.end());
    EXPECT_LT(hints[0]->s, (*first)->s) << c.level;
  }
}

// The scripted rock falls: level 5's slide of 12 rocks with a trigger that hurries it, level 6's
// four rocks with its two ordered triggers, level 8's rain of 38. Each set's zone comes before
// its rocks, which rest on the track but off its centre, before the finish. Apart from the
// training start's rocks, no other course drops any.
TEST(SpecialCourses, RockLevelsHoldTheirScriptedSetsAndTriggers) {
  const struct {
    int level;
    const char* sequence;
    std::size_t rocks;
    std::vector<int> triggerOrders;  // 0: a trigger without an order
  } cases[] = {{5, "level_05", 12, {0}}, {6, "level_06", 4, {1, 2}}, {8, "level_08", 38, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    const Course course = level(c.level);
    const auto sets = kinds(course, "rock_set");
    ASSERT_EQ(sets.size(), 1u);
    const PlacedObject& set = *sets[0];
    EXPECT_EQ(set.params.at("sequence"), c.sequence);
    const nlohmann::json& rocks = set.params.at("rocks");
    ASSERT_EQ(rocks.size(), c.rocks);
    const float half = 0.5f * course.track.points.front().width;
    const float finish = kinds(course, "finish_line").at(0)->s;
    for (const auto& rock : rocks) {
      const float s = rock.at("s").get<float>();
      const float x = rock.at("x").get<float>();
      EXPECT_GT(s, set.s) << rock.dump();
      EXPECT_LT(s, finish) << rock.dump();
      EXPECT_LT(std::abs(x), half) << rock.dump() << " lies beyond the walls";
      EXPECT_GT(std::abs(x), 0.2f * half) << rock.dump() << " blocks the centre line";
    }
    std::vector<int> orders;
    for (const PlacedObject* trigger : kinds(course, "rock_trigger")) {
      EXPECT_EQ(trigger->params.at("set"), set.id);
      orders.push_back(trigger->params.value("order", 0));
    }
    std::sort(orders.begin(), orders.end());
    EXPECT_EQ(orders, c.triggerOrders);
    EXPECT_TRUE(kinds(course, "falling_rock").empty());
  }
  const Course training = level(0);
  const auto opening = kinds(training, "falling_rock");
  EXPECT_GE(opening.size(), 1u);
  for (const PlacedObject* rock : opening) EXPECT_TRUE(rock->params.value("training_start", false)) << rock->id;
  for (int other = 1; other < kLevels; ++other) {
    if (other == 5 || other == 6 || other == 8) continue;
    EXPECT_TRUE(kinds(level(other), "rock_set").empty()) << other;
    EXPECT_TRUE(kinds(level(other), "falling_rock").empty()) << other;
  }
}

// Levels 1 to 18 each offer one special mission with its objects on the run; every stage of
// three levels offers three different kinds, and all five kinds are played. Levels 0 and 19
// have none, nor any mission object.
TEST(SpecialCourses, RacesOneToEighteenHoldTheirMissionWithItsObjects) {
  const std::vector<std::string>& names = missionKindNames();
  std::set<std::string> played;
  const char* const missionKinds[] = {"spec_bomb", "spec_teleport", "spec_energy_pickup", "spec_laserBoom"};
  for (int n = 0; n < kLevels; ++n) {
    SCOPED_TRACE(n);
    const Course course = level(n);
    std::size_t missionObjects = 0;
    for (const char* kind : missionKinds) missionObjects += kinds(course, kind).size();
    if (n == 0 || n == kLevels - 1) {
      EXPECT_FALSE(course.mission.has_value());
      EXPECT_EQ(missionObjects, 0u);
      continue;
    }
    ASSERT_TRUE(course.mission.has_value());
    const std::string kind = names.at(static_cast<std::size_t>(course.mission->kind));
    played.insert(kind);
    const float start = kinds(course, "start_gate").at(0)->s;
    const float finish = kinds(course, "finish_line").at(0)->s;
    for (const PlacedObject& o : course.objects)
      if (o.kind.starts_with("spec_")) {
        EXPECT_GT(o.s, start) << o.id;
        EXPECT_LT(o.s, finish) << o.id;
      }
    if (kind == "bomb") {
      EXPECT_GE(kinds(course, "spec_bomb").size(), 5u);
    }
    if (kind == "laserBoom") {
      EXPECT_GE(kinds(course, "spec_laserBoom").size(), 5u);
    }
    if (kind == "reactive") {
      EXPECT_EQ(missionObjects, 0u) << "the reactive ball is the whole mission";
    }
    if (kind == "teleport") {
      const auto gates = kinds(course, "spec_teleport");
      EXPECT_GE(gates.size(), 1u);
      for (const PlacedObject* gate : gates) {
        const float to = gate->params.at("to")[0].get<float>();
        EXPECT_GT(to, gate->s) << gate->id << " sends the ball back";
        EXPECT_LT(to, finish) << gate->id;
      }
    }
    if (kind == "collect") {
      const std::size_t cells = kinds(course, "spec_energy_pickup").size();
      EXPECT_GE(course.mission->goal, 100);
      EXPECT_LE(course.mission->goal, 999);
      EXPECT_GT(cells, static_cast<std::size_t>(course.mission->goal)) << "more cells than the goal";
    }
    if (n % 3 == 0) {  // the stage's three levels, n - 2 to n
      std::set<int> stage;
      for (int k = n - 2; k <= n; ++k) stage.insert(level(k).mission.value().kind);
      EXPECT_EQ(stage.size(), 3u) << "stage ending at " << n;
    }
  }
  EXPECT_EQ(played.size(), names.size());
}

// Level 10's red mines wake beside the line and race on down the course along their paths; a
// few wait on later levels.
TEST(SpecialCourses, RedMinesRaceForwardAlongTheirPaths) {
  EXPECT_GE(kinds(level(10), "mine").size(), 4u);
  for (int n = 0; n < kLevels; ++n) {
    const Course course = level(n);
    for (const PlacedObject* mine : kinds(course, "mine")) {
      EXPECT_GE(n, 10) << mine->id;
      const nlohmann::json& path = mine->params.at("path");
      ASSERT_GE(path.size(), 1u) << mine->id;
      float last = mine->s;
      for (const auto& point : path) {
        EXPECT_GT(point[0].get<float>(), last) << n << " " << mine->id;
        last = point[0].get<float>();
      }
    }
  }
}

// The last course: the rising block, then the door of twenty artifact slots, then the final
// finish (the credits follow it); no other course holds any of them.
TEST(SpecialCourses, LastCourseEndsAtTheArtifactDoorAndTheFinalFinish) {
  const Course last = level(kLevels - 1);
  const auto doors = kinds(last, "artifact_door");
  ASSERT_EQ(doors.size(), 1u);
  EXPECT_EQ(doors[0]->params.at("slots"), 20);
  const auto blocks = kinds(last, "open_block");
  ASSERT_EQ(blocks.size(), 1u);
  const PlacedObject& finish = *kinds(last, "finish_line").at(0);
  EXPECT_TRUE(finish.params.value("final", false));
  EXPECT_LT(blocks[0]->s, doors[0]->s);
  EXPECT_LT(doors[0]->s + doors[0]->params.value("ahead", 500.0f), finish.s);
  EXPECT_GT(doors[0]->s, 0.5f * finish.s);
  for (int other = 0; other < kLevels - 1; ++other) {
    const Course course = level(other);
    EXPECT_TRUE(kinds(course, "artifact_door").empty()) << other;
    EXPECT_TRUE(kinds(course, "open_block").empty()) << other;
    EXPECT_FALSE(kinds(course, "finish_line").at(0)->params.value("final", false)) << other;
  }
}

// Level 14's switches show a fence ahead and hide it again further on.
TEST(SpecialCourses, ShowAndHideSwitchesNameObjectsOnTheirCourse) {
  const Course course = level(14);
  const auto shows = kinds(course, "show_switch");
  const auto hides = kinds(course, "hide_switch");
  ASSERT_GE(shows.size(), 1u);
  ASSERT_EQ(shows.size(), hides.size());
  std::map<std::string, float, std::less<>> placed;
  for (const PlacedObject& o : course.objects)
    if (!o.id.empty()) placed[o.id] = o.s;
  for (std::size_t i = 0; i < shows.size(); ++i) {
    const std::string target = shows[i]->params.at("target").get<std::string>();
    ASSERT_TRUE(placed.contains(target)) << target;
    EXPECT_EQ(hides[i]->params.at("target"), target);
    EXPECT_LT(shows[i]->s, placed[target]);
    EXPECT_GT(hides[i]->s, placed[target]);
  }
  for (int other = 0; other < kLevels; ++other) {
    if (other == 14) continue;
    EXPECT_TRUE(kinds(level(other), "show_switch").empty()) << other;
  }
}

// Twenty courses, twenty places: no two share their title, sky or track colours, or shape.
TEST(SpecialCourses, EveryCourseLooksAndRunsItsOwnWay) {
  std::set<std::string> titles;
  std::set<std::vector<float>> looks;
  std::set<std::vector<float>> shapes;
  for (int n = 0; n < kLevels; ++n) {
    const Course course = level(n);
    titles.insert(course.title);
    const glm::vec3 track = course.look.color("track", glm::vec3(0.0f));
    const glm::vec3 foliage = course.look.color("foliage", glm::vec3(0.0f));
    ASSERT_TRUE(course.look.skyTop && course.look.skyHorizon && course.look.sunDirection) << n;
    const glm::vec3 top = *course.look.skyTop;
    const glm::vec3 horizon = *course.look.skyHorizon;
    looks.insert({top.r, top.g, top.b, horizon.r, horizon.g, horizon.b, track.r, track.g, track.b, foliage.r,
                  foliage.g, foliage.b, course.look.sunDirection->x});
    std::vector<float> xs;
    for (const TrackPoint& p : course.track.points) xs.push_back(p.at.x);
    xs.push_back(course.track.points.back().at.z);
    shapes.insert(xs);
  }
  EXPECT_EQ(titles.size(), static_cast<std::size_t>(kLevels));
  EXPECT_EQ(looks.size(), static_cast<std::size_t>(kLevels));
  EXPECT_EQ(shapes.size(), static_cast<std::size_t>(kLevels));
}

}  // namespace
}  // namespace rb
