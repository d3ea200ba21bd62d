// The stage task panel: the chain of checks with its steps, the stored progress, the buttons
// and the shortcuts, driven through the menu scene's panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include "localization/LocalizationSupport.h"
#include "menu/MenuGame.h"
#include "platform/anim/Animator.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "progression/StageTasksManager.h"
#include "tests/progression/MenuFixture.h"

namespace rb::test {
namespace {

// Plays the stage task panel in the loaded menu scene and checks what a player would see and what
// is stored. Each test that uses the fixture writes its records before load(), because the scene
// reads them at its start, then opens the panel with showStageTasks() and steps frames of 0.01 s.
// Animator states, button flags and records are compared after that. The rows of ChainCase feed
// the chain test, while the last test calls stageOfLevel() directly and needs no scene.
struct ChainCase {
  const char* name;
  int stage;
  // Character t belongs to task t, and character 0 turns to '1' once all tasks are done, as in
  // "01111" becoming "11111". Stage 1 has three tasks and so four characters.
  std::string entry;                         // game record 5 before
  std::map<std::pair<int, std::string>, std::string> records;  // (record, key) -> value
  std::vector<int> newTasks;                 // the lines that say "yes", in order
  std::string entryAfter;
  bool opens;
};

// Each test gets a fresh menu, but one test may call load() several times. tasks() therefore looks
// the manager up at every call instead of keeping a reference across loads.
class StageTasksTest : public ::testing::Test {
 protected:
  MenuFixture menu;
  StageTasksManager& tasks() { return *StageTasksManager::Instance(); }
  // Tasks are counted from 1 and anim_task from 0, so line(4) reads anim_task[3]. Zero is not a
  // valid argument: the cast would turn -1 into a huge index.
  Animator& line(int task) { return *tasks().anim_task[static_cast<std::size_t>(task - 1)]; }
};

TEST_F(StageTasksTest, ChainMarksNewTasksOneStepApartAndOpensOnlyWhenAllAreDone) {
  // In the first row all_spc is "0", so task 3 stays open and "00000" becomes "01101". In the
  // third row the medal count is "0" although task 1 is stored as done: a finished task is not
  // taken back.
  const std::vector<ChainCase> cases = {
      {"stage 2: medals, a rival and the upgrade, no mission",
       2,
       "00000",
       {{{1, "all_mdl"}, "3"}, {{1, "all_ens"}, "1"}, {{1, "all_spc"}, "0"}, {{28, "x_dr"}, "3"}},
       {1, 2, 4},
       "01101",
       false},
      {"stage 1: one medal, no artifact",
       1,
       "0000",
       {{{1, "all_mdl"}, "1"}, {{1, "artfct"}, "0"}},
       {1, 2},
       "0110",
       false},
      {"stage 3: all done before, not yet opened",
       3,
       "01111",
       {{{1, "all_mdl"}, "0"}},
       {},
       "11111",
       true},
      {"stage 5: the last task done now opens it",
       5,
       "01110",
       {{{6, "pl_buy2"}, "1"}},
       {4},
       "11111",
       true},
  };
  // All rows share one fixture, so a record set by an earlier row stays until a later one
  // overwrites it. A new row has to set every record its own tasks depend on.
  for (const ChainCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string key = "st_avl" + std::to_string(c.stage);
    MenuFixture::setGame(5, key, c.entry);
    for (const auto& [at, value] : c.records) MenuFixture::setGame(at.first, at.second, value);
    menu.load();
    tasks().showStageTasks(c.stage);
    // Taken after load() and the opening call, so all the times below count from the opening of
    // the panel.
    const double opened = menu.now();
    EXPECT_FALSE(tasks().but_back->interactable);
    EXPECT_FALSE(tasks().but_continue->interactable);
    // Lines done before the panel opened are green at once.
    for (int t = 1; t <= tasks().taskCount(); ++t)
      EXPECT_EQ(line(t).currentState(), c.entry[static_cast<std::size_t>(t)] == '1' ? "green" : "idle") << "line " << t;

    // Slot 0 is unused so that the index is the task number. An empty slot means the line never
    // said "yes", and a filled one keeps the first time only.
    std::array<std::optional<double>, 5> yesAt{};
    while (menu.now() - opened < 3.0) {
      menu.frames(1);
      for (int t = 1; t <= 4; ++t)
        if (!yesAt[static_cast<std::size_t>(t)] && line(t).currentState() == "yes") yesAt[static_cast<std::size_t>(t)] = menu.now() - opened;
      // Nothing is usable while the chain runs.
      if (menu.now() - opened < 0.5 + 0.45 * static_cast<double>(c.newTasks.size()) - 0.02) {
        // With three new tasks this window ends at 0.5 + 0.45 * 3 - 0.02 = 1.83 s, with none at
        // 0.48 s. The 0.02 leaves two frames of slack before the buttons may change.
        ASSERT_FALSE(tasks().but_back->interactable);
        ASSERT_FALSE(tasks().but_continue->interactable);
      }
    }
    double expected = StageTasksManager::kChainDelay;
    for (int t : c.newTasks) {
      // A done task offers no shortcut.
      EXPECT_FALSE(menu.object("MenuCanvas/StageTasks/Task" + std::to_string(t) + "/Go").activeInHierarchy()) << t;
      // Has to be fatal, since the next check dereferences the optional.
      ASSERT_TRUE(yesAt[static_cast<std::size_t>(t)].has_value()) << "task " << t << " never said yes";
      // The tolerance is one frame of 0.01 s plus a little for rounding.
      EXPECT_NEAR(*yesAt[static_cast<std::size_t>(t)], expected, 0.011) << "task " << t;
      // The step is added per new task, not per task number: for {1, 2, 4}, task 4 is due two
      // steps after task 1, and the open task 3 costs no time.
      expected += StageTasksManager::kTaskStep;
    }
    for (int t = 1; t <= 4; ++t) {
      // Covers both open tasks and those done earlier, which must not play the "yes" again.
      if (std::find(c.newTasks.begin(), c.newTasks.end(), t) == c.newTasks.end()) {
        EXPECT_FALSE(yesAt[static_cast<std::size_t>(t)].has_value()) << "task " << t << " said yes";
      }
    }
    EXPECT_EQ(MenuFixture::game(5, key), c.entryAfter);
    EXPECT_EQ(StageTasksManager::checkStageTasks(c.stage), c.opens);
    // After the chain exactly one of the two buttons is usable: continue when the stage opens,
    // back otherwise.
    EXPECT_EQ(tasks().but_continue->interactable, c.opens);
    EXPECT_EQ(tasks().but_back->interactable, !c.opens);
  }
}

// Stage 4 is opened before stage 1 in the same scene, so the second opening has to hide a fourth
// line that was really showing.
TEST_F(StageTasksTest, PanelShowsTheStagesTaskTextsAndStageOneHasThreeLines) {
  MenuFixture::setGame(5, "st_avl1", "0000");
  MenuFixture::setGame(5, "st_avl4", "00000");
  menu.load();
  tasks().showStageTasks(4);
  menu.frames(1);
  EXPECT_TRUE(menu.object("MenuCanvas/StageTasks/Task4").activeInHierarchy());
  EXPECT_EQ(menu.text("MenuCanvas/StageTasks/Task1/Text"), "Win 8 gold medals");
  EXPECT_EQ(menu.text("MenuCanvas/StageTasks/Task4/Text"), "Upgrade the start push to level 5");
  EXPECT_EQ(menu.text("MenuCanvas/StageTasks/Title"), "Stage 4");
  // A copy of the sprite name, to compare with after the panel has been filled for another stage.
  const std::string iconStage4 = tasks().icon4->sprite;
  tasks().buttonBack();
  menu.seconds(1.0);
  tasks().showStageTasks(1);
  menu.frames(1);
  EXPECT_FALSE(menu.object("MenuCanvas/StageTasks/Task4").activeInHierarchy());
  EXPECT_EQ(menu.text("MenuCanvas/StageTasks/Task3/Text"), "Find an artifact");
  EXPECT_EQ(menu.object("MenuCanvas/StageTasks").getComponent<Animator>()->currentState(), "show_3");
  EXPECT_EQ(tasks().icon4->sprite, iconStage4);  // stage 1 leaves the fourth icon alone
  tasks().showStageTasks(6);
  // Stage 6 is opened straight over stage 1, and its fourth icon comes from index 2 of sprites.
  EXPECT_EQ(tasks().icon4->sprite, tasks().sprites[2].sprite);
}

TEST_F(StageTasksTest, BackHidesThePanelAndItsTouchesUntilTheNextOpening) {
  MenuFixture::setGame(5, "st_avl2", "00000");
  menu.load();
  tasks().showStageTasks(2);
  // Gives the chain time to end, because Back cannot be used while it runs.
  menu.seconds(1.5);
  ASSERT_TRUE(menu.tap("MenuCanvas/StageTasks/Back"));
  // Checked without a frame in between: the panel counts as closed within the tap itself.
  EXPECT_FALSE(tasks().panelOpen());
  EXPECT_EQ(menu.object("MenuCanvas/StageTasks").getComponent<Animator>()->currentState(), "hide");
  // The panel takes no touches once hidden: its buttons cannot be pressed.
  EXPECT_FALSE(menu.tap("MenuCanvas/StageTasks/Back"));
}

TEST_F(StageTasksTest, ShortcutsWithoutAPlaceToGoAreAbsentAndHarmless) {
  MenuFixture::setGame(5, "st_avl2", "00000");
  MenuFixture::setGame(5, "st_avl3", "00000");
  MenuFixture::setPlain(0, "sel_stage", "2");
  // Both unlocked levels have their gold medal, rival and mission: the map finds no level for
  // the three task lines (99).
  MenuFixture::setGame(6, "lvls_unlck", "1");
  for (int level : {0, 1}) {
    MenuFixture::setPlain(1, MenuGame::getDoubleInt(level), "0");
    MenuFixture::setGame(7 + level, "enm", "3");
    MenuFixture::setGame(7 + level, "spec", "2");
  }
  menu.load();
  menu.frames(2);
  for (int stage : {2, 3}) {
    // Set again on each pass, since buttonBack() at the end of the first pass has moved it to "1".
    MenuFixture::setPlain(0, "sel_stage", "2");
    tasks().showStageTasks(stage);
    menu.seconds(1.0);
    // The upgrade shop and the colour page are not built, and the map found no task levels.
    for (int t = 1; t <= 4; ++t) {
      const std::string go = "MenuCanvas/StageTasks/Task" + std::to_string(t) + "/Go";
      EXPECT_FALSE(menu.object(go).activeInHierarchy()) << "stage " << stage << " task " << t;
    }
    // The hidden buttons cannot be tapped, so the handlers are called directly. Without a target
    // they must neither close the panel nor change the selected stage.
    tasks().task1Select();
    tasks().task4Select();
    EXPECT_TRUE(tasks().panelOpen());
    EXPECT_EQ(MenuFixture::plain(0, "sel_stage"), "2");
    // Back selects the stage before the locked one on the map.
    tasks().buttonBack();
    // The result follows from sel_stage, 2 - 1 = 1, and is the same for both panels shown.
    EXPECT_EQ(MenuFixture::plain(0, "sel_stage"), "1");
    menu.seconds(1.0);
  }
}

TEST_F(StageTasksTest, LevelShortcutOpensTheFirstLevelWithoutAMedalAndSelectsItsStage) {
  // The map's first level without a medal is the gold-medal task's level.
  const std::vector<std::pair<int, const char*>> table = {{0, "0"}, {2, "1"}, {5, "2"}, {9, "3"},
                                                          {12, "4"}, {13, "5"}, {18, "6"}, {19, "7"}};
  for (const auto& [level, selected] : table) {
    SCOPED_TRACE("level " + std::to_string(level));
    MenuFixture::setGame(6, "lvls_unlck", "19");
    // "0" is a gold medal and "3" none. For level 5, levels 0 to 4 have gold and 5 to 19 have
    // nothing, so the search must stop at 5.
    for (int i = 0; i < 20; ++i) MenuFixture::setPlain(1, MenuGame::getDoubleInt(i), i < level ? "0" : "3");
    MenuFixture::setGame(5, "st_avl7", "00000");
    MenuFixture::setPlain(0, "sel_stage", "7");
    menu.load();
    menu.frames(2);
    tasks().showStageTasks(7);
    menu.seconds(1.0);
    ASSERT_TRUE(menu.object("MenuCanvas/StageTasks/Task1/Go").activeInHierarchy());
    ASSERT_TRUE(menu.tap("MenuCanvas/StageTasks/Task1/Go"));
    EXPECT_EQ(tasks().task_level, level);
    EXPECT_FALSE(tasks().panelOpen());
    // Level 19 and above leave the selected stage as it was.
    EXPECT_EQ(MenuFixture::plain(0, "sel_stage"), selected);
    // The page change takes some frames, while the level, the panel and the selection above are
    // settled by the tap.
    menu.frames(40);
    EXPECT_TRUE(menu.shown(MenuGame::kFirstLevelPage + level));
  }
}

TEST(StageOfLevel, ShortcutSelectsTheStageOfItsLevel) {
  // Level 0 stands alone, then each stage takes three levels: 1 to 3 give 1, 4 to 6 give 2, up to
  // 16 to 18 for 6. From 19 on, as for the map's "no level" value 99, the answer is -1.
  const std::vector<std::pair<int, int>> table = {{0, 0},  {1, 1},  {3, 1},  {4, 2},  {6, 2},  {7, 3},  {9, 3},
                                                  {10, 4}, {12, 4}, {13, 5}, {15, 5}, {16, 6}, {18, 6}, {19, -1},
                                                  {99, -1}};
  for (const auto& [level, stage] : table) EXPECT_EQ(StageTasksManager::stageOfLevel(level), stage) << "level " << level;
}

}  // namespace
}  // namespace rb::test
