/*
 * Simulates playback without a device. Calls from a source only change a voice's stored state;
 * time passes in advance(), which moves the play heads and ends what has run out. Lookups of an
 * unknown voice give a neutral answer, and commands to one do nothing.
 */
#include "platform/audio/NullAudio.h"

#include <algorithm>
#include <cmath>

namespace rb {

VoiceId NullAudio::createVoice() {
  // Ids count up from 1, leaving 0 free to mean no voice.
  const VoiceId id = nextVoice_++;
  voices_.emplace(id, Voice{});
  return id;
}

void NullAudio::destroyVoice(VoiceId voice) { voices_.erase(voice); }

NullAudio::Voice* NullAudio::find(VoiceId voice) {
  auto it = voices_.find(voice);
  return it == voices_.end() ? nullptr : &it->second;
}
const NullAudio::Voice* NullAudio::find(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? nullptr : &it->second;
}

void NullAudio::setClip(VoiceId voice, ClipRef clip) {
  if (Voice* v = find(voice)) {
    v->clip = std::move(clip);
    v->state = PlayState::Stopped;
    v->playhead = 0.0;
  }
}

void NullAudio::apply(VoiceId voice, const VoiceSettings& settings) {
  if (Voice* v = find(voice)) v->settings = settings;
}

void NullAudio::play(VoiceId voice) {
  Voice* v = find(voice);
  if (v == nullptr || !v->clip) return;
  v->state = PlayState::Playing;
  v->playhead = 0.0;
  v->oneShotsPaused = false;
  // The last field is a placeholder: note() overwrites it with the back end's clock.
  note({voice, v->clip->name, v->settings.volume, v->settings.pitch, false, 0.0});
}

void NullAudio::playOneShot(VoiceId voice, const ClipRef& clip, float volumeScale) {
  Voice* v = find(voice);
  if (v == nullptr || !clip) return;
  v->oneShots.push_back({clip, 0.0});
  v->oneShotsPaused = false;
  note({voice, clip->name, v->settings.volume * volumeScale, v->settings.pitch, true, 0.0});
}

void NullAudio::pause(VoiceId voice) {
  if (Voice* v = find(voice)) {
    if (v->state == PlayState::Playing) v->state = PlayState::Paused;
    // Set even when the main clip is stopped, because one-shots can sound without it.
    v->oneShotsPaused = true;
  }
}

void NullAudio::resume(VoiceId voice) {
  if (Voice* v = find(voice)) {
    if (v->state == PlayState::Paused) v->state = PlayState::Playing;
    v->oneShotsPaused = false;
  }
}

void NullAudio::stop(VoiceId voice) {
  if (Voice* v = find(voice)) {
    v->state = PlayState::Stopped;
    v->playhead = 0.0;
    v->oneShots.clear();
  }
}

PlayState NullAudio::state(VoiceId voice) const {
  const Voice* v = find(voice);
  return v == nullptr ? PlayState::Stopped : v->state;
}

int NullAudio::oneShotsPlaying(VoiceId voice) const {
  const Voice* v = find(voice);
  return v == nullptr ? 0 : static_cast<int>(v->oneShots.size());
}

void NullAudio::setListenerVolume(float volume) { listenerVolume_ = std::clamp(volume, 0.0f, 1.0f); }

void NullAudio::setListenerPose(const ListenerPose& pose) { listenerPose_ = pose; }

void NullAudio::advance(double realSeconds) {
  tick(realSeconds);
  for (auto& [id, v] : voices_) {
    // Play heads count seconds of clip, not real time: half a second at pitch 2 moves them by 1.0.
    const double step = realSeconds * std::max(v.settings.pitch, kMinPitch);
    if (v.state == PlayState::Playing && v.clip) {
      const double length = v.clip->duration();
      v.playhead += step;
      if (v.settings.loop && length > 0.0) {
        // Wrapping keeps the overshoot: in a 2 second clip, 1.9 plus 0.5 continues at 0.4, and a
        // step longer than the clip wraps too. A clip of zero length fails the test above, since
        // fmod by zero gives no number, and simply stops.
        v.playhead = std::fmod(v.playhead, length);
      } else if (v.playhead >= length) {
        v.state = PlayState::Stopped;
        v.playhead = 0.0;
      }
    }
    if (!v.oneShotsPaused) {
      for (auto& shot : v.oneShots) shot.playhead += step;
      // Removal follows the step, so a shot that ends within this interval is no longer counted
      // after it.
      std::erase_if(v.oneShots, [](const OneShot& s) { return s.playhead >= s.clip->duration(); });
    }
  }
}

// The pointer leads into the voice's map entry: it follows later changes and is valid until that
// voice is destroyed.
const VoiceSettings* NullAudio::settings(VoiceId voice) const {
  const Voice* v = find(voice);
  return v == nullptr ? nullptr : &v->settings;
}

ClipRef NullAudio::clip(VoiceId voice) const {
  const Voice* v = find(voice);
  return v == nullptr ? nullptr : v->clip;
}

double NullAudio::playhead(VoiceId voice) const {
  const Voice* v = find(voice);
  return v == nullptr ? 0.0 : v->playhead;
}

}  // namespace rb
