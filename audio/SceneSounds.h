#pragma once
// The sounds of scene objects other than the AudioManager (the ball's rolling, turning, wind,
// landing and slow-motion sounds, hazards, the intro), by their use in the sound set's "scene"
// section. They come from the engine's services (the SoundSet and the ClipLibrary the app
// provides), so a builder or component needs nothing but its scene.
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace rb {

class AudioSource;
class Engine;
class GameObject;

// The clip of a use ("ball_rolling"; "block_open" with variant 1), or nullptr (and a warning)
// when the run has no sound library or the set does not name that use or variant.
ClipRef sceneClip(Engine& engine, std::string_view use, std::size_t variant = 0);
// A source on `object` with that clip.
AudioSource& addSceneSound(GameObject& object, std::string_view use, bool loop = false, std::size_t variant = 0);

}  // namespace rb
