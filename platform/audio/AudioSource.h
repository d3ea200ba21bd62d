#pragma once
// A sound source on a scene object: a clip with a volume, pitch and loop flag, played through
// the engine's sound back end (the AudioBackend service). Without a back end it keeps its
// settings and stays silent. play() always starts the clip from the beginning; unPause()
// continues a paused clip where it stopped. A source that is switched off (or whose object is)
// stops. A positioned (spatial) source is heard from where it is, relative to the listener
// that follows the scene's main camera.
#include "platform/audio/AudioBackend.h"
#include "platform/core/Component.h"

namespace rb {

class AudioSource : public Component {
  RB_COMPONENT(AudioSource)

 public:
  AudioSource() = default;
  explicit AudioSource(ClipRef clip, bool loop = false, float volume = 1.0f);
  ~AudioSource() override;

  const ClipRef& clip() const { return clip_; }
  void setClip(ClipRef clip);  // stops the source
  float volume() const { return settings_.volume; }
  void setVolume(float volume);  // clamped to 0..1
  float pitch() const { return settings_.pitch; }
  void setPitch(float pitch);  // at least kMinPitch
  bool loop() const { return settings_.loop; }
  void setLoop(bool loop);
  // A positioned sound follows its object; an unpositioned one is heard at the listener.
  bool spatial() const { return settings_.spatial; }
  void setSpatial(bool spatial);
  float fullVolumeDistance() const { return settings_.fullVolumeDistance; }
  void setFullVolumeDistance(float distance);  // world units; see VoiceSettings
  bool playOnAwake = false;

  void play();
  // The clip once more on top of what plays, at volume() times volumeScale.
  void playOneShot(const ClipRef& clip, float volumeScale = 1.0f);
  void pause();
  void unPause();
  void stop();
  bool isPlaying() const;
  bool isPaused() const;

  void start() override;
  void lateUpdate() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  AudioBackend* backend();
  const AudioBackend* backendIfOpen() const { return backend_; }
  void push();
  void release();

  ClipRef clip_;
  VoiceSettings settings_;
  AudioBackend* backend_ = nullptr;
  VoiceId voice_ = 0;
  bool looked_ = false;
};

}  // namespace rb
