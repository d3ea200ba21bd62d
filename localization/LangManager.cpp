#include "localization/LangManager.h"

#include <vector>

#include "localization/LangRecord.h"
#include "localization/LangText.h"
#include "localization/LangTextHidden.h"
#include "localization/LocalizationSupport.h"
#include "localization/PlayerLevelText.h"
#include "localization/SavedGameLanguage.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/ui/UiText.h"

namespace rb {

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
  // A --lang run keeps its language through every switch the game makes by itself (menu and race
  // start-ups); only the player's own pick (isChanged) replaces it.
  const auto forced = LocalizationSupport::languageOverride();
  const auto parsed = forced && !isChanged ? forced : StringToLanguage(language);
  if (!parsed) {
    scene.engine().log().error("Localization Configuration: Language name is invalid!");
    return false;
  }
  LocalizationSupport::setCurrentLanguage(*parsed);
  // Taken before the table changes: which plain UI texts show their id's text (or the bare id).
  const std::vector<UiText*> idTexts = textsShowingTheirId(scene);

  const std::string oldPath = LocalizationSupport::stringsXMLPath();
  // The resource is the bare language name, which is also the file's name without ".xml".
  const std::string name(languageName(*parsed));
  LocalizationSupport::setStringsXMLPath(name);
  bool loaded = true;
  if (!LocalizationSupport::StringsLoaded() || oldPath != name) loaded = LocalizationSupport::LoadStrings();
  if (isChanged) {
    LangRecord::storeLanguage(scene.engine(), name);
    LocalizationSupport::setLanguageOverride(std::nullopt);  // the player's choice ends a --lang run's override
  }

  std::vector<LangText*> langTexts;
  std::vector<LangTextHidden*> hiddenTexts;
  scene.forEachObject([&](GameObject& object) {
    if (auto* text = object.getComponent<LangText>()) langTexts.push_back(text);
    if (auto* text = object.getComponent<LangTextHidden>()) hiddenTexts.push_back(text);
  });
  for (LangText* text : langTexts) text->SetText();
  for (LangTextHidden* text : hiddenTexts) text->SetText();
  for (UiText* text : idTexts) text->text = LocalizationSupport::text(text->textId);
  // Other parts of the menu that build texts from localized pieces.
  if (auto* cloudSave = scene.findComponent<SavedGameLanguage>()) cloudSave->updateSavedGameLang();
  if (auto* level = scene.findComponent<PlayerLevelText>()) level->updateLvl();
  return loaded;
}

std::vector<UiText*> LangManager::textsShowingTheirId(Scene& scene) {
  std::vector<UiText*> found;
  const StringsTable* table = LocalizationSupport::table();
  if (table == nullptr) return found;
  scene.forEachObject([&](GameObject& object) {
    if (object.getComponent<LangText>() != nullptr || object.getComponent<LangTextHidden>() != nullptr) return;
    auto* uiText = object.getComponent<UiText>();
    if (uiText == nullptr || uiText->textId.empty()) return;
    // A text composed from a looked-up piece ("Best time 01:25.24") is its owner's to rebuild.
    const auto entry = table->strings.find(uiText->textId);
    const bool showsItsText = entry != table->strings.end() && entry->second == uiText->text;
    if (showsItsText || uiText->text == uiText->textId) found.push_back(uiText);
  });
  return found;
}

}  // namespace rb
