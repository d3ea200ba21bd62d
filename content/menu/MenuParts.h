#pragma once
// The menu frame's own parts, built by buildMenuScene: the title view in the 3D world with the
// menu camera, and the pages the menu controller owns (loading, title, hub, quit).
#include <glm/glm.hpp>

namespace rb {

class GameObject;
class LoadManager;
class LoadingInfo;
class MenuGame;
class Scene;
struct MenuScene;

// The player's ball on a rock outcrop with its scenery, under "MenuWorld" (z > 700).
void buildTitleView(GameObject& world);
// The main camera with its screen fade, driven by CameraFollowMenu, and the menu's poses.
GameObject& buildMenuCamera(Scene& scene, GameObject& flow);
void addMenuPoses(MenuScene& menu);

void buildLoadingPage(MenuScene& menu, LoadManager& loader, LoadingInfo& tips);
void buildTitlePage(MenuScene& menu, MenuGame& game);
void buildHubPage(MenuScene& menu, MenuGame& game);
void buildQuitPage(GameObject& page, MenuGame& game);
void buildGoldPopup(MenuScene& menu);
// The options pages with their settings buttons and volume sliders, and the options buttons of
// the title page and the hub.
void buildOptionsPages(MenuScene& menu, MenuGame& game);
// The games service's cloud panel, its buttons on the title page and the hub, and the
// leaderboard and achievement screens.
void addGamesService(MenuScene& menu, MenuGame& game);
// The upgrade shop, its popup, the booster cards and the ball page, with their managers.
void addShop(MenuScene& menu, MenuGame& game);
// After every part is built: the hub's buttons of pages that have no content are taken away.
void hideButtonsOfEmptyPages(MenuScene& menu);

}  // namespace rb
