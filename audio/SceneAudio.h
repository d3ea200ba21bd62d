#pragma once
// Gives the menu scene and every race scene their AudioManager: an object "AudioManager" whose
// children hold one AudioSource each, filled from the sound set. The music source's object is
// tagged "music" (the race camera finds it by that tag).
#include <string_view>

#include "audio/SoundSet.h"

namespace rb {

class AudioManager;
class ClipLibrary;
class Engine;
class Scene;

// "menu" for "start_game", "race" for "level_00" to "level_19", empty for other scenes.
std::string_view sceneAudioKind(std::string_view sceneName);

// Builds the manager in `scene` with the music of `musicKind` ("menu" or "race").
AudioManager& addAudioManager(Scene& scene, ClipLibrary& clips, const SoundSet& set, std::string_view musicKind);

// Every new menu or race scene gets its manager after its builder has run (so the record
// store stays the scene's first object; the manager reads the store only when the scene starts). The engine keeps the
// set; `clips` must outlive the engine's scenes.
void installSceneAudio(Engine& engine, ClipLibrary& clips, SoundSet set);

}  // namespace rb
