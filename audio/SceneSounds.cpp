/*
 * Turns a use name into a playable source in two lookups: the SoundSet gives the clip name for the
 * use and variant, and the ClipLibrary gives the clip for that name.
 */
#include "audio/SceneSounds.h"

#include <string>

#include "audio/SoundSet.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/core/Engine.h"

namespace rb {

ClipRef sceneClip(Engine& engine, std::string_view use, std::size_t variant) {
  const auto* set = engine.services().find<SoundSet>();
  auto* clips = engine.services().find<ClipLibrary>();
  // A run without either service gets null silently; the warning below is for a use or variant the
  // set lacks.
  if (set == nullptr || clips == nullptr) return nullptr;
  const auto it = set->scene.find(std::string(use));
  if (it == set->scene.end() || variant >= it->second.size()) {
    engine.log().warning("audio: the sound set has no scene sound \"" + std::string(use) + "\" (variant " +
                         std::to_string(variant) + ")");
    return nullptr;
  }
  return clips->get(it->second[variant]);
}

// The component is added even when the clip is null, so callers get a valid reference either way.
AudioSource& addSceneSound(GameObject& object, std::string_view use, bool loop, std::size_t variant) {
  return object.addComponent<AudioSource>(sceneClip(object.scene().engine(), use, variant), loop);
}

}  // namespace rb
