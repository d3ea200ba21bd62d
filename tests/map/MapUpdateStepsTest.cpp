// Which step of the post-race map update waits at each moment: the named delayed calls of the
// sequence, as the console and the goals walk see them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "progression/MapsManager.h"
#include "tests/map/MapFixture.h"

namespace rb::test {
namespace {

const std::vector<std::string> kSteps = {"update02_medal",    "update02_time",       "update03_artifact",
                                         "update04_enemy",    "update05_spec",       "update06_buttons",
                                         "update07_stagelevel", "playStageUnlock",   "playLevelUnlock",
                                         "update08_finish"};

std::vector<std::string> pendingSteps(MapsManager& maps) {
  std::vector<std::string> out;
  for (const std::string& step : kSteps)
    if (maps.isInvoking(step)) out.push_back(step);
  return out;
}

TEST(MapUpdateSteps, OnlyTheStepThatComesNextIsPending) {
  using Pending = std::vector<std::string>;
  const struct {
    int level;
    const char* update;  // lvl_upd
    const char* medalBefore;
    // Pending steps at 0.5, 1.0, 1.5, 2.0 and 2.6 s after the start.
    std::vector<Pending> timeline;
  } cases[] = {
      // First gold on a stage's last level with a new time: the stage opens.
      {3, "0300010", "3", {{"update02_medal"}, {"update03_artifact"}, {"update07_stagelevel"}, {"playStageUnlock"}, {}}},
      // The same on a middle level: the next level opens.
      {7, "0700010", "3", {{"update02_medal"}, {"update03_artifact"}, {"update07_stagelevel"}, {"playLevelUnlock"}, {}}},
      // Gold on a level that had silver: the enemy race opens, nothing unlocks.
      {6, "0600000", "1", {{"update02_medal"}, {"update03_artifact"}, {"update08_finish"}, {}, {}}},
      // A better medal on a level that had one: no button opens, the sequence ends after the medal.
      {5, "0510000", "2", {{"update02_medal"}, {"update03_artifact"}, {}, {}, {}}},
      // An artifact and a won enemy race without a medal: step after step.
      {4, "0431200", "1", {{"update02_medal"}, {"update04_enemy"}, {"update05_spec"}, {}, {}}},
  };
  for (const auto& c : cases) {
    MapFixture f;
    const std::string two = (c.level < 10 ? "0" : "") + std::to_string(c.level);
    f.setGame(6, "lvls_unlck", std::to_string(c.level));
    f.setGame(6, "stgs_unlck", std::to_string(MapsManager::stageOfLevel(c.level)));
    f.setPlain(1, two, c.medalBefore);
    f.setGame(6, "lvl_upd", c.update);
    f.setGame(7 + c.level, "time", "50.12");
    f.setPlain(0, "sel_stage", std::to_string(MapsManager::stageOfLevel(c.level)));
    f.load();
    f.seconds(0.2);
    auto& maps = f.maps();
    maps.updateMapFlow();
    double at = 0.0;
    for (std::size_t i = 0; i < c.timeline.size(); ++i) {
      const double next = i < 4 ? 0.5 * static_cast<double>(i + 1) : 2.6;
      f.seconds(next - at);
      at = next;
      EXPECT_EQ(pendingSteps(maps), c.timeline[i]) << c.update << " at " << at << " s";
    }
    EXPECT_EQ(f.game(6, "lvl_upd"), "no") << c.update;
  }
}

}  // namespace
}  // namespace rb::test
