#pragma once
// The menu scene "start_game": the record store, the 3D backdrop with the world map and the
// player's ball under the menu camera, the sky, and "MenuCanvas" with the page switcher
// CanvSwitch and the pages by number (MenuGame's page constants).
//
// buildMenuScene makes the frame (store, camera, canvas with one empty page object per used
// page number, "MenuFlow" with the menu's managers) and then hands it to the builders of the
// parts, each of which fills its own pages and adds its own 3D objects and managers:
//   addMenuSky     the sky and its time of day (SkyFog)
//   addWorldMap    the world map markers, the map page 9 and the level pages 10 to 29
//   addProgression the status bar on the hub, goals page 8, level-up page 34, the stage task
//                  panel and the information popup
#include <array>
#include <optional>

#include "pages/CanvSwitch.h"

namespace rb {

class CameraFollowMenu;
class GameObject;
class Scene;

struct MenuScene {
  Scene& scene;
  GameObject& canvas;                                  // "MenuCanvas"
  CanvSwitch& pages;
  std::array<GameObject*, CanvSwitch::kMaxPages> page{};  // by number; null where unused
  GameObject& world;                                   // "MenuWorld": the 3D backdrop's root
  GameObject& flow;                                    // "MenuFlow": MenuGame, LoadManager, ...
  CameraFollowMenu& camera;
  // The levels whose course holds a special mission: the map offers their mission mode. Read
  // from the course files (their "mission" block) when not set.
  std::optional<std::array<bool, 20>> missionLevels;
};

void buildMenuScene(Scene& scene);
void addMenuSky(MenuScene& menu);
void addWorldMap(MenuScene& menu);
void addProgression(MenuScene& menu);

}  // namespace rb
