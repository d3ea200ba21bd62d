#include "localization/LocalizationSetup.h"

#include <stdexcept>

#include "localization/LangManager.h"
#include "localization/LocalizationSupport.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace rb {

void addLocalizationObject(Scene& scene) {
  GameObject& object = scene.createObject("Localization");
  object.addComponent<LocalizationSupport>();
  object.addComponent<LangManager>();
}

// After the builder: the record store must stay a scene's first object. The scene-start pass
// still runs before any text is shown (all starts run before the first drawn frame).
void installLocalization(Engine& engine) { engine.addSceneFinish(addLocalizationObject); }

void applyLanguageOption(const std::optional<std::string>& language) {
  if (!language) return;
  const auto parsed = StringToLanguage(*language);
  if (!parsed) throw std::invalid_argument("--lang expects English or Russian, not \"" + *language + "\"");
  LocalizationSupport::setLanguageOverride(*parsed);
  LocalizationSupport::setUseSystemLanguage(false);
  LocalizationSupport::setCurrentLanguage(*parsed);
  LocalizationSupport::setStringsXMLPath(std::string(languageName(*parsed)));
}

}  // namespace rb
