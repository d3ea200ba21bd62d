#pragma once
// Puts the localization components into every scene: an object
// "Localization" with LocalizationSupport (reload, scene-start pass) and LangManager (switches),
// created after the scene builder (the record store stays the first object).
// Scene builders therefore never add them themselves.
#include <optional>
#include <string>

namespace rb {

class Engine;
class Scene;

void addLocalizationObject(Scene& scene);
void installLocalization(Engine& engine);
// --lang English|Russian: the run starts in that language and shows it instead of the stored
// and the system language, without storing it. Throws std::invalid_argument for other names.
void applyLanguageOption(const std::optional<std::string>& language);

}  // namespace rb
