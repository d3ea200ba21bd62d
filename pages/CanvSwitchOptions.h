#pragma once
// The menu's options pages: up to 10 pages given by their transparency groups; showing a page
// also makes it fully opaque. The options open over the page they were opened from (the title
// page, the hub or the world map) and give it back when they close; left and right page through
// them with sliding states ("left_show", "right_show", "left_hide", "right_hide") and move the
// menu camera to "opt" followed by the page number. The page last shown is "set_page".
//
// Scene set-up: canv_groups (the pages by number), controls (the close and paging buttons, shown
// while the options are open), left_control and right_control (hidden on the first and the last
// page).
#include <string>
#include <vector>

#include "pages/PageSwitcher.h"
#include "platform/core/SingleInstance.h"

namespace rb {

class GameObject;

class CanvSwitchOptions : public PageSwitcher, public SingleInstance<CanvSwitchOptions> {
  RB_COMPONENT(CanvSwitchOptions)

 public:
  static constexpr int kMaxPages = 10;
  static constexpr int kMapPage = 9;  // the menu's world map page
  static constexpr int kHubPage = 4;
  CanvSwitchOptions();

  std::vector<CanvasGroup*> canv_groups;  // the pages, by number (scene content)
  GameObject* controls = nullptr;
  GameObject* left_control = nullptr;
  GameObject* right_control = nullptr;

  void show_options(int fromPage);
  void hide_options();
  void left_options();
  void right_options();

  int option_page() const { return option_page_; }
  bool open() const { return open_; }

  void awake() override;
  void start() override;
  bool isMainPageSet() const override { return false; }

 private:
  void turnTo(int page, const char* hideState, const char* showState);
  void showControls();
  void blockMenuInput();
  void switchMenuPage(int from, int to);
  void poseCamera(int page);

  int option_page_ = 0;
  int fromPage_ = kNoPage;
  std::string fromPose_;
  bool open_ = false;
};

}  // namespace rb
