#pragma once
// The game's sound, composed once by the app: the back end (an engine service and frame hook),
// the clip library and the sound set (services) and the AudioManager of every menu and race
// scene.
//
// Which back end: the windowed game opens OpenAL Soft's default device; headless runs use the
// null back end (deterministic, state only) unless --audio openal asks for the device, for
// example with ALSOFT_DRIVERS=null or a wave-writer config in ALSOFT_CONF. When no device opens,
// the game runs silent on the null back end and says so once in the log.
#include <memory>
#include <optional>
#include <string>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioDevice.h"
#include "audio/SoundSet.h"
#include "platform/audio/ClipLibrary.h"

namespace rb {

class Console;
class Engine;

struct GameAudio {
  std::unique_ptr<AudioBackend> backend;
  std::unique_ptr<ClipLibrary> clips;
  std::unique_ptr<SoundSet> sounds;  // data/audio/sounds.json
};

// headless, and the --audio value when given ("null" or "openal").
AudioChoice chooseAudio(bool headless, const std::optional<std::string>& requested);
// Opens the back end and provides everything to the engine. Keep the result alive longer than
// the engine's scenes (declare it before the engine). Throws std::runtime_error when the sound
// set cannot be read.
GameAudio startGameAudio(Engine& engine, AudioChoice choice);

// sound CLIP [VOLUME]; print sounds; expect sound PATH playing|paused|stopped; expect volume PATH OP X;
// expect listener-volume OP X; expect played CLIP.
void registerAudioVerbs(Console& console);

}  // namespace rb
