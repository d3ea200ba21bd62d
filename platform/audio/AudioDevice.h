#pragma once
// Opening the game's sound back end.
#include <memory>
#include <string_view>

#include "platform/audio/AudioBackend.h"

namespace rb {

class Log;

enum class AudioChoice {
  Null,    // no device: state only (the headless default)
  Device,  // OpenAL Soft's default device; silent NullAudio, said once in the log, when none opens
};

// "null" or "openal"; anything else is std::invalid_argument.
AudioChoice parseAudioChoice(std::string_view text);
std::unique_ptr<AudioBackend> openAudio(AudioChoice choice, Log& log);

}  // namespace rb
