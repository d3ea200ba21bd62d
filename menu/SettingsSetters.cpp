#include "menu/SettingsSetters.h"

#include <cstdlib>
#include <string>

#include "audio/AudioManager.h"
#include "menu/MenuActions.h"
#include "platform/ui/UiSlider.h"
#include "store/Records.h"

namespace rb {

namespace {

// The shortest decimal form: 0.5 is "0.5", 1 is "1".
std::string decimalText(float value) {
  std::string text = std::to_string(value);
  while (text.size() > 1 && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

void showStored(UiSlider* slider, PlainKey key) {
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
  actions_.callByName("CameraFollowMenu", "updateQuality");
  actions_.callByName("SettingsSelection", "updateLighting", CallArgs({std::string(level)}));
}

void SettingsSetters::setVision(std::string_view level) {
  actions_.sound(&AudioManager::playSelect);
  Records::setText(key::settings::shadows, level);
  actions_.callByName("CameraFollowMenu", "updateVision");
  actions_.callByName("SettingsSelection", "updateVisibility", CallArgs({std::string(level)}));
}

void SettingsSetters::setControl(std::string_view scheme) {
  actions_.sound(&AudioManager::playSelect);
  Records::setText(key::settings::control, scheme);
  actions_.callByName("SettingsSelection", "updateControl", CallArgs({std::string(scheme)}));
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
