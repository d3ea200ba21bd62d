// The menu camera's poses and fade, and the background loader behind the loading page.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "MenuFixture.h"
#include "pages/CameraFollowMenu.h"
#include "menu/LoadManager.h"
#include "menu/MenuGame.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/ScreenFade.h"
#include "platform/ui/UiButton.h"

namespace rb::test {
namespace {

// Moves the camera between two poses 100 units apart and samples it at about 0.5 and 1.1 glide
// lengths, once underway and once past the end.
TEST(MenuCamera, GlidesToAPoseOnRealTimeAndIgnoresUnknownNames) {
  MenuFixture menu;
  menu.openMenu();
  CameraFollowMenu& camera = *CameraFollowMenu::Instance();
  EXPECT_EQ(camera.currentPose(), "title");
  GameObject& lens = *camera.camera;
  // A copy, not a reference, so the distances below are measured from the starting point while the
  // camera moves.
  const glm::vec3 start = lens.transform().position;
  camera.addPose("test", start + glm::vec3(0, 0, 100), start + glm::vec3(0, 0, 0));
  // The fixture's seconds() counts real ticks, so its loop still ends with the time scale at 0.
  menu.engine.time().setTimeScale(0);  // a frozen game: the camera still moves
  camera.setMenuAnim("test");
  menu.seconds(camera.glideSeconds * 0.5);
  const float half = glm::length(lens.transform().position - start);
  // The wide band, 20 to 80 of 100 units at half time, proves the camera is on its way without
  // fixing the shape of the easing.
  EXPECT_GT(half, 20.0f);
  EXPECT_LT(half, 80.0f);
  EXPECT_TRUE(camera.gliding());
  menu.seconds(camera.glideSeconds * 0.6);
  EXPECT_FALSE(camera.gliding());
  EXPECT_NEAR(glm::length(lens.transform().position - (start + glm::vec3(0, 0, 100))), 0.0f, 1e-3f);
  // An unknown name must leave the last valid pose in place, here "test".
  camera.setMenuAnim("no_such_pose");
  EXPECT_EQ(camera.currentPose(), "test");
  menu.engine.time().setTimeScale(1);
}

// Follows one load through its stages: Continue locked, load held ready, tap, fade, then the scene
// switch.
TEST(MenuLoader, HoldsTheRaceUntilContinueThenFadesAndSwitches) {
  MenuFixture menu;
  // A finished training time and more than 15 s since the start make the hub the first page, so
  // the level is loaded from there. Both are set up before the menu opens.
  menu.setGame(7, "time", "41.5");
  menu.spendRealTime(16);
  MenuGame& game = menu.openMenu();
  menu.seconds(0.2);
  game.load(4);
  LoadManager& loader = *LoadManager::Instance();
  UiButton& go = *loader.but_continue;
  while (loader.backgroundLoad() == nullptr && menu.engine.time().timeSinceLevelLoad() < 5) menu.seconds(0.01);
  // The wait above gives up 5 s after the scene load, so a load that never begins fails here
  // instead of hanging the test.
  ASSERT_NE(loader.backgroundLoad(), nullptr);
  EXPECT_FALSE(go.interactable);
  EXPECT_FALSE(go.canTap());
  menu.seconds(0.2);
  EXPECT_TRUE(loader.isFinish());
  EXPECT_TRUE(go.interactable);
  EXPECT_EQ(loader.load_indicator->currentState(), "hidden");
  // Held at 0.9 however long the player reads the tip.
  menu.seconds(3);
  EXPECT_EQ(menu.scene().name(), "start_game");
  EXPECT_DOUBLE_EQ(loader.backgroundLoad()->progress(), 0.9);
  // Taken just before the tap, so flushes from earlier steps do not count and exactly one must
  // come from Continue.
  const int flushes = menu.analytics.flushes;
  ASSERT_TRUE(go.tap());
  EXPECT_EQ(menu.analytics.flushes, flushes + 1);
  ScreenFade& fade = *CameraFollowMenu::Instance()->screenColorTrans;
  // The switch waits for the fade: 0.5 s after the tap the screen is nearly covered but the menu
  // scene is still current, and by about 0.6 s the level has replaced it.
  menu.seconds(0.5);
  EXPECT_EQ(menu.scene().name(), "start_game");
  EXPECT_GT(fade.alpha, 0.9f);
  EXPECT_FALSE(menu.shown(0));
  menu.seconds(0.1);
  EXPECT_EQ(menu.scene().name(), "level_04");
}

TEST(MenuLoader, TheCloudLoadRestartsTheMenu) {
  MenuFixture menu;
  menu.openMenu();
  LoadManager::Instance()->loadCloudSave();
  menu.seconds(0.05);
  EXPECT_EQ(menu.scene().name(), "start_game");
  EXPECT_NE(LoadManager::Instance(), nullptr);
  EXPECT_EQ(menu.engine.time().timeSinceLevelLoad() < 0.1, true);
}

}  // namespace
}  // namespace rb::test
