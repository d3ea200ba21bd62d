#pragma once
// The real sound back end on OpenAL Soft. Each voice is one AL source; one-shots get short-lived
// sources of their own; each clip is uploaded to one AL buffer the first time it plays. Source
// gain is clamped to 0..1 and multiplied by the listener gain (the global volume).
// Driver choice is OpenAL Soft's: ALSOFT_DRIVERS=null mixes without a card, a config file named
// by ALSOFT_CONF with "[general] drivers=wave" and "[wave] file=..." records the mix to a WAV.
#include <memory>
#include <string>

#include "platform/audio/AudioBackend.h"

namespace rb {

class OpenAlAudio final : public AudioBackend {
 public:
  // Opens the default device; nullptr (and the reason in `why`) when there is none.
  static std::unique_ptr<OpenAlAudio> open(std::string& why);
  ~OpenAlAudio() override;
  OpenAlAudio(const OpenAlAudio&) = delete;
  OpenAlAudio& operator=(const OpenAlAudio&) = delete;

  std::string_view name() const override { return "openal"; }
  bool hasDevice() const override { return true; }
  // The device's name as OpenAL reports it ("No Output", "Wave File Writer", ...).
  std::string deviceName() const;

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

 private:
  struct Impl;
  explicit OpenAlAudio(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
  float listenerVolume_ = 1.0f;
  ListenerPose listenerPose_;
};

}  // namespace rb
