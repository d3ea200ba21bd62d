#pragma once
// The hub's sub-pages: goals, upgrades, cards and ball colours each open in place of the world
// map, with input blocked while the pages slide; the cloud-save page opens from the title page
// once the player is signed in to the games service. While a sub-page is open the hub's button
// columns step aside with the map, so a page that leaves the view open (the ball page) shows
// the scene behind it and nothing of the hub.
#include <vector>

namespace rb {

class GameObject;
class MenuActions;
class MenuInputBlock;

class HubSubPages {
 public:
  // `colorBall` is the menu's field of the colour page's ball, read when used.
  HubSubPages(MenuActions& actions, MenuInputBlock& input, GameObject*& colorBall,
              std::vector<GameObject*>& hubColumns)
      : actions_(actions), input_(input), colorBall_(colorBall), hubColumns_(hubColumns) {}

  // Opens a sub-page of the hub (MenuHost page numbers) in place of the world map.
  void open(int page);
  void close(int page);
  // The colour page also shows the ball and turns the camera to it.
  void openColor();
  void openCloudSave();
  void closeCloudSave();
  void showSpecInfo();

 private:
  MenuActions& actions_;
  MenuInputBlock& input_;
  GameObject*& colorBall_;
  std::vector<GameObject*>& hubColumns_;
  std::vector<GameObject*> stepAside_;  // the columns hidden by the open sub-page
};

}  // namespace rb
