/*
 * Turns a choice on the options pages into a stored text and passes the change on. Each setter
 * writes its record first and then tells whichever receivers exist, found through the scene or as
 * the audio instance, so a missing one does not keep the setting from being stored. Volumes go the
 * other way too: at the menu's start the stored texts are read back into the sliders.
 */
#include "menu/SettingsSetters.h"

#include <cstdlib>
#include <string>

#include "audio/AudioManager.h"
#include "menu/MenuActions.h"
#include "menu/SettingsSelection.h"
#include "pages/CameraFollowMenu.h"
#include "platform/core/Scene.h"
#include "platform/ui/UiSlider.h"
#include "store/Records.h"

namespace rb {

namespace {

// The shortest decimal form: 0.5 is "0.5", 1 is "1".
std::string decimalText(float value) {
  // to_string gives six decimals: 0.5 starts as "0.500000", and 10 as "10.000000", whose point
  // stops the loop at "10." so that the zero of the ten stays.
  std::string text = std::to_string(value);
  while (text.size() > 1 && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

void showStored(UiSlider* slider, PlainKey key) {
  // A stored text that is no number sets the slider to 0.
  if (slider != nullptr) slider->setValue(static_cast<float>(std::atof(Records::getText(key).c_str())));
}

}  // namespace

void SettingsSetters::showStoredVolumes() {
  showStored(soundSlider_, key::settings::soundVolume);
  showStored(musicSlider_, key::settings::musicVolume);
}

void SettingsSetters::setQuality(std::string_view level) {
  actions_.sound(&AudioManager::playSelect);
  Records::setText(key::settings::quality, level);
  // updateQuality is given no value, unlike the buttons below, so the record has to hold the new
  // level before this call.
  if (auto* view = actions_.owner().scene().findComponent<GraphicsSettingsView>()) view->updateQuality();
  if (auto* buttons = actions_.owner().scene().findComponent<SettingsDisplay>()) buttons->updateLighting(level);
}

void SettingsSetters::setVision(std::string_view level) {
  actions_.sound(&AudioManager::playSelect);
  Records::setText(key::settings::shadows, level);
  if (auto* view = actions_.owner().scene().findComponent<GraphicsSettingsView>()) view->updateVision();
  if (auto* buttons = actions_.owner().scene().findComponent<SettingsDisplay>()) buttons->updateVisibility(level);
}

void SettingsSetters::setControl(std::string_view scheme) {
  actions_.sound(&AudioManager::playSelect);
  Records::setText(key::settings::control, scheme);
  if (auto* buttons = actions_.owner().scene().findComponent<SettingsDisplay>()) buttons->updateControl(scheme);
}

void SettingsSetters::storeSoundVolume() {
  if (soundSlider_ == nullptr) return;
  Records::setText(key::settings::soundVolume, decimalText(soundSlider_->value()));
  if (auto* audio = AudioManager::Instance()) audio->changeVolumeSound();
}

void SettingsSetters::storeMusicVolume() {
  if (musicSlider_ == nullptr) return;
  Records::setText(key::settings::musicVolume, decimalText(musicSlider_->value()));
  if (auto* audio = AudioManager::Instance()) audio->changeVolumeMusic();
}

}  // namespace rb
