#pragma once
// The options pages' setters: each stores its setting in plain record 0 and tells the parts
// that show or apply it (the settings page, the menu camera, the audio).
#include <string_view>

namespace rb {

class MenuActions;
class UiSlider;

class SettingsSetters {
 public:
  // The menu's two volume slider fields, read when used.
  SettingsSetters(MenuActions& actions, UiSlider*& soundSlider, UiSlider*& musicSlider)
      : actions_(actions), soundSlider_(soundSlider), musicSlider_(musicSlider) {}

  // The menu's start: the sliders show the stored volumes.
  void showStoredVolumes();
  void setQuality(std::string_view level);
  void setVision(std::string_view level);
  // The steering scheme: 1 or 2.
  void setControl(std::string_view scheme);
  void storeSoundVolume();
  void storeMusicVolume();

 private:
  MenuActions& actions_;
  UiSlider*& soundSlider_;
  UiSlider*& musicSlider_;
};

}  // namespace rb
