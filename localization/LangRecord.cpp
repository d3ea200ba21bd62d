#include "localization/LangRecord.h"

#include "localization/LocalizationSupport.h"
#include "platform/core/Engine.h"
#include "store/SavingManager.h"

namespace rb {

std::string SavingManagerLangRecord::readPlain0(std::string_view key) const {
  if (SavingManager::activeScene().empty()) return key == "lang" ? "English" : key == "first" ? "0" : "";
  return SavingManager::getDecData(0, key);
}

void SavingManagerLangRecord::writePlain0(std::string_view key, std::string_view value) {
  if (!SavingManager::activeScene().empty()) SavingManager::setDecData(0, key, value);
}

std::string MemoryLangRecordStore::readPlain0(std::string_view key) const {
  if (key == "lang") return lang;
  if (key == "first") return first;
  return {};
}

void MemoryLangRecordStore::writePlain0(std::string_view key, std::string_view value) {
  if (key == "lang") lang = std::string(value);
  else if (key == "first") first = std::string(value);
}

namespace LangRecord {

std::string storedLanguage(Engine& engine) {
  if (const auto forced = LocalizationSupport::languageOverride()) return std::string(languageName(*forced));
  const LangRecordStore* store = engine.services().find<LangRecordStore>();
  return store != nullptr ? store->readPlain0("lang") : std::string("English");
}

void storeLanguage(Engine& engine, std::string_view language) {
  if (LangRecordStore* store = engine.services().find<LangRecordStore>()) store->writePlain0("lang", language);
}

bool trainingNotStarted(Engine& engine) {
  const LangRecordStore* store = engine.services().find<LangRecordStore>();
  return store == nullptr || store->readPlain0("first") == "0";
}

}  // namespace LangRecord

}  // namespace rb
