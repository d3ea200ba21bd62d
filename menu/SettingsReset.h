#pragma once
// "Reset to defaults" on the options pages, behind a confirmation: every setting of the options
// goes back to a new player's (lighting, visibility, steering scheme, the volumes, the window,
// vsync, the keys, the stick), applied at once and shown by its page. The language stays: it is
// the player's own choice of what to read, not a tuning.
//
// Scene set-up: the confirmation panel (shown while asking) and the content of the page under it
// (put away while asking, so that nothing of it shows through the question).
#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"

namespace rb {

class GameObject;

class SettingsReset : public Component, public SingleInstance<SettingsReset> {
  RB_COMPONENT(SettingsReset)

 public:
  GameObject* confirm_panel = nullptr;
  GameObject* page_content = nullptr;

  SettingsReset();

  void askReset();
  void confirmReset();
  void cancelReset();
  bool asking() const;

  void awake() override;
  void start() override;
  void update() override;
  void onDisable() override;

 private:
  void setAsking(bool on);
  void resetStoredSettings();
  void showAll();
};

}  // namespace rb
