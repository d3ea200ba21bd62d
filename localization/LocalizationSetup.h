#pragma once
// Puts the localization components into every scene: an object "Localization" with
// LocalizationSupport (reload, scene-start pass) and LangManager (switches), added when the
// scene becomes active, after its builder (the record store stays the first object) and before
// its first frame (so the scene-start pass sees the texts the builder and the start-ups wrote).
// Scene builders therefore never add them themselves.
#include <optional>
#include <string>

#include "platform/core/EngineHook.h"

namespace rb {

class Engine;
class Scene;

// Adds the object unless the scene has a LocalizationSupport already.
void addLocalizationObject(Scene& scene);

class LocalizationHook : public EngineHook {
 public:
  void sceneActivated(Engine& engine) override;
};

// --lang English|Russian: the run starts in that language and shows it instead of the stored
// and the system language, without storing it. Throws std::invalid_argument for other names.
void applyLanguageOption(const std::optional<std::string>& language);

}  // namespace rb
