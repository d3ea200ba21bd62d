/*
 * Gives an activated scene its localization components and applies the --lang option to the shared
 * localization state.
 */
#include "localization/LocalizationSetup.h"

#include <stdexcept>

#include "localization/LangManager.h"
#include "localization/LocalizationSupport.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace rb {

void addLocalizationObject(Scene& scene) {
  if (scene.findComponent<LocalizationSupport>() != nullptr) return;
  GameObject& object = scene.createObject("Localization");
  object.addComponent<LocalizationSupport>();
  object.addComponent<LangManager>();
}

void LocalizationHook::sceneActivated(Engine& engine) { addLocalizationObject(engine.currentScene()); }

void applyLanguageOption(const std::optional<std::string>& language) {
  if (!language) return;
  const auto parsed = StringToLanguage(*language);
  if (!parsed) throw std::invalid_argument("--lang expects English or Russian, not \"" + *language + "\"");
  LocalizationSupport::setLanguageOverride(*parsed);
  // Has to come before setCurrentLanguage, which does nothing while the system language is
  // followed, as it is by default.
  LocalizationSupport::setUseSystemLanguage(false);
  LocalizationSupport::setCurrentLanguage(*parsed);
  // Names the file too, so that the next LoadStrings, such as the one in
  // LocalizationSupport::awake, reads the strings of this language.
  LocalizationSupport::setStringsXMLPath(std::string(languageName(*parsed)));
}

}  // namespace rb
