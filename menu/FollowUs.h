#pragma once
// Follow-us: the game's pages in the browser (English and Russian), and a one-time gold reward
// on the first visit of either, announced by a badge with the amount on both buttons.
#include <string_view>

namespace rb {

class GameObject;
class MenuActions;

class FollowUs {
 public:
  // The menu's two badge fields, read when used.
  FollowUs(MenuActions& actions, GameObject*& englishBadge, GameObject*& russianBadge)
      : actions_(actions), englishBadge_(englishBadge), russianBadge_(russianBadge) {}

  // The menu's start: the badges show the reward, or are gone once it was paid.
  void showBadges();
  void open(bool english);
  void openUrl(std::string_view url);

 private:
  void hideBadges();

  MenuActions& actions_;
  GameObject*& englishBadge_;
  GameObject*& russianBadge_;
};

}  // namespace rb
