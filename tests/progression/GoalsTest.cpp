// The goal walk on the menu scene's goals page: bars and texts, goals reached with their reward
// popups pausing and resuming the walk, and the achievements of reached goals.
#include <gtest/gtest.h>

#include "menu/LoadingInfo.h"
#include "menu/MenuGame.h"
#include "platform/anim/Animator.h"
#include "platform/ui/UiSlider.h"
#include "progression/GoalsManager.h"
#include "progression/InfoPopup.h"
#include "services/ServicesConfig.h"
#include "store/intParse.h"
#include "tests/progression/MenuFixture.h"

namespace rb::test {
namespace {

class GoalsTest : public ::testing::Test {
 protected:
  MenuFixture menu;
  GoalsManager& goals() { return *GoalsManager::Instance(); }
  InfoPopup& popup() { return *InfoPopup::Instance(); }
  std::string row(int goal) { return "MenuCanvas/Goals/Goal" + std::to_string(goal + 1); }
  float bar(int goal) { return menu.component<UiSlider>(row(goal) + "/Bar").value(); }
  static int gold() { return intParse::ParseFast(MenuFixture::game(1, "gold")); }
};

TEST_F(GoalsTest, OpenCountingGoalShowsItsShareAndCount) {
  MenuFixture::allGoalsReported();
  MenuFixture::setGame(3, "gl20", "0");  // ten gold medals
  MenuFixture::setGame(3, "gl01", "0");  // 100 points of air time
  MenuFixture::setGame(1, "all_mdl", "7");
  MenuFixture::setGame(1, "all_trees", "99");
  menu.load();
  goals().refreshAllGoals();
  EXPECT_FLOAT_EQ(bar(20), 70.0f);
  EXPECT_EQ(menu.text(row(20) + "/Bar/Text"), "7 / 10");
  EXPECT_FLOAT_EQ(bar(1), 99.0f);  // integer share, never rounded up to done
  EXPECT_EQ(menu.text(row(1) + "/Bar/Text"), "99 / 100");
  EXPECT_NE(menu.component<Animator>(row(20)).currentState(), "done");
  // Reported goals are full: counted ones show their target, the others "Done".
  EXPECT_FLOAT_EQ(bar(2), 100.0f);
  EXPECT_EQ(menu.text(row(2) + "/Bar/Text"), "500 / 500");
  EXPECT_EQ(menu.text(row(22) + "/Bar/Lang"), "Done");
  EXPECT_EQ(menu.component<Animator>(row(22)).currentState(), "done");
  EXPECT_FALSE(goals().stopRefreshing);
  // The rows' state machines rest one second after the walk.
  menu.seconds(1.05);
  EXPECT_FALSE(menu.component<Animator>(row(22)).enabled());
}

TEST_F(GoalsTest, BarTextsNameTheStoredTargetsOfANewPlayer) {
  menu.load();  // the default state: no walk yet, the bars as authored
  for (int i = 0; i < GoalsManager::kGoals; ++i) {
    SCOPED_TRACE("goal " + std::to_string(i));
    const bool counting = GoalsManager::counted(i);
    EXPECT_EQ(menu.scene().find(row(i) + "/Bar/Lang") == nullptr, counting);
    if (!counting) continue;
    const std::string text = menu.text(row(i) + "/Bar/Text");
    EXPECT_EQ(text, "0 / " + MenuFixture::game(4, GoalsManager::goalKey(i)));
  }
}

TEST_F(GoalsTest, TwoGoalsInOneRacePauseTheWalkAndPayAfterEachPopupCloses) {
  MenuFixture::allGoalsReported();
  MenuFixture::setGame(3, "gl03", "0");  // 2,000 points of air time
  MenuFixture::setGame(3, "gl05", "0");  // 100 protection power-ups
  MenuFixture::setGame(1, "all_trees", "2100");
  MenuFixture::setGame(1, "pk_gr", "100");
  MenuFixture::setGame(2, "gl03", "777");
  MenuFixture::setGame(2, "gl05", "333");
  MenuFixture::setGame(1, "gold", "1000");
  menu.load();
  goals().refreshAllGoals();
  // The walk stops at goal 3: its popup is open, goal 5 is not reached yet, nothing is paid.
  EXPECT_TRUE(goals().stopRefreshing);
  EXPECT_TRUE(popup().goalOpen());
  EXPECT_EQ(popup().item_no, 3);
  EXPECT_EQ(MenuFixture::game(3, "gl03"), "1");
  EXPECT_EQ(MenuFixture::game(3, "gl05"), "0");
  EXPECT_EQ(gold(), 1000);
  menu.frames(2);
  EXPECT_EQ(menu.text("MenuCanvas/InfoPopup/Goal/Body"), "Earn 2,000 points of air time");
  // A walk asked for while the popup is open ends at once.
  goals().refreshAllGoals();
  EXPECT_EQ(MenuFixture::game(3, "gl05"), "0");

  ASSERT_TRUE(menu.tap("MenuCanvas/InfoPopup/Goal/Open"));
  const double closed = menu.now();
  EXPECT_EQ(gold(), 1777);
  popup().closeInfo();  // a second close pays nothing
  EXPECT_EQ(gold(), 1777);
  while (MenuFixture::game(3, "gl05") == "0" && menu.now() - closed < 2.0) menu.frames(1);
  EXPECT_NEAR(menu.now() - closed, InfoPopup::kResumeSeconds, 0.011);
  EXPECT_EQ(goals().startRefresh, 4);
  EXPECT_EQ(popup().item_no, 5);
  EXPECT_EQ(gold(), 1777);

  menu.seconds(0.5);
  ASSERT_TRUE(menu.tap("MenuCanvas/InfoPopup/Goal/Open"));
  EXPECT_EQ(gold(), 2110);
  menu.seconds(1.05);
  EXPECT_FALSE(goals().stopRefreshing);
  EXPECT_EQ(goals().startRefresh, 6);
  EXPECT_FLOAT_EQ(bar(5), 100.0f);
  EXPECT_EQ(menu.text(row(5) + "/Bar/Text"), "100 / 100");
  // Signed out: both stay reached but unreported.
  EXPECT_EQ(MenuFixture::game(3, "gl03"), "1");
  EXPECT_EQ(MenuFixture::game(3, "gl05"), "1");
}

TEST_F(GoalsTest, GoalsWithoutACountFollowTheirConditions) {
  MenuFixture::allGoalsReported();
  for (const char* key : {"gl00", "gl22", "gl34", "gl39"}) MenuFixture::setGame(3, key, "0");
  MenuFixture::setGame(7, "time", "41.5");  // the training course finished
  MenuFixture::setGame(6, "pl_buy1", "0");
  MenuFixture::setGame(26, "time", "999");
  MenuFixture::setGame(6, "imp_buy", "1");
  menu.load();
  goals().refreshAllGoals();
  EXPECT_EQ(popup().item_no, 0);
  EXPECT_EQ(MenuFixture::game(3, "gl00"), "1");
  EXPECT_EQ(menu.text(row(0) + "/Bar/Lang"), "Done");
  goals().setRefresh(1);
  EXPECT_EQ(popup().item_no, 39);  // goals 22 and 34 are not reached
  EXPECT_EQ(MenuFixture::game(3, "gl22"), "0");
  EXPECT_EQ(MenuFixture::game(3, "gl34"), "0");
  EXPECT_EQ(menu.text(row(22) + "/Bar/Lang"), "Not done");
  EXPECT_FLOAT_EQ(bar(22), 0.0f);
}

TEST_F(GoalsTest, FifthArtifactGoalTakesTheArtifactTipOutOfTheRotation) {
  MenuFixture::allGoalsReported();
  MenuFixture::setGame(3, "gl28", "0");
  MenuFixture::setGame(1, "artfct", "5");
  menu.load();
  ASSERT_NE(LoadingInfo::Instance()->getHelpIndex(12), 3);
  goals().refreshAllGoals();
  EXPECT_EQ(popup().item_no, 28);
  EXPECT_EQ(LoadingInfo::Instance()->getHelpIndex(12), 3);
}

TEST_F(GoalsTest, ReachedGoalsAreReportedUntilTheServiceTakesThem) {
  struct Case {
    const char* name;
    bool signedIn;
    bool accept;
    const char* state;
    std::size_t reports;
  };
  const Case cases[] = {{"signed out", false, true, "1", 0},
                        {"signed in, refused", true, false, "1", 1},
                        {"signed in, taken", true, true, "2", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MenuFixture::allGoalsReported();
    MenuFixture::setGame(3, "gl07", "1");
    menu.games.signedIn = c.signedIn;
    menu.games.accept = c.accept;
    menu.games.achievements.clear();
    menu.load();
    goals().refreshAllGoals();
    EXPECT_EQ(MenuFixture::game(3, "gl07"), c.state);
    ASSERT_EQ(menu.games.achievements.size(), c.reports);
    if (c.reports > 0) {
      EXPECT_EQ(menu.games.achievements[0], ServicesConfig::game().goalAchievement(7));
    }
    EXPECT_FALSE(popup().goalOpen());  // reached earlier: no popup again
    EXPECT_FLOAT_EQ(bar(7), 100.0f);
  }
}

}  // namespace
}  // namespace rb::test

namespace rb::test {
namespace {

TEST(GoalWalkEnd, HandsOverToTheMapsPendingUpdateOrToThePlainMap) {
  struct Case {
    const char* update;
    int page;  // shown after the walk
  };
  const Case cases[] = {{"no", MenuGame::kMapPage}, {"0200100", MenuGame::kFirstLevelPage + 2}};
  MenuFixture menu;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.update);
    MenuFixture::allGoalsReported();
    MenuFixture::setGame(6, "lvl_upd", c.update);
    MenuFixture::setGame(6, "lvls_unlck", "2");
    menu.load();
    menu.frames(2);
    GoalsManager::Instance()->refreshAllGoals();
    menu.frames(50);
    EXPECT_TRUE(menu.shown(c.page));
    EXPECT_FALSE(menu.shown(c.page == MenuGame::kMapPage ? MenuGame::kFirstLevelPage + 2 : MenuGame::kMapPage));
  }
}

}  // namespace
}  // namespace rb::test
