/*
 * Puts the options back to their defaults after a question. askReset swaps the page content for
 * the confirmation panel; cancelReset swaps them back, and confirmReset does the same before it
 * resets the desktop preferences, then the stored settings, and last refreshes the pages. Whether
 * the question is up is read from the panel itself, so no separate flag has to be kept in step.
 */
#include "menu/SettingsReset.h"

#include <cstdlib>

#include "audio/AudioManager.h"
#include "menu/DesktopPrefs.h"
#include "menu/DisplayOptions.h"
#include "menu/KeyBindingOptions.h"
#include "menu/MenuGame.h"
#include "menu/StickOptions.h"
#include "pages/CanvSwitchOptions.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UiSlider.h"
#include "store/Records.h"

namespace rb {

SettingsReset::SettingsReset() {
  bind("askReset", [this] { askReset(); });
  bind("confirmReset", [this] { confirmReset(); });
  bind("cancelReset", [this] { cancelReset(); });
}

void SettingsReset::awake() { registerInstance(*this); }

void SettingsReset::start() { setAsking(false); }

void SettingsReset::setAsking(bool on) {
  if (confirm_panel != nullptr) confirm_panel->setActive(on);
  if (page_content != nullptr) page_content->setActive(!on);
}

// Closing the options while asking takes the question away too.
void SettingsReset::update() {
  const auto* options = CanvSwitchOptions::Instance();
  if (asking() && options != nullptr && !options->open()) setAsking(false);
}

void SettingsReset::onDisable() { setAsking(false); }

bool SettingsReset::asking() const { return confirm_panel != nullptr && confirm_panel->activeSelf(); }

void SettingsReset::askReset() {
  if (auto* audio = AudioManager::Instance()) audio->playSelect();
  setAsking(true);
}

void SettingsReset::cancelReset() {
  if (auto* audio = AudioManager::Instance()) audio->playCancel();
  setAsking(false);
}

void SettingsReset::confirmReset() {
  setAsking(false);
  if (auto* prefs = engine().services().find<DesktopPrefs>()) prefs->resetToDefaults();
  resetStoredSettings();
  // Comes after both resets so that the pages are refreshed with the new values, not the old ones.
  showAll();
  log().info("options: every setting is back to its default");
}

// The record store's settings go through the menu's own setters, so the buttons, the camera
// and the audio follow as when the player picks them.
void SettingsReset::resetStoredSettings() {
  MenuGame* game = MenuGame::Instance();
  // Without the menu the stored settings stay as they are; the reset of the desktop preferences
  // does not depend on it.
  if (game == nullptr) return;
  game->setQuality(Records::defaultText(key::settings::quality));
  game->setVision(Records::defaultText(key::settings::shadows));
  // Any default other than "1" selects scheme 2.
  if (Records::defaultText(key::settings::control) == "1") game->setControl1();
  else game->setControl2();
  const auto volume = [](PlainKey key) { return static_cast<float>(std::atof(Records::defaultText(key).c_str())); };
  // A volume is changed through its slider only, so one without a slider keeps its value.
  if (game->volume_sound != nullptr) game->volume_sound->setValue(volume(key::settings::soundVolume));
  if (game->volume_music != nullptr) game->volume_music->setValue(volume(key::settings::musicVolume));
}

void SettingsReset::showAll() {
  if (auto* display = DisplayOptions::Instance()) display->show();
  if (auto* keys = KeyBindingOptions::Instance()) keys->show();
  if (auto* stick = StickOptions::Instance()) stick->show();
}

}  // namespace rb
