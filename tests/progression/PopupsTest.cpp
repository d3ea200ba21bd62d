// The hub's status bar, the level-up popup and the information popup, driven through the menu
// scene's pages and the present's tap targets.
#include <gtest/gtest.h>

#include "pages/CanvSwitch.h"
#include "menu/MenuGame.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "progression/CloseLvlBut.h"
#include "progression/GoalsManager.h"
#include "progression/InfoPopup.h"
#include "progression/NewLevel.h"
#include "progression/StageCloseInfo.h"
#include "progression/UpdateStatus.h"
#include "platform/ui/UiEventSystem.h"
#include "race/flow/gold_scores.h"
#include "store/SavingManager.h"
#include "tests/progression/MenuFixture.h"

namespace rb::test {
namespace {

constexpr const char* kStatus = "MenuCanvas/Hub/Status";

class PopupsTest : public ::testing::Test {
 protected:
  MenuFixture menu;
};

TEST_F(PopupsTest, StatusBarShowsGroupedBalancesLevelAndCardStocks) {
  MenuFixture::setGame(1, "gold", "1234567");
  MenuFixture::setGame(1, "lvl", "6");
  MenuFixture::setGame(1, "exp", "3000");  // past level 6's 2,700: level 7, next at 3,500
  MenuFixture::setGame(1, "crtv1", "5");
  MenuFixture::setGame(1, "crtv2", "0");
  MenuFixture::setGame(1, "crtv3", "12");
  MenuFixture::setGame(1, "crtv4", "1");
  MenuFixture::setGame(1, "crtv5", "0");
  menu.load();
  const std::string s = kStatus;
  EXPECT_EQ(menu.text(s + "/Gold"), "1,234,567");
  EXPECT_EQ(menu.text(s + "/Level"), "Level 7");
  EXPECT_EQ(menu.text(s + "/NextLevel"), "Experience 3,000 / 3,500");
  // A second run of the level update (a language change) does not repeat the numbers.
  UpdateStatus::Instance()->updateLvl();
  EXPECT_EQ(menu.text(s + "/Level"), "Level 7");
  const struct {
    int card;
    bool shown;
    const char* stock;
  } cards[] = {{1, true, "5"}, {2, false, nullptr}, {3, true, "12"}, {4, true, nullptr}, {5, false, nullptr}};
  for (const auto& c : cards) {
    const std::string icon = s + "/Card" + std::to_string(c.card);
    EXPECT_EQ(menu.object(icon).activeInHierarchy(), c.shown) << "card " << c.card;
    if (c.stock != nullptr) {
      EXPECT_EQ(menu.text(icon + "/Stock"), c.stock);
    }
  }
  EXPECT_FALSE(menu.object(s + "/Card2/Stock").activeInHierarchy());
  // A card bought later shows again with its stock.
  MenuFixture::setGame(1, "crtv2", "3");
  UpdateStatus::Instance()->updateCart2();
  EXPECT_TRUE(menu.object(s + "/Card2/Stock").activeInHierarchy());
  EXPECT_EQ(menu.text(s + "/Card2/Stock"), "3");
}

TEST_F(PopupsTest, GoldCounterAnimatesAndCatchesUpAfterTheDelay) {
  MenuFixture::setGame(1, "gold", "500");
  menu.load();
  const std::string gold = std::string(kStatus) + "/Gold";
  MenuFixture::setGame(1, "gold", "2500");
  gold_scores::Instance()->getGold("2,000");
  EXPECT_EQ(menu.text("MenuCanvas/GoldPopup/Text"), "+2,000");
  auto& counter = menu.component<Animator>(gold);
  EXPECT_EQ(counter.currentState(), "gold_get");
  menu.seconds(0.75);
  EXPECT_EQ(menu.text(gold), "500");
  menu.seconds(0.1);
  EXPECT_EQ(menu.text(gold), "2,500");
  menu.seconds(1.7);
  EXPECT_FALSE(counter.enabled());
}

TEST_F(PopupsTest, LevelUpPaysLevelTimesMultiplierOnceAndThenWalksTheGoals) {
  MenuFixture::allGoalsReported();
  MenuFixture::setGame(3, "gl00", "0");
  MenuFixture::setGame(7, "time", "40.2");  // goal 0 is waiting for the walk
  MenuFixture::setGame(1, "lvl", "6");
  MenuFixture::setGame(1, "exp", "3000");
  MenuFixture::setGame(1, "gold", "100");
  MenuFixture::setGame(6, "lvl_mult", "50");
  menu.load();
  ASSERT_EQ(SavingManager::getCurrentLevel(), 7);
  ASSERT_EQ(MenuFixture::game(6, "lvl_new"), "1");
  auto& level = *NewLevel::Instance();
  auto& tap = menu.component<Collider>("MenuWorld/Present/CloseLevel");
  EXPECT_FALSE(tap.enabled());
  level.showNewLevel();
  menu.frames(30);
  EXPECT_TRUE(menu.shown(MenuGame::kNewLevelPage));
  EXPECT_EQ(menu.text("MenuCanvas/NewLevel/LevelText"), "7");
  EXPECT_TRUE(tap.enabled());
  EXPECT_EQ(menu.component<Animator>("MenuWorld/Present/Box").currentState(), "present");
  EXPECT_TRUE(menu.component<ParticleSystem>("MenuWorld/Present/Sparkles").isPlaying());

  menu.component<CloseLvlBut>("MenuWorld/Present/CloseLevel").onTap();  // the player taps the present
  const double closed = menu.now();
  EXPECT_EQ(MenuFixture::game(1, "gold"), "450");
  EXPECT_EQ(MenuFixture::game(6, "lvl_new"), "0");
  EXPECT_EQ(menu.text("MenuCanvas/GoldPopup/Text"), "+350");
  EXPECT_FALSE(tap.enabled());
  EXPECT_EQ(menu.component<Animator>("MenuWorld/Present/Box").currentState(), "unlock");
  // Another tap, or a direct close, pays nothing more.
  menu.component<CloseLvlBut>("MenuWorld/Present/CloseLevel").onTap();
  level.closeInfo();
  EXPECT_EQ(MenuFixture::game(1, "gold"), "450");
  menu.frames(30);
  EXPECT_FALSE(menu.shown(MenuGame::kNewLevelPage));
  // One second after the close the goal walk runs and stops at the training goal.
  while (!InfoPopup::Instance()->goalOpen() && menu.now() - closed < 2.0) menu.frames(1);
  EXPECT_NEAR(menu.now() - closed, NewLevel::kGoalsDelay, 0.011);
  EXPECT_EQ(InfoPopup::Instance()->item_no, 0);
}

TEST_F(PopupsTest, InformationPopupShowsItsTextAndClosesWithoutPaying) {
  MenuFixture::setGame(1, "gold", "100");
  menu.load();
  auto& popup = *InfoPopup::Instance();
  auto& close = menu.component<Collider>("MenuWorld/Present/CloseInfo");
  EXPECT_FALSE(close.enabled());
  menu.component<StageCloseInfo>("MenuWorld/Present/CloseInfo").onTap();  // nothing open: nothing happens
  popup.showInfo("info_spec");
  menu.frames(10);
  // Touches wait while the popup comes up, then its close button takes one.
  EXPECT_FALSE(menu.tap("MenuCanvas/InfoPopup/Info/Close"));
  menu.frames(60);
  EXPECT_TRUE(popup.isInfo);
  EXPECT_TRUE(close.enabled());
  EXPECT_TRUE(menu.object("MenuCanvas/InfoPopup/Info").activeInHierarchy());
  EXPECT_FALSE(menu.object("MenuCanvas/InfoPopup/Goal").activeInHierarchy());
  EXPECT_EQ(menu.text("MenuCanvas/InfoPopup/Info/Body"),
            "Every level has a special mission. Complete it for extra experience.");
  ASSERT_TRUE(menu.tap("MenuCanvas/InfoPopup/Info/Close"));
  EXPECT_FALSE(popup.isInfo);
  EXPECT_FALSE(close.enabled());
  EXPECT_EQ(menu.component<Animator>("MenuCanvas/InfoPopup").currentState(), "hide");
  EXPECT_EQ(MenuFixture::game(1, "gold"), "100");
  menu.seconds(1.5);
  EXPECT_EQ(GoalsManager::Instance()->startRefresh, 0);  // no walk resumed
}

// While a goal's present waits to be opened, the menu behind the popup takes no touches (the
// present itself still takes its 3D tap through the shade: see the goals scripts).
TEST_F(PopupsTest, GoalPopupKeepsTheMenuOutOfReach) {
  menu.load();
  menu.scene().findComponent<CanvSwitch>()->switch_page_go_fast(99, MenuGame::kHubPage);
  menu.seconds(1.0);
  const glm::vec2 onStatus{160.0f, 42.0f};  // the gold counter, on a 1280x720 screen
  GameObject* before = UiEventSystem::hitTest(menu.scene(), onStatus, 1280, 720);
  ASSERT_NE(before, nullptr);
  EXPECT_TRUE(before->path().starts_with(kStatus)) << before->path();

  InfoPopup::Instance()->showInfo2(3);
  menu.seconds(2.0);  // the popup is up and the camera has come to the present
  GameObject* during = UiEventSystem::hitTest(menu.scene(), onStatus, 1280, 720);
  ASSERT_NE(during, nullptr);
  EXPECT_EQ(during->path(), "MenuCanvas/InfoPopup/Goal/Shade");
}

}  // namespace
}  // namespace rb::test
