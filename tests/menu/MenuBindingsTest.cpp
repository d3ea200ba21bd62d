// Every operation the menu scene's buttons are bound to exists on its target, and the names
// other menu components and the console call the menu controller and the world map by are bound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuFixture.h"
#include "menu/MenuGame.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/UiButton.h"
#include "progression/MapsManager.h"

namespace rb::test {
namespace {

// Visits every object in the opened scene and asks each binding's own target whether it knows the
// operation by name. Nothing is tapped, so the check has no side effects on the menu, and a
// renamed operation shows up with the object, component type and operation in the message.
TEST(MenuBindings, EveryButtonOfTheMenuReachesABoundOperation) {
  MenuFixture menu;
  menu.openMenu();
  int checked = 0;
  menu.scene().forEachObject([&](GameObject& object) {
    const auto* button = object.getComponent<UiButton>();
    if (button == nullptr) return;
    for (const UiButton::Binding& binding : button->bindings()) {
      // Counts bindings, not buttons: a button with two bindings adds 2, and one with none adds
      // nothing and passes unnoticed.
      ++checked;
      // A fatal assertion inside the lambda returns from the lambda only. It keeps the next line
      // from dereferencing a null target and skips this button's remaining bindings, while the
      // walk goes on to the next object.
      ASSERT_NE(binding.target, nullptr) << object.name();
      EXPECT_TRUE(binding.target->hasOperation(binding.operation))
          << object.name() << " -> " << binding.target->typeName() << "." << binding.operation;
    }
  });
  // Without this, a walk that found no buttons would pass with nothing checked. At least 51
  // bindings are required.
  EXPECT_GT(checked, 50) << "the menu's buttons were not found";
}

// These names are plain strings, so the compiler cannot tie them to the methods they stand for.
// When an operation is renamed, its callers and this list have to change together.
TEST(MenuBindings, TheNamesCalledFromOutsideAreBound) {
  MenuFixture menu;
  MenuGame& game = menu.openMenu();
  // Other components, animator events, named delayed calls and console scripts use these.
  for (const char* name :
       {"load", "start_game", "start_page", "showGoals", "hideGoals", "showUpgrade", "hideUpgrade", "showCart",
        "hideCart", "showColor", "hideColor", "showCloudSave", "hideCloudSave", "showAdsVideo", "unblockAdsVideo",
        "openFollowUsEng", "openFollowUsRus", "setQuality", "setVision", "setControl1", "setControl2",
        "changeVolumeSound", "changeVolumeMusic", "hideTryForFree", "hideTryForFreeUpg", "showSpecInfo", "openURL",
        "setupEvent", "setupEventDelay", "setupEventDelayAction", "setupEventBlockInput", "CancelAppQuit", "AppQuit",
        "setLoading", "playIntro"})
    EXPECT_TRUE(game.hasOperation(name)) << "MenuGame." << name;
  MapsManager* maps = MapsManager::Instance();
  // Fatal, because the loop below calls through the pointer.
  ASSERT_NE(maps, nullptr);
  for (const char* name :
       {"selectStage", "selectStageFromTasks", "selectStageFromTasksColor", "unlockLevelStage", "updateMapFlow",
        "updateStatuses", "showWorldMap", "hideWorldMap", "showWorldMapAction", "hideWorldMapAction",
        "openMapDetails", "hideMapDetails", "selectMap", "closeMap", "loadMap", "loadMapEnemy", "loadMapSpec",
        "showLeaderboard", "setTrailDisable", "update02_medal", "update02_medal_upd", "update02_time", "setNewTime",
        "update03_artifact", "update03_artifact_text", "update04_enemy", "update04_enemy_text", "update05_spec",
        "update05_spec_text", "update06_buttons", "animReplayTime", "update07_stagelevel", "playStageUnlock",
        "playLevelUnlock", "update08_finish"})
    EXPECT_TRUE(maps->hasOperation(name)) << "MapsManager." << name;
}

}  // namespace
}  // namespace rb::test
