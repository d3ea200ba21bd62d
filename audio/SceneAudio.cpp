/*
 * Builds a scene's tree of sound sources and hooks that work into the engine. installSceneAudio
 * registers a callback for new scenes; sceneAudioKind sorts each scene by name, and a non-empty
 * kind leads to addAudioManager. There the sound set's field names are matched as text to members
 * of AudioManager, so a new field must be added to one of the two lookups before the set can fill
 * it.
 */
#include "audio/SceneAudio.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

#include "audio/AudioManager.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/core/Engine.h"

namespace rb {

namespace {

std::vector<AudioSource*>* listField(AudioManager& m, std::string_view field) {
  if (field == "sounds") return &m.sounds;
  if (field == "inGameSounds") return &m.inGameSounds;
  if (field == "gold") return &m.gold;
  if (field == "pl_break") return &m.pl_break;
  if (field == "rock_break") return &m.rock_break;
  return nullptr;
}

// Returns the address of the manager's pointer, so the caller can assign a source through it; null
// means the name is not a single field.
AudioSource** singleField(AudioManager& m, std::string_view field) {
  if (field == "item_speed") return &m.item_speed;
  if (field == "item_protected") return &m.item_protected;
  if (field == "item_jump") return &m.item_jump;
  if (field == "item_artifact") return &m.item_artifact;
  if (field == "item_star") return &m.item_star;
  if (field == "water_run") return &m.water_run;
  if (field == "cameraSwitch") return &m.cameraSwitch;
  if (field == "newColor") return &m.newColor;
  return nullptr;
}

}  // namespace

// Exactly two digits must follow the prefix: "level_07" is a race, while "level_7" and "level_007"
// get no manager. The cast is needed because isdigit is undefined for negative char values.
std::string_view sceneAudioKind(std::string_view name) {
  if (name == "start_game") return "menu";
  if (name.size() == 8 && name.starts_with("level_") && std::isdigit(static_cast<unsigned char>(name[6])) &&
      std::isdigit(static_cast<unsigned char>(name[7])))
    return "race";
  return {};
}

AudioManager& addAudioManager(Scene& scene, ClipLibrary& clips, const SoundSet& set, std::string_view musicKind) {
  GameObject& root = scene.createObject("AudioManager");
  AudioManager& manager = root.addComponent<AudioManager>();
  auto source = [&](const std::string& objectName, const std::string& clip, bool loop) -> AudioSource& {
    return root.createChild(objectName).addComponent<AudioSource>(clips.get(clip), loop);
  };
  for (const auto& [field, names] : set.manager) {
    const bool loop = std::find(set.loops.begin(), set.loops.end(), field) != set.loops.end();
    if (auto* list = listField(manager, field)) {
      for (std::size_t i = 0; i < names.size(); ++i) {
        // Pads to two digits: the first clip of "gold" goes on the object "gold_00", the eleventh
        // on "gold_10".
        const std::string number = std::to_string(i);
        list->push_back(&source(field + (i < 10 ? "_0" : "_") + number, names[i], loop));
      }
    } else if (auto* single = singleField(manager, field); single != nullptr && !names.empty()) {
      *single = &source(field, names.front(), loop);
    } else {
      scene.engine().log().warning("audio: the sound set names an unknown AudioManager field \"" + field + "\"");
    }
  }
  if (auto it = set.music.find(std::string(musicKind)); it != set.music.end()) {
    AudioSource& music = source("music", it->second.clip, true);
    music.gameObject().setTag("music");
    music.playOnAwake = it->second.playOnStart;
    manager.music = &music;
  }
  return manager;
}

void installSceneAudio(Engine& engine, ClipLibrary& clips, SoundSet set) {
  auto shared = std::make_shared<const SoundSet>(std::move(set));
  // The callback outlives this call, so it shares ownership of the set but holds the clips by
  // reference only.
  engine.addSceneFinish([&clips, shared](Scene& scene) {
    const std::string_view kind = sceneAudioKind(scene.name());
    if (!kind.empty()) addAudioManager(scene, clips, *shared, kind);
  });
}

}  // namespace rb
