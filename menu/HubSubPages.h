#pragma once
// The hub's sub-pages: goals, upgrades, cards and ball colours each open in place of the world
// map, with input blocked while the pages slide; the cloud-save page opens from the title page
// once the player is signed in to the games service.
namespace rb {

class GameObject;
class MenuActions;
class MenuInputBlock;

class HubSubPages {
 public:
  // `colorBall` is the menu's field of the colour page's ball, read when used.
  HubSubPages(MenuActions& actions, MenuInputBlock& input, GameObject*& colorBall)
      : actions_(actions), input_(input), colorBall_(colorBall) {}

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
};

}  // namespace rb
