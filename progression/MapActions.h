#pragma once
// What the world map's duties do through the scene: switch the menu's pages, move the menu
// camera, block and release the menu's input (through MenuHost, which the menu implements),
// and ask the games service whether a player is signed in.
#include <string>

namespace rb {

class CanvSwitch;
class Component;

class MapActions {
 public:
  // `pages` is the map's page switcher field, read when used.
  MapActions(Component& owner, CanvSwitch*& pages) : owner_(owner), pages_(pages) {}

  Component& owner() const { return owner_; }
  // A page number outside the switcher's pages is skipped.
  void switchPage(int from, int to);
  void cameraPose(const std::string& pose);
  void blockInput();
  // Releases the menu's input after its usual 0.6 s.
  void releaseInput();
  bool signedIn() const;

 private:
  Component& owner_;
  CanvSwitch*& pages_;
};

}  // namespace rb
