// The menu controller in the real menu scene: the first page, races started from the title
// page and the map, the back key and quit, the reminder, the badges and the input block.
#include <gtest/gtest.h>

#include <string>

#include "MenuFixture.h"
#include "menu/LoadManager.h"
#include "menu/MenuGame.h"
#include "effects/StaticCombine.h"
#include "platform/render/MeshRenderer.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiTouchBlocker.h"

namespace rb::test {
namespace {

// The title view's rocks, trees and peaks draw as a few batches; the player's ball, which takes
// the colour of the ball in use, stays a renderer of its own.
TEST(MenuScenery, TheTitleViewIsBatchedButNotTheBall) {
  MenuFixture menu;
  menu.openMenu();
  const auto& combine = *menu.object("MenuWorld/TitleView").getComponent<StaticCombine>();
  EXPECT_GT(combine.mergedCount(), 20u);
  EXPECT_LE(combine.batchCount(), 6u);
  const auto* ball = menu.object("MenuWorld/TitleView/Ball").getComponent<MeshRenderer>();
  ASSERT_NE(ball, nullptr);
  EXPECT_TRUE(ball->enabled());
}

TEST(MenuGameNames, DoubleIntsAndLevelScenes) {
  const std::pair<int, const char*> cases[] = {{0, "00"}, {7, "07"}, {9, "09"}, {10, "10"}, {12, "12"}, {39, "39"}};
  for (const auto& [n, text] : cases) {
    EXPECT_EQ(MenuGame::getDoubleInt(n), text);
    EXPECT_EQ(MenuGame::levelSceneName(n), std::string("level_") + text);
  }
}

// The first page: the hub only after a race (more than 15 s since the start) with the
// training finished; otherwise the title page.
TEST(MenuFirstPage, ByTimeSinceStartAndTraining) {
  struct Case {
    double secondsBefore;
    const char* trainingTime;
    int page;
  };
  const Case cases[] = {{0.0, "999", 2}, {0.0, "41.5", 2}, {16.0, "999", 2}, {16.0, "41.5", 4}, {14.0, "41.5", 2}};
  for (const Case& c : cases) {
    MenuFixture menu;
    menu.setGame(7, "time", c.trainingTime);
    menu.spendRealTime(c.secondsBefore);
    menu.openMenu();
    EXPECT_FALSE(menu.shown(2) || menu.shown(4)) << "no page before 0.15 s";
    menu.seconds(0.2);
    const int other = c.page == 2 ? 4 : 2;
    EXPECT_TRUE(menu.shown(c.page)) << c.secondsBefore << " s, training " << c.trainingTime;
    EXPECT_FALSE(menu.shown(other)) << c.secondsBefore << " s, training " << c.trainingTime;
  }
}

TEST(MenuFirstPage, APendingLevelUpKeepsTheVideoButtonAsItWas) {
  MenuFixture menu;
  menu.setGame(7, "time", "41.5");
  menu.setGame(6, "lvl_new", "1");
  menu.spendRealTime(16);
  MenuGame& game = menu.openMenu();
  menu.prefs().setString(MenuGame::kAdsTimeKey, "2099-01-01 00:00:00");  // a video would be blocked
  menu.seconds(0.2);
  EXPECT_TRUE(menu.shown(4));
  EXPECT_TRUE(game.videoUsable());
}

TEST(MenuStart, TheTrainingStartsFromTheTitlePage) {
  for (const char* first : {"0", "3"}) {
    MenuFixture menu;
    menu.setPlain(0, "first", first);
    menu.setGame(6, "pl_ball1", "30");
    MenuGame& game = menu.openMenu();
    menu.seconds(0.2);
    ASSERT_TRUE(menu.shown(2));
    ASSERT_TRUE(menu.object("MenuCanvas/Title/Frame/Start").getComponent<UiButton>()->tap());
    menu.seconds(0.5);
    EXPECT_TRUE(menu.shown(0));
    EXPECT_FALSE(menu.shown(2));
    EXPECT_EQ(game.level_name, "level_00");
    EXPECT_EQ(menu.game(6, "pl_ball1"), "27");
    EXPECT_EQ(menu.game(6, "pl_ball2"), "30");
    EXPECT_EQ(menu.plain(0, "first"), std::string(first) == "0" ? "1" : first);
    // The load starts 2 s after the button and is committed first.
    menu.seconds(1.3);
    EXPECT_EQ(LoadManager::Instance()->backgroundLoad(), nullptr);
    menu.seconds(0.3);
    ASSERT_NE(LoadManager::Instance()->backgroundLoad(), nullptr);
    EXPECT_EQ(LoadManager::Instance()->backgroundLoad()->sceneName(), "level_00");
    // A second press while loading changes nothing (the player's ball stays saved).
    game.start_game();
    EXPECT_EQ(menu.game(6, "pl_ball2"), "30");
  }
}

TEST(MenuStart, WithTheTrainingDoneTheStartButtonOpensTheHub) {
  MenuFixture menu;
  menu.setGame(7, "time", "41.5");
  MenuGame& game = menu.openMenu();
  menu.seconds(0.2);
  game.start_game();
  menu.seconds(0.1);
  EXPECT_TRUE(menu.shown(4));
  EXPECT_FALSE(menu.shown(2));
  EXPECT_FALSE(menu.shown(0));
  EXPECT_FALSE(game.loading());
}

// A level from the map: its scene, the ball it races with, and the load after 1 s.
TEST(MenuLoad, LevelSceneAndBall) {
  struct Case {
    int level;
    const char* special;
    const char* scene;
    const char* ball;
  };
  const Case cases[] = {{7, "0", "level_07", "29"}, {12, "0", "level_12", "29"}, {0, "0", "level_00", "27"}, {3, "1", "level_03", "27"}};
  for (const Case& c : cases) {
    MenuFixture menu;
    menu.setGame(7, "time", "41.5");
    menu.setGame(6, "pl_ball1", "29");
    menu.spendRealTime(16);
    MenuGame& game = menu.openMenu();
    menu.seconds(0.2);
    ASSERT_TRUE(menu.shown(4));
    menu.setPlain(0, "isSpecOn", c.special);  // the map's mission button sets it before the load
    game.load(c.level);
    menu.seconds(0.5);
    EXPECT_TRUE(menu.shown(0)) << c.level;
    EXPECT_FALSE(menu.shown(4)) << c.level;
    EXPECT_EQ(game.level_name, c.scene);
    EXPECT_EQ(menu.game(6, "pl_ball1"), c.ball) << c.level;
    EXPECT_EQ(menu.game(6, "pl_ball2"), std::string(c.ball) == "27" ? "29" : "28") << c.level;
    menu.seconds(0.6);
    ASSERT_NE(LoadManager::Instance()->backgroundLoad(), nullptr) << c.level;
    EXPECT_EQ(LoadManager::Instance()->backgroundLoad()->sceneName(), c.scene);
  }
}

TEST(MenuLoad, TheRecordStoreGivesThePlayersBallBackInTheMenu) {
  MenuFixture menu;
  menu.setGame(6, "pl_ball1", "31");
  MenuGame& game = menu.openMenu();
  menu.seconds(0.2);
  game.load(0);
  EXPECT_EQ(menu.game(6, "pl_ball1"), "27");
  menu.seconds(1.1);  // committed with the fixed ball
  menu.openMenu();
  EXPECT_EQ(menu.game(6, "pl_ball1"), "31");
}

TEST(MenuBackKey, OpensTheQuitConfirmationAndCancelRestoresTheInputState) {
  MenuFixture menu;
  MenuGame& game = menu.openMenu();
  menu.seconds(0.2);
  game.setupEventBlockInput(true);  // the stage tasks' blocker is on
  menu.input.pressBack();
  menu.seconds(0.1);
  EXPECT_TRUE(game.isQuit);
  EXPECT_TRUE(menu.shown(MenuGame::kQuitPage));
  EXPECT_TRUE(menu.uiInput.enabled);
  EXPECT_TRUE(game.blockInput->enabled());
  // The confirmation's buttons take touches over the blocker; the page below does not.
  EXPECT_TRUE(menu.object("MenuCanvas/Quit/Frame/No").getComponent<UiButton>()->canTap());
  menu.input.pressBack();  // already open: nothing
  menu.seconds(0.1);
  EXPECT_TRUE(game.isQuit);
  game.CancelAppQuit();
  menu.seconds(0.1);
  EXPECT_FALSE(game.isQuit);
  EXPECT_FALSE(menu.shown(MenuGame::kQuitPage));
  EXPECT_TRUE(game.blockInput->enabled());  // as it was
  EXPECT_FALSE(menu.engine.quitRequested());
}

TEST(MenuBackKey, IgnoredWhileInputIsBlocked) {
  MenuFixture menu;
  MenuGame& game = menu.openMenu();
  menu.seconds(0.2);
  game.showGoals();  // blocks input for 0.6 s
  EXPECT_FALSE(menu.uiInput.enabled);
  menu.input.pressBack();
  menu.seconds(0.1);
  EXPECT_FALSE(game.isQuit);
  menu.seconds(0.6);
  EXPECT_TRUE(menu.uiInput.enabled);
  EXPECT_FALSE(game.blockInput->enabled());
  // Unblocked, the back key closes the goals page opened from the hub instead of asking to quit.
  menu.input.pressBack();
  menu.seconds(0.1);
  EXPECT_FALSE(game.isQuit);
  EXPECT_FALSE(menu.shown(MenuGame::kQuitPage));
  menu.seconds(0.7);
  EXPECT_FALSE(menu.shown(MenuGame::kGoalsPage));
  // Back on the hub, it asks.
  menu.input.pressBack();
  menu.seconds(0.1);
  EXPECT_TRUE(game.isQuit);
}

TEST(MenuBackKey, QuitCommitsFlushesAndEnds) {
  MenuFixture menu;
  MenuGame& game = menu.openMenu();
  menu.seconds(0.2);
  menu.setGame(1, "gold", "4321");
  game.AppQuit();
  EXPECT_TRUE(menu.engine.quitRequested());
  EXPECT_GE(menu.analytics.flushes, 1);
  menu.openMenu();  // a new start-up reads the committed state
  EXPECT_EQ(menu.game(1, "gold"), "4321");
}

TEST(MenuBlock, ASceneChangeNeverLeavesTheUiInputOff) {
  MenuFixture menu;
  MenuGame& game = menu.openMenu();
  game.setupEvent(false);
  EXPECT_FALSE(menu.uiInput.enabled);
  menu.engine.loadScene("empty");
  menu.seconds(0.1);
  EXPECT_TRUE(menu.uiInput.enabled);
}

TEST(MenuReminder, ScheduledWhileTheLastLevelIsUnfinished) {
  struct Case {
    const char* lastLevelTime;
    const char* days;
    bool scheduled;
  };
  const Case cases[] = {{"999", "2", true}, {"999", "5", true}, {"75.125", "2", false}};
  for (const Case& c : cases) {
    MenuFixture menu;
    menu.setGame(26, "time", c.lastLevelTime);
    menu.setPlain(0, "noteCnt", c.days);
    menu.openMenu();
    EXPECT_EQ(menu.reminders.cancels, 1);
    ASSERT_EQ(menu.reminders.scheduled.size(), c.scheduled ? 1u : 0u) << c.lastLevelTime;
    if (!c.scheduled) continue;
    const Reminder& r = menu.reminders.scheduled.front();
    EXPECT_EQ(r.delay.count(), std::stoi(c.days) * 86400);
    EXPECT_EQ(r.title, "The mountains are waiting!");
    EXPECT_FALSE(r.body.empty());
    EXPECT_EQ(r.smallIcon, "Star");
    // Every start of the menu replaces the earlier reminder.
    menu.openMenu();
    EXPECT_EQ(menu.reminders.cancels, 2);
    EXPECT_EQ(menu.reminders.scheduled.size(), 1u);
  }
}

// The free-offer teasers, decided at the scene start.
TEST(MenuBadges, FreeCardAndFreeUpgrade) {
  struct Case {
    const char* medals;
    const char* cardBought;
    const char* freeTaken;
    const char* upgrades;  // the level of all four upgrades
    const char* ability;
    bool card;
    bool upgrade;
  };
  const Case cases[] = {
      {"3", "0", "0", "1", "1", true, true},  {"2", "0", "0", "1", "1", false, true}, {"3", "1", "0", "0", "1", false, false},
      {"3", "0", "1", "1", "1", false, false}, {"1", "0", "0", "1", "1", false, false}, {"5", "0", "0", "1", "2", true, false},
  };
  for (const Case& c : cases) {
    MenuFixture menu;
    menu.setGame(1, "all_mdl", c.medals);
    menu.setGame(6, "imp_buy", c.cardBought);
    menu.setGame(6, "freeImp", c.freeTaken);
    for (const char* key : {"x_dr", "x_sp_rot", "x_st_sp", "x_sp_str"}) menu.setGame(28, key, c.upgrades);
    menu.setGame(28, "x_abil", c.ability);
    MenuGame& game = menu.openMenu();
    const std::string name = std::string("medals ") + c.medals + " bought " + c.cardBought + " free " + c.freeTaken;
    EXPECT_EQ(game.try_for_free->activeSelf(), c.card) << name;
    EXPECT_EQ(game.try_for_free_upg->activeSelf(), c.upgrade) << name;
    EXPECT_EQ(game.but_improve->controller() == game.animContHighlight.get(), c.card) << name;
    EXPECT_EQ(game.but_upgrade->controller() == game.animContHighlight.get(), c.upgrade) << name;
    // The shop takes them away: each button gets its own controller back.
    game.hideTryForFree();
    game.hideTryForFreeUpg();
    for (const Animator* b : {game.but_improve, game.but_upgrade}) {
      ASSERT_NE(b->controller(), nullptr) << name;
      EXPECT_EQ(b->controller()->name, "button") << name;  // each its own controller again
    }
  }
}

TEST(MenuSettings, SettersStoreTheRecords) {
  MenuFixture menu;
  MenuGame& game = menu.openMenu();
  game.setQuality("0");
  game.setVision("2");
  game.setControl1();
  EXPECT_EQ(menu.plain(0, "quality"), "0");
  EXPECT_EQ(menu.plain(0, "shadows"), "2");
  EXPECT_EQ(menu.plain(0, "control"), "1");
  game.setControl2();
  EXPECT_EQ(menu.plain(0, "control"), "2");
}

}  // namespace
}  // namespace rb::test
