#pragma once
// The strings of the current language, looked up by text id.
//
// The state is process-wide (one copy for the whole run, surviving scene changes): the table
// loaded last, the language it belongs to, the language asked for and the resource to read it
// from. A strings resource named N is the file N.xml in the strings folder (data/strings).
//
// The component is in every scene (LocalizationSetup adds it). When it is created it reloads the
// table of `stringsXMLPath` and `currentLanguage`; when its scene starts it replaces the content
// of every UI text of the scene, shown or hidden, that is an id of the table by that id's text.
// A failed load logs why and keeps the previous table in use; lookups never throw.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "localization/Language.h"
#include "localization/StringsFile.h"
#include "platform/core/Component.h"

namespace rb {

class Log;
class Scene;

class LocalizationSupport : public Component {
  RB_COMPONENT(LocalizationSupport)

 public:
  LocalizationSupport();

  // The localized text of an id; nothing (after a log line) when the id is not in the table or
  // no table was ever loaded. Ids compare exactly, case included.
  static std::optional<std::string> GetString(std::string_view id);
  // GetString, or an empty text: what a caller shows.
  static std::string text(std::string_view id);
  // Loads the table of `currentLanguage` from the resource `stringsXMLPath`; false on failure.
  static bool LoadStrings();
  // A table is loaded and it is that of the current language.
  static bool StringsLoaded();
  static const StringsTable* table();
  // The language of that table; nothing before the first successful load.
  static std::optional<Language> tableLanguage();

  static const std::string& stringsXMLPath();
  static void setStringsXMLPath(std::string name);
  static Language currentLanguage();
  static Language previousLanguage();
  static bool useSystemLanguage();
  // True: follow the device's system language (Russian, Ukrainian, Belarusian: Russian).
  static void setUseSystemLanguage(bool follow);
  // Ignored while the system language is followed.
  static void setCurrentLanguage(Language language);

  // The device's system language name ("Ukrainian"): Device::systemLanguage unless replaced.
  static std::string systemLanguage();
  static void setSystemLanguageSource(std::function<std::string()> source);
  // A language chosen for this run only (--lang): it stands for the stored and the system
  // language until the player picks one.
  static std::optional<Language> languageOverride();
  static void setLanguageOverride(std::optional<Language> language);

  static const std::filesystem::path& resourceFolder();
  static void setResourceFolder(std::filesystem::path folder);
  // Back to the state a run starts with (English, nothing loaded, environment, data folder).
  static void resetProcessState();

  // Replaces every UI text of the scene whose content is an id; returns how many.
  static int replaceIdsInScene(Scene& scene);

  void awake() override;
  void start() override;
  void onDestroy() override;
};

}  // namespace rb
