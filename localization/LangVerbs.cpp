/*
 * Registers console commands that switch the language, check a shown text and print the
 * localization state. Bad input is reported by throwing ConsoleError.
 */
#include "localization/LangVerbs.h"

#include <ostream>

#include "localization/LangManager.h"
#include "localization/LocalizationSupport.h"
#include "platform/console/Console.h"
#include "platform/core/Engine.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/UiText.h"

namespace rb {

namespace {

using Tokens = Console::Tokens;

// The reference points into the component, so it must be used before that object or its text
// changes. A UiText wins over a TextMesh on the same object.
const std::string& shownText(Console& c, const std::string& path) {
  GameObject* object = c.scene().find(path);
  if (object == nullptr) throw ConsoleError("no object \"" + path + "\" in scene " + c.scene().name());
  if (const auto* ui = object->getComponent<UiText>()) return ui->text;
  if (const auto* mesh = object->getComponent<TextMesh>()) return mesh->text;
  throw ConsoleError("object \"" + path + "\" shows no text");
}

}  // namespace

void registerLangVerbs(Console& console) {
  console.addVerb("lang", "lang NAME", [](Console& c, const Tokens& a) {
    if (a.size() != 1) throw ConsoleError("expected: lang English|Russian");
    // Checked here because setLanguageIn only logs a bad name and returns false, while the throw
    // makes the verb itself fail. Case is ignored, so "russian" passes.
    if (!StringToLanguage(a[0])) throw ConsoleError("unknown language \"" + a[0] + "\" (English or Russian)");
    LangManager::setLanguageIn(c.scene(), a[0], true);
  });
  console.addExpectation("text", 3, "text PATH OP \"TEXT\"", [](Console& c, const Tokens& a) {
    const std::string& text = shownText(c, a[0]);
    return Console::Outcome{Console::compare(text, a[1], a[2]), "text \"" + text + "\""};
  });
  console.addPrinter("lang", "lang", [](Console& c, const Tokens&) {
    // The current and the loaded language can differ after a failed load, since the table keeps
    // the language it was read for.
    const StringsTable* table = LocalizationSupport::table();
    const auto loaded = LocalizationSupport::tableLanguage();
    c.out() << "language " << languageName(LocalizationSupport::currentLanguage()) << ", loaded "
            << (loaded ? languageName(*loaded) : "nothing") << ", " << (table ? table->strings.size() : 0)
            << " strings\n";
  });
}

}  // namespace rb
