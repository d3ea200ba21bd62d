/*
 * Keeps the language settings and the strings table in one state for the whole process, so they
 * outlive the scene component that loads them. On awake the component attaches its engine's log
 * and loads the strings; on start it swaps the ids found in UI texts for their strings. The
 * setters do not load anything: a new language reaches the lookups only after both the language
 * and the strings path are set and LoadStrings has succeeded.
 */
#include "localization/LocalizationSupport.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/core/DataRoot.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/device/Device.h"
#include "platform/ui/UiText.h"

namespace rb {

namespace {

struct ProcessState {
  std::string stringsXMLPath = "English";
  Language currentLanguage = Language::English;
  Language previousLanguage = Language::English;
  // While this is on, setCurrentLanguage has no effect.
  bool useSystemLanguage = true;
  std::optional<StringsTable> table;
  // The language of `table`. The setters move previousLanguage along with every change, so after
  // a failed load it would claim the old table belongs to the new language; this does not.
  std::optional<Language> tableLanguage;
  std::optional<Language> languageOverride;
  std::function<std::string()> systemLanguageSource;
  std::filesystem::path folder = dataFile("strings");
  Log* log = nullptr;  // the log of the engine whose scene holds the component
};

ProcessState& state() {
  // Built on the first call, so dataFile runs then and not before.
  static ProcessState instance;
  return instance;
}

void logError(const std::string& line) {
  // Errors raised while no component has its log attached go to stderr; info lines are dropped in
  // that case.
  if (Log* log = state().log) log->error(line);
  else std::fprintf(stderr, "error: %s\n", line.c_str());
}

void logInfo(const std::string& line) {
  if (Log* log = state().log) log->info(line);
}

// A file that cannot be opened gives nothing, while an empty one gives an empty string and is left
// to parseStringsFile to judge.
std::optional<std::string> readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

}  // namespace

LocalizationSupport::LocalizationSupport() {
  bind("LoadStrings", [] { LoadStrings(); });
}

std::optional<std::string> LocalizationSupport::GetString(std::string_view id) {
  const ProcessState& s = state();
  // Only the presence of a table is checked, not its language, so after a failed switch the old
  // strings are still served.
  if (!s.table) {
    logError("Localization Support: Tried to get string: " + std::string(id) + " while Strings XML is not loaded!");
    return std::nullopt;
  }
  const auto found = s.table->strings.find(id);
  if (found == s.table->strings.end()) {
    logError("Localization Support: Tried to get string which does not exist: " + std::string(id));
    return std::nullopt;
  }
  return found->second;
}

std::string LocalizationSupport::text(std::string_view id) { return GetString(id).value_or(std::string()); }

bool LocalizationSupport::LoadStrings() {
  ProcessState& s = state();
  // The file comes from stringsXMLPath but the element inside it from currentLanguage, so the two
  // must be set together: "Russian" with Language::Russian reads Russian.xml and parses its
  // "Russian" element.
  const std::filesystem::path file = s.folder / (s.stringsXMLPath + ".xml");
  const std::optional<std::string> xml = readFile(file);
  const std::string language(languageName(s.currentLanguage));
  StringsFileResult result =
      xml ? parseStringsFile(*xml, language)
          : StringsFileResult{false, "Localization Support: Could not load strings XML file. It is either empty or doesn't exist.", {}, {}, {}};
  if (!result.ok) {
    logError(result.error + " (" + file.string() + ")");
    // Leaves before any state is touched, so the earlier table and its language stay in use.
    return false;
  }
  // Duplicates and entries without an id are logged but do not fail the load.
  for (const std::string& id : result.duplicates) logError("Localization Support: Duplicate string found: " + id);
  for (const std::string& element : result.skipped)
    logError("Localization Support: Entry without an id skipped: <" + element + ">");
  s.table = std::move(result.table);
  s.tableLanguage = s.currentLanguage;
  s.previousLanguage = s.currentLanguage;
  logInfo("Localization Support: loaded " + std::to_string(s.table->strings.size()) + " strings of " + language +
          " from " + s.stringsXMLPath);
  return true;
}

bool LocalizationSupport::StringsLoaded() {
  // After a failed switch from English to Russian the table is still English, so this is false and
  // the next setLanguageIn tries to load again even though the path no longer changes.
  return state().table.has_value() && state().tableLanguage == state().currentLanguage;
}

// Points into the shared state; a later successful load or a reset replaces the contents, so
// entries must not be kept across one.
const StringsTable* LocalizationSupport::table() { return state().table ? &*state().table : nullptr; }
std::optional<Language> LocalizationSupport::tableLanguage() { return state().tableLanguage; }

const std::string& LocalizationSupport::stringsXMLPath() { return state().stringsXMLPath; }
void LocalizationSupport::setStringsXMLPath(std::string name) { state().stringsXMLPath = std::move(name); }
Language LocalizationSupport::currentLanguage() { return state().currentLanguage; }
Language LocalizationSupport::previousLanguage() { return state().previousLanguage; }
bool LocalizationSupport::useSystemLanguage() { return state().useSystemLanguage; }

// Turning this on changes the current language at once, and turning it off leaves the language as
// it is. Neither touches the strings path or the table.
void LocalizationSupport::setUseSystemLanguage(bool follow) {
  ProcessState& s = state();
  s.useSystemLanguage = follow;
  if (!follow) return;
  s.previousLanguage = s.currentLanguage;
  s.currentLanguage = languageForSystem(systemLanguage());
}

void LocalizationSupport::setCurrentLanguage(Language language) {
  ProcessState& s = state();
  // Callers therefore turn the system language off first, as setLanguageIn and applyLanguageOption
  // do.
  if (s.useSystemLanguage) return;
  s.previousLanguage = s.currentLanguage;
  s.currentLanguage = language;
}

std::string LocalizationSupport::systemLanguage() {
  const ProcessState& s = state();
  // An installed source must return a language name such as "Ukrainian", not a code, because its
  // result skips systemLanguageName.
  return s.systemLanguageSource ? s.systemLanguageSource() : systemLanguageName(Device::systemLanguage());
}

void LocalizationSupport::setSystemLanguageSource(std::function<std::string()> source) {
  state().systemLanguageSource = std::move(source);
}

std::optional<Language> LocalizationSupport::languageOverride() { return state().languageOverride; }
void LocalizationSupport::setLanguageOverride(std::optional<Language> language) { state().languageOverride = language; }

const std::filesystem::path& LocalizationSupport::resourceFolder() { return state().folder; }
void LocalizationSupport::setResourceFolder(std::filesystem::path folder) { state().folder = std::move(folder); }

void LocalizationSupport::resetProcessState() {
  // The log is carried over because a component may still be alive, and only awake would attach it
  // again.
  Log* log = state().log;
  state() = ProcessState{};
  state().log = log;
}

int LocalizationSupport::replaceIdsInScene(Scene& scene) {
  const StringsTable* strings = table();
  if (strings == nullptr) return 0;
  int replaced = 0;
  scene.forEachObject([&](GameObject& object) {
    // Goes through all components, so each UiText of an object is handled.
    for (const auto& component : object.components()) {
      auto* uiText = dynamic_cast<UiText*>(component.get());
      if (uiText == nullptr) continue;
      // The whole text must equal an id; a text that merely contains one is left alone.
      const auto found = strings->strings.find(uiText->text);
      if (found == strings->strings.end()) continue;
      uiText->textId = found->first;  // so that a language switch can refresh it
      uiText->text = found->second;
      ++replaced;
    }
  });
  return replaced;
}

void LocalizationSupport::awake() {
  // Comes before LoadStrings so that its messages reach the engine's log.
  state().log = &log();
  LoadStrings();
}

void LocalizationSupport::start() {
  // When the load failed, the table may be missing or in another language, so the texts keep their
  // ids.
  if (StringsLoaded()) replaceIdsInScene(scene());
}

void LocalizationSupport::onDestroy() {
  // Clears the log only if it is this engine's own; one attached since by another engine's
  // component stays.
  if (state().log == &log()) state().log = nullptr;
}

}  // namespace rb
