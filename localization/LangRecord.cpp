/*
 * Reads and writes the language choice and the training progress through whichever LangRecordStore
 * the engine's services hold. The LangRecord functions look the service up on each call and fall
 * back to a new player's values when there is none. One store passes values on to SavingManager's
 * settings record, the other keeps them in its own fields.
 */
#include "localization/LangRecord.h"

#include "localization/LocalizationSupport.h"
#include "platform/core/Engine.h"
#include "store/RecordKeys.h"
#include "store/SavingManager.h"

namespace rb {

std::string SavingManagerLangRecord::readPlain0(std::string_view key) const {
  if (SavingManager::activeScene().empty()) {
    if (key == key::settings::language.name) return "English";
    return key == key::settings::tutorialStage.name ? "0" : "";
  }
  return SavingManager::getDecData(record::kSettings, key);
}

void SavingManagerLangRecord::writePlain0(std::string_view key, std::string_view value) {
  if (!SavingManager::activeScene().empty()) SavingManager::setDecData(record::kSettings, key, value);
}

std::string MemoryLangRecordStore::readPlain0(std::string_view key) const {
  if (key == key::settings::language.name) return lang;
  if (key == key::settings::tutorialStage.name) return first;
  return {};
}

void MemoryLangRecordStore::writePlain0(std::string_view key, std::string_view value) {
  if (key == key::settings::language.name) lang = std::string(value);
  else if (key == key::settings::tutorialStage.name) first = std::string(value);
}

namespace LangRecord {

std::string storedLanguage(Engine& engine) {
  // The override is asked before the store, so a --lang run gets its own language even when
  // another one is stored.
  if (const auto forced = LocalizationSupport::languageOverride()) return std::string(languageName(*forced));
  const LangRecordStore* store = engine.services().find<LangRecordStore>();
  return store != nullptr ? store->readPlain0(key::settings::language) : std::string("English");
}

void storeLanguage(Engine& engine, std::string_view language) {
  if (LangRecordStore* store = engine.services().find<LangRecordStore>())
    store->writePlain0(key::settings::language, language);
}

bool trainingNotStarted(Engine& engine) {
  const LangRecordStore* store = engine.services().find<LangRecordStore>();
  // Only the exact text "0" or a missing store counts as not started.
  return store == nullptr || store->readPlain0(key::settings::tutorialStage) == "0";
}

}  // namespace LangRecord

}  // namespace rb
