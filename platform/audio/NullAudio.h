#pragma once
// The headless sound back end: no device, the same state. Voices keep their clip, settings and
// play state; advance() moves each playing voice's play head by the real interval times its
// pitch, so a clip that is not looping ends when a player would stop hearing it.
#include <map>

#include "platform/audio/AudioBackend.h"

namespace rb {

class NullAudio final : public AudioBackend {
 public:
  std::string_view name() const override { return "null"; }
  bool hasDevice() const override { return false; }

  VoiceId createVoice() override;
  void destroyVoice(VoiceId voice) override;
  void setClip(VoiceId voice, ClipRef clip) override;
  void apply(VoiceId voice, const VoiceSettings& settings) override;
  void play(VoiceId voice) override;
  void playOneShot(VoiceId voice, const ClipRef& clip, float volumeScale) override;
  void pause(VoiceId voice) override;
  void resume(VoiceId voice) override;
  void stop(VoiceId voice) override;
  PlayState state(VoiceId voice) const override;
  int oneShotsPlaying(VoiceId voice) const override;

  void setListenerVolume(float volume) override;
  float listenerVolume() const override { return listenerVolume_; }
  void setListenerPose(const ListenerPose& pose) override;
  ListenerPose listenerPose() const override { return listenerPose_; }
  void advance(double realSeconds) override;

  // State for tests: what each voice holds.
  std::size_t voiceCount() const { return voices_.size(); }
  const VoiceSettings* settings(VoiceId voice) const;
  ClipRef clip(VoiceId voice) const;
  double playhead(VoiceId voice) const;  // seconds into the clip

 private:
  struct OneShot {
    ClipRef clip;
    double playhead = 0.0;
  };
  struct Voice {
    ClipRef clip;
    VoiceSettings settings;
    PlayState state = PlayState::Stopped;
    double playhead = 0.0;
    std::vector<OneShot> oneShots;
    bool oneShotsPaused = false;
  };
  Voice* find(VoiceId voice);
  const Voice* find(VoiceId voice) const;

  std::map<VoiceId, Voice> voices_;
  VoiceId nextVoice_ = 1;
  float listenerVolume_ = 1.0f;
  ListenerPose listenerPose_;
};

}  // namespace rb
