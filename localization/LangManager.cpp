#include "localization/LangManager.h"

#include <vector>

#include "localization/LangRecord.h"
#include "localization/LangText.h"
#include "localization/LangTextHidden.h"
#include "localization/LocalizationSupport.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/ui/UiText.h"

namespace rb {

namespace {

// Other parts of the menu that rebuild texts from localized pieces, by their bound names.
void callIfPresent(Scene& scene, std::string_view type, std::string_view operation) {
  Component* component = scene.findComponentByTypeName(type);
  if (component != nullptr && component->hasOperation(operation)) component->call(operation);
}

}  // namespace

LangManager::LangManager() {
  bindWithArgs("setLanguage", [this](const CallArgs& args) {
    setLanguage(args.text(0), args.size() > 1 ? args.flag(1) : false);
  });
}

void LangManager::awake() { registerInstance(*this); }

void LangManager::setLanguage(std::string_view language, bool isChanged) {
  setLanguageIn(scene(), language, isChanged);
}

bool LangManager::setLanguageIn(Scene& scene, std::string_view language, bool isChanged) {
  LocalizationSupport::setUseSystemLanguage(false);
  const auto parsed = StringToLanguage(language);
  if (!parsed) {
    scene.engine().log().error("Localization Configuration: Language name is invalid!");
    return false;
  }
  LocalizationSupport::setCurrentLanguage(*parsed);

  const std::string oldPath = LocalizationSupport::stringsXMLPath();
  const std::string_view name = languageName(*parsed);
  // The resource is the bare language name: no folder, no extension.
  const auto dot = name.find('.');
  const std::string_view resource = name.substr(0, dot);
  if (resource.empty() || resource.find_first_of("/\\") != std::string_view::npos)
    scene.engine().log().error("Localization Configuration: Strings XML Path string is invalid!");
  else
    LocalizationSupport::setStringsXMLPath(std::string(resource));

  bool loaded = true;
  if (!LocalizationSupport::StringsLoaded() || oldPath != name) loaded = LocalizationSupport::LoadStrings();
  if (isChanged) {
    LangRecord::storeLanguage(scene.engine(), name);
    LocalizationSupport::setLanguageOverride(std::nullopt);  // the player's choice ends a --lang run's override
  }
  refreshTexts(scene);
  callIfPresent(scene, "GooglePlay", "updateSavedGameLang");
  callIfPresent(scene, "UpdateStatus", "updateLvl");
  return loaded;
}

void LangManager::refreshTexts(Scene& scene) {
  std::vector<LangText*> langTexts;
  std::vector<LangTextHidden*> hiddenTexts;
  std::vector<UiText*> idTexts;
  scene.forEachObject([&](GameObject& object) {
    auto* langText = object.getComponent<LangText>();
    auto* hiddenText = object.getComponent<LangTextHidden>();
    if (langText != nullptr) langTexts.push_back(langText);
    if (hiddenText != nullptr) hiddenTexts.push_back(hiddenText);
    if (langText == nullptr && hiddenText == nullptr)
      if (auto* uiText = object.getComponent<UiText>(); uiText != nullptr && !uiText->textId.empty())
        idTexts.push_back(uiText);
  });
  for (LangText* text : langTexts) text->SetText();
  for (LangTextHidden* text : hiddenTexts) text->SetText();
  for (UiText* text : idTexts) text->text = LocalizationSupport::text(text->textId);
}

}  // namespace rb
