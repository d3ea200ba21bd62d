/*
 * Chooses the sound back end and returns one in either case: when no device opens, the reason is
 * logged and the null back end takes its place.
 */
#include "platform/audio/AudioDevice.h"

#include <stdexcept>
#include <string>

#include "platform/audio/NullAudio.h"
#include "platform/audio/OpenAlAudio.h"
#include "platform/core/Log.h"

namespace rb {

AudioChoice parseAudioChoice(std::string_view text) {
  if (text == "null") return AudioChoice::Null;
  if (text == "openal") return AudioChoice::Device;
  throw std::invalid_argument("unknown audio back end \"" + std::string(text) + "\" (null or openal)");
}

std::unique_ptr<AudioBackend> openAudio(AudioChoice choice, Log& log) {
  if (choice == AudioChoice::Device) {
    std::string why;
    if (auto device = OpenAlAudio::open(why)) {
      log.info("audio: OpenAL device \"" + device->deviceName() + "\"");
      return device;
    }
    log.warning("audio: " + why + "; the game runs silent");
  }
  // Reached by choice or after a failed open, so callers need no null check.
  return std::make_unique<NullAudio>();
}

}  // namespace rb
