// The post-race update sequence on the map: its steps, their delays and where it ends.
#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "progression/MapsManager.h"
#include "progression/StageVisibilityDetail.h"
#include "menu/MenuGame.h"
#include "store/SavingManager.h"
#include "tests/map/MapFixture.h"

namespace rb::test {
namespace {

std::string two(int level) { return (level < 10 ? "0" : "") + std::to_string(level); }

// Progress up to `last` with gold on every level before `level`, and the race result pending.
void prepare(MapFixture& f, int level, const char* update, const char* medalBefore, int stagesShown) {
  f.setGame(6, "lvls_unlck", std::to_string(level));
  f.setGame(6, "stgs_unlck", std::to_string(stagesShown));
  for (int i = 0; i < level; ++i) f.setPlain(1, two(i), "0");
  f.setPlain(1, two(level), medalBefore);
  f.setGame(6, "lvl_upd", update);
  f.setGame(7 + level, "time", "50.12");
  f.setPlain(0, "lvl_time_old", "62.5");
  f.setPlain(0, "sel_stage", std::to_string(MapsManager::stageOfLevel(level)));
}

TEST(MapUpdate, FirstGoldOnTheLastLevelOfStageOneOpensStageTwo) {
  MapFixture f;
  prepare(f, 3, "0300010", "3", 1);
  f.load();
  auto& maps = f.maps();
  auto& vis = f.markers();
  ASSERT_EQ(maps.getLevelUpdate(), 3);
  f.seconds(0.2);  // the markers' start-up switch-off has passed
  maps.updateMapFlow();
  f.frames(1);
  // The details page of level 3 with the previous best time.
  EXPECT_TRUE(f.shown(13));
  EXPECT_EQ(maps.map_detail_time_text[3]->text, "01:02.50");
  f.seconds(0.7);  // 0.71 s: the medal has not come yet
  EXPECT_EQ(f.plain(1, "03"), "3");
  f.seconds(0.06);  // 0.77 s: the medal, the time text flashes
  EXPECT_EQ(f.plain(1, "03"), "0");
  EXPECT_EQ(MapFixture::state(maps.map_detail_time[3]), "green");
  EXPECT_EQ(MapFixture::state(maps.map_detail_time_text_anim[3]), "new");
  EXPECT_NE(glm::vec3(maps.map_detail_time_medal[3]->color), glm::vec3(maps.medal_sprites[0].color));
  EXPECT_EQ(maps.map_detail_time_text[3]->text, "01:02.50");
  f.seconds(0.15);  // 0.92 s: medal picture and the new time
  EXPECT_EQ(glm::vec3(maps.map_detail_time_medal[3]->color), glm::vec3(maps.medal_sprites[0].color));
  EXPECT_EQ(glm::vec3(maps.world_medal[3]->color), glm::vec3(maps.medal_sprites[0].color));
  EXPECT_EQ(maps.map_detail_time_text[3]->text, "00:50.12");
  f.seconds(0.5);  // 1.42 s: the buttons
  EXPECT_TRUE(maps.but_enemy[3]->interactable);
  EXPECT_TRUE(maps.but_spec[3]->interactable);
  EXPECT_EQ(MapFixture::state(maps.but_play_text_anim[3]), "update");
  EXPECT_EQ(maps.but_play_text[3]->textId, "map_play") << "the caption changes halfway through its fade";
  EXPECT_TRUE(f.shown(13));
  f.seconds(0.6);  // 2.02 s: back on the map, the path to stage 2 is drawn
  EXPECT_EQ(maps.but_play_text[3]->textId, "improve_time");
  EXPECT_FALSE(f.shown(13));
  EXPECT_TRUE(f.shown(9));
  EXPECT_EQ(MapFixture::state(maps.world_line[3]), "go");
  EXPECT_EQ(f.game(6, "stgs_unlck"), "1");
  f.seconds(0.5);  // 2.52 s: stage 2 unlocked, the sequence is over
  EXPECT_EQ(f.game(6, "stgs_unlck"), "2");
  EXPECT_TRUE(vis.arrowOn[1]);
  EXPECT_TRUE(vis.arrowSwitchedOn(1));
  EXPECT_EQ(MapFixture::state(vis.world_arrow[1]), "show_new");
  EXPECT_EQ(f.game(6, "lvl_upd"), "no");
  EXPECT_EQ(f.game(6, "lvls_unlck"), "3") << "a stage unlock opens no level";
  EXPECT_TRUE(maps.isInvoking("setTrailDisable"));
  f.seconds(1.05);
  for (Animator* line : maps.world_line)
    if (line != nullptr) {
      EXPECT_FALSE(line->enabled());
    }
}

TEST(MapUpdate, WhereTheSequenceEnds) {
  const struct {
    const char* name;
    int level;
    const char* update;
    const char* medalBefore;
    const char* medalAfter;
    const char* panel;     // the time panel's trigger
    bool buttons;          // rival and mission buttons usable at the end
    const char* unlocked;  // "lvls_unlck" at the end
    const char* stages;    // "stgs_unlck" at the end
    bool detailsStay;      // the details page stays up (no unlock)
  } cases[] = {
      {"silver on a level with bronze", 5, "0510010", "2", "1", "yellow", false, "5", "2", true},
      {"first gold with a new time on level 7", 7, "0700010", "3", "0", "green", true, "8", "3", false},
      {"first bronze on level 8", 8, "0820010", "3", "2", "yellow", false, "9", "3", false},
      {"a new time only", 4, "0430010", "1", "1", "yellow", false, "4", "2", true},
  };
  for (const auto& c : cases) {
    MapFixture f;
    prepare(f, c.level, c.update, c.medalBefore, MapsManager::stageOfLevel(c.level));
    f.load();
    f.seconds(0.2);
    f.maps().updateMapFlow();
    f.seconds(4.0);
    auto& maps = f.maps();
    const auto i = static_cast<std::size_t>(c.level);
    EXPECT_EQ(f.plain(1, two(c.level)), c.medalAfter) << c.name;
    EXPECT_EQ(MapFixture::state(maps.map_detail_time[i]), c.panel) << c.name;
    EXPECT_EQ(maps.map_detail_time_text[i]->text, "00:50.12") << c.name;
    EXPECT_EQ(maps.but_enemy[i]->interactable, c.buttons) << c.name;
    EXPECT_EQ(f.game(6, "lvls_unlck"), c.unlocked) << c.name;
    EXPECT_EQ(f.game(6, "stgs_unlck"), c.stages) << c.name;
    EXPECT_EQ(f.shown(10 + c.level), c.detailsStay) << c.name;
    EXPECT_EQ(f.game(6, "lvl_upd"), "no") << c.name;
    if (!c.detailsStay) {
      const auto next = static_cast<std::size_t>(c.level + 1);
      EXPECT_TRUE(f.markers().mapOn[next]) << c.name;
      EXPECT_TRUE(f.markers().markerOn(c.level + 1)) << c.name;
      EXPECT_EQ(MapFixture::state(f.markers().world_map[next]), "show") << c.name;
    }
  }
}

TEST(MapUpdate, ArtifactRivalAndMissionAreShownAndStored) {
  MapFixture f;
  prepare(f, 2, "0231211", "0", 1);
  f.setGame(9, "artfct", "1");
  f.setGame(9, "enm", "2");
  f.setGame(9, "spec", "1");
  f.load();
  f.seconds(0.2);
  auto& maps = f.maps();
  maps.updateMapFlow();
  f.seconds(0.8);  // no new medal, a new time: the time shows at once with the medal step
  EXPECT_EQ(MapFixture::state(maps.map_detail_time_text_anim[2]), "new");
  f.seconds(0.65);  // the artifact
  EXPECT_EQ(MapFixture::state(maps.map_detail_artifact[2]), "show");
  EXPECT_EQ(f.game(9, "artfct"), "2");
  EXPECT_NE(MapFixture::state(maps.map_detail_enemy[2]), "show");
  f.seconds(0.6);
  EXPECT_EQ(MapFixture::state(maps.map_detail_enemy[2]), "show");
  EXPECT_EQ(f.game(9, "enm"), "3");
  f.seconds(0.6);
  EXPECT_EQ(MapFixture::state(maps.map_detail_spec[2]), "show");
  EXPECT_EQ(f.game(9, "spec"), "2");
  f.seconds(1.0);
  EXPECT_EQ(maps.map_detail_artifact_text[2]->textId, "collected");
  EXPECT_EQ(maps.map_detail_enemy_text[2]->textId, "Done");
  EXPECT_EQ(maps.map_detail_spec_text[2]->textId, "Done");
  EXPECT_EQ(f.game(6, "lvl_upd"), "no");
  EXPECT_TRUE(f.markers().artifactOn[2] && f.markers().enemyOn[2] && f.markers().specOn[2]);
  EXPECT_TRUE(f.shown(12)) << "no first medal: no unlock, the details stay";
}

TEST(MapUpdate, TrainingAndTheLastLevelSkipRivalAndMission) {
  for (int level : {0, 19}) {
    MapFixture f;
    prepare(f, level, level == 0 ? "0030201" : "1930201", "0", MapsManager::stageOfLevel(level));
    f.setGame(7 + level, "enm", "2");
    f.setGame(7 + level, "spec", "1");
    f.load();
    f.seconds(0.2);
    f.maps().updateMapFlow();
    f.seconds(3.0);
    EXPECT_EQ(f.game(7 + level, "enm"), "2") << level;
    EXPECT_EQ(f.game(7 + level, "spec"), "1") << level;
    EXPECT_EQ(f.game(6, "lvl_upd"), "no") << level;
  }
}

TEST(MapUpdate, NothingPendingRunsNoSequence) {
  MapFixture f;
  f.load();
  auto& maps = f.maps();
  EXPECT_EQ(maps.getLevelUpdate(), 683);
  maps.updateMapFlow();
  f.seconds(1.0);
  EXPECT_FALSE(maps.isInvoking("update02_medal"));
  for (int page = 10; page < 30; ++page) EXPECT_FALSE(f.shown(page)) << page;
  EXPECT_EQ(f.game(6, "lvl_upd"), "no");
}

TEST(MapUpdate, OpeningAStageShowsItsFirstLevel) {
  const struct {
    const char* stage;
    int opened;  // the level that becomes visible, -1 for none
  } cases[] = {{"2", 4}, {"7", 19}, {"1", 1}, {"0", -1}};
  for (const auto& c : cases) {
    MapFixture f;
    f.setGame(6, "lvls_unlck", c.opened > 0 ? std::to_string(c.opened - 1) : "5");
    f.setPlain(0, "sel_stage", c.stage);
    f.load();
    f.seconds(0.2);
    f.maps().unlockLevelStage();
    f.seconds(0.65);
    if (c.opened > 0) {
      EXPECT_FALSE(f.markers().mapOn[static_cast<std::size_t>(c.opened)]) << c.stage;
    }
    f.seconds(0.1);
    if (c.opened > 0) {
      EXPECT_TRUE(f.markers().mapOn[static_cast<std::size_t>(c.opened)]) << c.stage;
      EXPECT_EQ(f.game(6, "lvls_unlck"), std::to_string(c.opened)) << c.stage;
    } else {
      // Nothing pending and no stage to open: the shown progress never goes backwards.
      EXPECT_EQ(f.game(6, "lvls_unlck"), "5") << c.stage;
    }
  }
}

}  // namespace
}  // namespace rb::test

namespace rb::test {
namespace {

TEST(MapUpdate, AnUpdateAskedForBeforeTheFirstFrameStillPlays) {
  // The hub's goals walk can run at the menu's own start, before the map's first frame.
  MapFixture f;
  prepare(f, 3, "0300010", "3", 1);
  SavingManager::saveData();
  f.engine.loadScene(MenuGame::kSceneName);
  auto& maps = f.maps();
  EXPECT_EQ(maps.getLevelUpdate(), 3);
  maps.updateMapFlow();
  EXPECT_EQ(maps.map_detail_time_text[3]->text, "01:02.50");
  f.seconds(3.0);
  EXPECT_EQ(f.game(6, "stgs_unlck"), "2");
  EXPECT_EQ(f.game(6, "lvl_upd"), "no");
  EXPECT_EQ(f.plain(0, "isEnmOn"), "0");
}

TEST(MapUpdate, ASecondStartWhilePlayingIsIgnored) {
  MapFixture f;
  prepare(f, 7, "0700010", "3", 3);
  f.load();
  f.seconds(0.2);
  f.maps().updateMapFlow();
  f.seconds(0.5);
  f.maps().updateMapFlow();
  f.seconds(0.5);  // 1.0 s: the medal step has run, and no second one waits
  EXPECT_EQ(f.plain(1, "07"), "0");
  EXPECT_FALSE(f.maps().isInvoking("update02_medal"));
  f.seconds(3.5);
  EXPECT_EQ(f.game(6, "lvls_unlck"), "8");
  EXPECT_FALSE(f.markers().mapOn[9]);
}

}  // namespace
}  // namespace rb::test
