#pragma once
// The sound back end: voices (one per AudioSource) that play clips with a volume, pitch and
// loop flag, and the listener's global volume. Two implementations: OpenAlAudio (a real device
// through OpenAL Soft) and NullAudio (no device; it keeps the same state and simulates playback
// time, so headless runs and tests read what a player would hear). An engine service, provided
// by the app; it is also an engine hook, so its frame work (finishing clips) runs at frame end.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/audio/AudioClip.h"
#include "platform/core/EngineHook.h"

namespace rb {

using VoiceId = std::uint32_t;

enum class PlayState { Stopped, Playing, Paused };

struct VoiceSettings {
  float volume = 1.0f;  // 0..1, multiplied by the listener volume
  float pitch = 1.0f;   // playback rate, > 0 (1 is the clip's own)
  bool loop = false;
  bool spatial = false;  // false: heard at the listener, whatever the position
  glm::vec3 position{0.0f};
  // Spatial: heard at full volume within this many world units, quieter beyond (usually a
  // few ball sizes; 1 suits a world in metres).
  float fullVolumeDistance = 1.0f;
};

struct ListenerPose {
  glm::vec3 position{0.0f};
  glm::vec3 forward{0.0f, 0.0f, -1.0f};
  glm::vec3 up{0.0f, 1.0f, 0.0f};
};

// One start of a clip, as the back end heard it (journal for tests and the console).
struct PlayEvent {
  VoiceId voice = 0;
  std::string clip;
  float volume = 1.0f;   // the voice's volume at the start (times the one-shot's scale)
  float pitch = 1.0f;
  bool oneShot = false;
  double at = 0.0;       // seconds of back-end time (the sum of the frames' real intervals)
};

class AudioBackend : public EngineHook {
 public:
  static constexpr float kMinPitch = 0.01f;

  virtual std::string_view name() const = 0;  // "openal" or "null"
  // True when a sound device is open (sound is heard or written).
  virtual bool hasDevice() const = 0;

  virtual VoiceId createVoice() = 0;
  virtual void destroyVoice(VoiceId voice) = 0;
  // Changing the clip stops the voice.
  virtual void setClip(VoiceId voice, ClipRef clip) = 0;
  virtual void apply(VoiceId voice, const VoiceSettings& settings) = 0;
  // Plays the voice's clip from the start (restarts it when playing or paused).
  virtual void play(VoiceId voice) = 0;
  // Plays a clip once on top of whatever the voice plays, at the voice's volume times scale;
  // the voice's pause, resume and stop apply to it too.
  virtual void playOneShot(VoiceId voice, const ClipRef& clip, float volumeScale) = 0;
  virtual void pause(VoiceId voice) = 0;
  // Continues a paused voice where it was; does nothing to a playing or stopped one.
  virtual void resume(VoiceId voice) = 0;
  virtual void stop(VoiceId voice) = 0;
  virtual PlayState state(VoiceId voice) const = 0;
  // One-shots of the voice still sounding.
  virtual int oneShotsPlaying(VoiceId voice) const = 0;

  // The global volume, 0..1: every voice is heard at its volume times this.
  virtual void setListenerVolume(float volume) = 0;
  virtual float listenerVolume() const = 0;
  // Where positioned voices are heard from: the scene's main camera, set at every frame end.
  virtual void setListenerPose(const ListenerPose& pose) = 0;
  virtual ListenerPose listenerPose() const = 0;

  // Advances playback by a real interval (finishes clips, releases one-shots).
  virtual void advance(double realSeconds) = 0;
  // Frame end: the listener follows the main camera, then playback advances.
  void endFrame(Engine& engine) override;
  // The journal restarts with every scene, so it tells what this scene has played.
  void sceneActivated(Engine& engine) override;

  const std::vector<PlayEvent>& played() const { return played_; }
  void clearPlayed() { played_.clear(); }
  double clock() const { return clock_; }

 protected:
  void note(PlayEvent event);
  void tick(double realSeconds) { clock_ += realSeconds; }

 private:
  static constexpr std::size_t kJournalLimit = 4096;  // oldest entries go first
  std::vector<PlayEvent> played_;
  double clock_ = 0.0;
};

}  // namespace rb
