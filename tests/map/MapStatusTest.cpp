// The map built from the stored progress at the menu's start.
#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "progression/MapsManager.h"
#include "progression/StageVisibilityDetail.h"
#include "services/ServicesConfig.h"
#include "tests/map/MapFixture.h"

namespace rb::test {
namespace {

// Level keys in records 1 and 2 have two digits: 7 becomes "07" and 12 stays "12". A key without
// the zero would name a different entry.
std::string two(int level) { return (level < 10 ? "0" : "") + std::to_string(level); }

TEST(MapStatus, FreshProgressBuildsOnlyTheFirstMarker) {
  MapFixture f;
  // A new player's progress as it stands: nothing unlocked or shown beyond the training.
  ASSERT_EQ(f.game(6, "lvls_unlck"), "0");
  ASSERT_EQ(f.game(6, "stgs_unlck"), "0");
  ASSERT_EQ(f.game(5, "st_avl1"), "0000");
  // Both race modes are switched on before the load so that the checks further down can see the
  // menu's start clear them.
  f.setPlain(0, "isEnmOn", "1");
  f.setPlain(0, "isSpecOn", "1");
  f.load();
  auto& vis = f.markers();
  auto& maps = f.maps();
  EXPECT_TRUE(vis.mapOn[0]);
  EXPECT_TRUE(vis.particleOn[0]);
  for (int i = 1; i < 20; ++i) EXPECT_FALSE(vis.mapOn[static_cast<std::size_t>(i)]) << i;
  EXPECT_FALSE(vis.arrowOn[0]) << "the arrow to stage 1 waits for the training's first medal";
  for (int i = 7; i < 14; ++i) EXPECT_TRUE(vis.arrowOn[static_cast<std::size_t>(i)]) << "back arrow " << i;
  EXPECT_FALSE(vis.medalOn[0]);
  // No stage beyond the training has been shown: no path line beyond level 0 is drawn.
  for (Animator* line : maps.world_line)
    if (line != nullptr) {
      EXPECT_NE(line->currentState(), "go");
    }
  // The details of level 0 keep their authored captions.
  EXPECT_EQ(maps.but_play_text[0]->textId, "map_play");
  EXPECT_EQ(maps.map_detail_time_text[0]->text, "--:--.--");
  EXPECT_EQ(maps.map_detail_artifact_text[0]->textId, "map_art_missing");
  EXPECT_FALSE(maps.but_leaders[0]->interactable);
  // The race modes hold for one race only.
  EXPECT_EQ(f.plain(0, "isEnmOn"), "0");
  EXPECT_EQ(f.plain(0, "isSpecOn"), "0");
  // The same index that an update record of "no" gives in PendingUpdateIndex: nothing is waiting
  // to be shown.
  EXPECT_EQ(maps.getLevelUpdate(), 683);
  EXPECT_FALSE(maps.enabled()) << "the map's frame work ends after its first frame";
}

TEST(MapStatus, ALevelWithoutAMissionNeitherOffersNorAsksForOne) {
  // Runs the same progress with and without a mission on level 1. Each pass needs its own fixture,
  // since missionLevels is read while the menu scene is being built.
  for (const bool levelOneHasMission : {true, false}) {
    MapFixture f;
    f.missionLevels[1] = levelOneHasMission;
    f.setGame(6, "lvls_unlck", "2");
    // Silver on levels 1 and 2 is enough to open their missions, so the missing mission is the
    // sole difference between the passes.
    f.setPlain(1, "01", "1");
    f.setPlain(1, "02", "1");
    f.load();
    f.frames(2);
    auto& maps = f.maps();
    const bool buttonThere = f.scene().find("MenuCanvas/Level01/Mission") != nullptr;
    EXPECT_EQ(buttonThere, levelOneHasMission);
    EXPECT_EQ(f.scene().find("MenuCanvas/Level01/MissionPanel") != nullptr, levelOneHasMission);
    // but_spec keeps its place for a level without a mission but holds null there, so code that
    // walks the array has to check.
    EXPECT_EQ(maps.but_spec[1] != nullptr, levelOneHasMission);
    // The rival stays: only the mission mode goes.
    EXPECT_NE(f.scene().find("MenuCanvas/Level01/Rival"), nullptr);
    ASSERT_NE(maps.but_spec[2], nullptr);
    EXPECT_TRUE(maps.but_spec[2]->interactable);
    // The stage task's mission level is the first level that has a mission still to do.
    EXPECT_EQ(maps.getTask2SpecLevel(), levelOneHasMission ? 1 : 2);
  }
}

// Medals are stored per level in record 1: "0" is gold, "1" silver and "3" none. A level's other
// results lie in record 7 plus the level, so record 8 is level 1 and record 9 is level 2.
TEST(MapStatus, MedalledLevelsShowTheirResults) {
  MapFixture f;
  f.setGame(6, "lvls_unlck", "3");
  // Level 1: gold, artifact, rival and mission done; level 2: silver; level 3: none.
  f.setPlain(1, "01", "0");
  f.setGame(8, "time", "85.24");
  // The artifact value "2" is shown as collected, while the "1" given to level 2 below means found
  // but not yet shown.
  f.setGame(8, "artfct", "2");
  f.setGame(8, "enm", "3");
  f.setGame(8, "spec", "2");
  f.setPlain(1, "02", "1");
  f.setGame(9, "time", "61.5");
  f.setGame(9, "artfct", "1");
  f.load();
  f.frames(2);
  auto& maps = f.maps();
  auto& vis = f.markers();
  EXPECT_EQ(MapFixture::state(maps.map_detail_time[1]), "green");
  EXPECT_EQ(MapFixture::state(maps.map_detail_time[2]), "yellow");
  EXPECT_EQ(MapFixture::state(maps.map_detail_time[3]), "idle");
  // 85.24 s is one minute and 25.24 s. For level 2, 61.5 s becomes "01:01.50": seconds are padded
  // to two digits and the fraction to two places.
  EXPECT_EQ(maps.map_detail_time_text[1]->text, "01:25.24");
  EXPECT_EQ(maps.map_detail_time_text[2]->text, "01:01.50");
  EXPECT_EQ(maps.but_play_text[1]->textId, "improve_time");
  EXPECT_EQ(maps.but_play_text[3]->textId, "map_play");
  EXPECT_TRUE(maps.but_enemy[1]->interactable);
  EXPECT_FALSE(maps.but_enemy[2]->interactable) << "the rival race needs the gold medal";
  // Silver opens the mission but not the rival race; level 3, with no medal, gets neither.
  EXPECT_TRUE(maps.but_spec[2]->interactable);
  EXPECT_FALSE(maps.but_spec[3]->interactable);
  // The medal value is also the index into medal_sprites, so gold takes entry 0 and silver entry
  // 1.
  EXPECT_EQ(maps.map_detail_time_medal[1]->sprite, maps.medal_sprites[0].sprite);
  // Cutting the colours down to three components leaves alpha out of the comparison, so fading
  // doesn't matter here.
  EXPECT_EQ(glm::vec3(maps.map_detail_time_medal[2]->color), glm::vec3(maps.medal_sprites[1].color));
  EXPECT_EQ(glm::vec3(maps.world_medal[1]->color), glm::vec3(maps.medal_sprites[0].color));
  EXPECT_EQ(MapFixture::state(maps.map_detail_artifact[1]), "done");
  EXPECT_EQ(maps.map_detail_artifact_text[1]->textId, "collected");
  EXPECT_EQ(maps.map_detail_enemy_text[1]->textId, "Done");
  EXPECT_EQ(maps.map_detail_spec_text[1]->textId, "Done");
  EXPECT_EQ(MapFixture::state(maps.map_detail_artifact[2]), "idle") << "an artifact found but not yet shown";
  EXPECT_TRUE(vis.medalOn[1] && vis.medalOn[2] && !vis.medalOn[3]);
  EXPECT_TRUE(vis.artifactOn[1] && vis.enemyOn[1] && vis.specOn[1]);
  EXPECT_FALSE(vis.artifactOn[2] || vis.enemyOn[2] || vis.specOn[2]);
  // The paths from level 0 to 1 and 1 to 2 and 2 to 3 are drawn, none beyond.
  for (int i = 0; i < 19; ++i)
    EXPECT_EQ(MapFixture::state(maps.world_line[static_cast<std::size_t>(i)]) == "go", i < 3) << "line " << i;
}

// Three tasks are worked out from stored results and from an update that is still waiting. Task 1
// is the first level without gold, the rival task needs a gold level whose rival is unbeaten, and
// the mission task needs a medalled level whose mission is open. Level 0 is the training and
// offers neither race.
TEST(MapStatus, TaskLevelsFromTheMedalsAndThePendingUpdate) {
  struct Level {
    const char* medal;
    const char* enm;
    const char* spec;
  };
  const struct {
    const char* name;
    const char* unlocked;
    std::vector<Level> levels;  // from level 0
    const char* update;
    // Without a candidate, task2Enm takes the value of task1, while task2Spec becomes 99. In the
    // "gold, silver, none" row level 2 is the first without gold, and level 1 has both races open,
    // which gives 2, 1, 1.
    int task1, task2Enm, task2Spec;
  } cases[] = {
      {"fresh", "1", {{"3", "0", "0"}, {"3", "0", "0"}}, "no", 0, 0, 99},
      {"gold, silver, none", "4", {{"0", "0", "0"}, {"0", "0", "0"}, {"1", "0", "0"}, {"3", "0", "0"}}, "no", 2, 1, 1},
      {"rival and mission of level 1 done: the rival task falls back to the medal task",
       "4",
       {{"0", "0", "0"}, {"0", "3", "2"}, {"1", "0", "0"}, {"3", "0", "0"}},
       "no",
       2, 2, 2},
      {"a gold medal waiting to be shown counts as won",
       "4",
       {{"0", "0", "0"}, {"0", "3", "2"}, {"0", "3", "2"}, {"3", "0", "0"}, {"3", "0", "0"}},
       "0300010",
       4, 3, 99},
      {"a rival race won and waiting is not a task",
       "3",
       {{"0", "0", "0"}, {"0", "2", "2"}, {"3", "0", "0"}, {"3", "0", "0"}},
       "0130200",
       2, 2, 99},
      {"a mission done and waiting is not a task",
       "2",
       {{"0", "0", "0"}, {"1", "3", "1"}, {"3", "0", "0"}},
       "0130001",
       1, 1, 99},
  };
  for (const auto& c : cases) {
    MapFixture f;
    f.setGame(6, "lvls_unlck", c.unlocked);
    f.setGame(6, "lvl_upd", c.update);
    for (std::size_t i = 0; i < c.levels.size(); ++i) {
      const int level = static_cast<int>(i);
      f.setPlain(1, two(level), c.levels[i].medal);
      // Levels count from 0, so record 7 belongs to the training and record 8 to level 1.
      f.setGame(7 + level, "enm", c.levels[i].enm);
      f.setGame(7 + level, "spec", c.levels[i].spec);
    }
    f.load();
    EXPECT_EQ(f.maps().getTask1Level(), c.task1) << c.name;
    EXPECT_EQ(f.maps().getTask2EnmLevel(), c.task2Enm) << c.name;
    EXPECT_EQ(f.maps().getTask2SpecLevel(), c.task2Spec) << c.name;
  }
}

// The first two characters name the level, as in "0300010" for 3 and "1930000" for 19. A bare "00"
// doesn't mean level 0 but gives 20, one past the last level.
TEST(MapStatus, PendingUpdateIndex) {
  const struct {
    const char* update;
    int level;
  } cases[] = {{"no", 683}, {"0300010", 3}, {"1930000", 19}, {"00", 20}};
  for (const auto& c : cases) {
    MapFixture f;
    f.setGame(6, "lvl_upd", c.update);
    f.load();
    EXPECT_EQ(f.maps().getLevelUpdate(), c.level) << c.update;
  }
}

TEST(MapStatus, LockedNextStageDrawsThePathTowardsIt) {
  MapFixture f;
  f.setGame(6, "lvls_unlck", "3");
  f.setGame(6, "stgs_unlck", "2");
  // Gold everywhere up to level 3, so that medals can't be what keeps the next stage closed.
  for (int level : {0, 1, 2, 3}) f.setPlain(1, two(level), "0");
  f.load();
  // Stage 2 is still closed: the line after level 3 shows the way to it.
  EXPECT_EQ(MapFixture::state(f.maps().world_line[3]), "go");
  EXPECT_NE(MapFixture::state(f.maps().world_line[4]), "go");
  // Once stage 2's record reads "1111", a second load rebuilds the map and the line is no longer
  // in "go". The map is fetched again afterwards, as the menu scene has been loaded anew.
  f.setGame(5, "st_avl2", "1111");
  f.load();
  EXPECT_NE(MapFixture::state(f.maps().world_line[3]), "go");
}

}  // namespace
}  // namespace rb::test

namespace rb::test {
namespace {

// Record 2 notes per level whether the best time has been posted: "0" is waiting and "1" is done.
// Level 1 waits and level 2 doesn't, so a single score goes out.
TEST(MapStatus, PendingBestTimesArePostedForASignedInPlayer) {
  MapFixture f;
  f.games.signedIn = true;
  f.setGame(6, "lvls_unlck", "2");
  f.setPlain(1, "01", "0");
  f.setGame(8, "time", "75.460");
  f.setPlain(2, "01", "0");
  f.setPlain(1, "02", "1");
  f.setGame(9, "time", "80.120");
  f.setPlain(2, "02", "1");  // already posted
  f.load();
  // Scores are whole milliseconds: 75.460 s is sent as 75460. Level 2's 80.120 s must not appear,
  // or it would be posted again at each start.
  EXPECT_EQ(f.games.scores, std::vector<std::int64_t>{75460});
  // The test's service reports success at once, so the mark has already changed from "0" to "1"
  // when load() returns.
  EXPECT_EQ(f.plain(2, "01"), "1");
  // The leaderboard button opens the level's board, and is usable only when signed in.
  f.seconds(0.2);
  f.maps().selectMap(2);
  EXPECT_TRUE(f.maps().but_leaders[2]->interactable);
  f.maps().showLeaderboard(2);
  EXPECT_EQ(f.games.shown, std::vector<std::string>{ServicesConfig::game().levelLeaderboard(2)});
  f.games.signedIn = false;
  // The button is brought up to date by selectMap, so the sign-out is followed by selecting a
  // level before the button is checked.
  f.maps().selectMap(1);
  EXPECT_FALSE(f.maps().but_leaders[1]->interactable);
}

}  // namespace
}  // namespace rb::test
