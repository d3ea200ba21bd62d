/*
 * Gives a scene object one voice in the sound back end. The component's own settings and clip are
 * the master copy: setters change them first and forward them only if a voice exists. The voice is
 * made on the first start or playback call, which hands over everything set until then.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace rb {

AudioSource::AudioSource(ClipRef clip, bool loop, float volume) : clip_(std::move(clip)) {
  settings_.loop = loop;
  settings_.volume = std::clamp(volume, 0.0f, 1.0f);
}

AudioSource::~AudioSource() { release(); }

// The service is looked up once, even when none is found. After release() the flag stays set, so a
// destroyed source gets no second voice.
AudioBackend* AudioSource::backend() {
  if (!looked_) {
    looked_ = true;
    backend_ = engine().services().find<AudioBackend>();
    if (backend_ != nullptr) {
      voice_ = backend_->createVoice();
      backend_->apply(voice_, settings_);
      if (clip_) backend_->setClip(voice_, clip_);
    }
  }
  return backend_;
}

void AudioSource::push() {
  if (backend_ != nullptr) backend_->apply(voice_, settings_);
}

// Runs from both onDestroy() and the destructor; clearing the pointer makes the second call do
// nothing.
void AudioSource::release() {
  if (backend_ != nullptr) backend_->destroyVoice(voice_);
  backend_ = nullptr;
  voice_ = 0;
}

void AudioSource::setClip(ClipRef clip) {
  clip_ = std::move(clip);
  if (backend_ != nullptr) backend_->setClip(voice_, clip_);
}

void AudioSource::setVolume(float volume) {
  settings_.volume = std::clamp(volume, 0.0f, 1.0f);
  push();
}

void AudioSource::setPitch(float pitch) {
  // Keeps the rate above zero: 0 or a negative pitch becomes 0.01.
  settings_.pitch = std::max(pitch, AudioBackend::kMinPitch);
  push();
}

void AudioSource::setLoop(bool loop) {
  settings_.loop = loop;
  push();
}

void AudioSource::setSpatial(bool spatial) {
  settings_.spatial = spatial;
  // Takes the position now, so the sound is not placed at a stale spot until the next
  // lateUpdate().
  if (spatial) settings_.position = gameObject().worldPosition();
  push();
}

void AudioSource::setFullVolumeDistance(float distance) {
  settings_.fullVolumeDistance = std::max(distance, 1e-3f);
  push();
}

void AudioSource::play() {
  if (AudioBackend* b = backend()) b->play(voice_);
}

void AudioSource::playOneShot(const ClipRef& clip, float volumeScale) {
  if (AudioBackend* b = backend()) b->playOneShot(voice_, clip, std::max(volumeScale, 0.0f));
}

void AudioSource::pause() {
  if (AudioBackend* b = backend()) b->pause(voice_);
}

void AudioSource::unPause() {
  if (AudioBackend* b = backend()) b->resume(voice_);
}

void AudioSource::stop() {
  if (AudioBackend* b = backend()) b->stop(voice_);
}

bool AudioSource::isPlaying() const {
  const AudioBackend* b = backendIfOpen();
  return b != nullptr && b->state(voice_) == PlayState::Playing;
}

bool AudioSource::isPaused() const {
  const AudioBackend* b = backendIfOpen();
  return b != nullptr && b->state(voice_) == PlayState::Paused;
}

void AudioSource::start() {
  backend();
  if (playOnAwake) play();
}

// Only a changed position is pushed, so a still object costs no back-end call.
void AudioSource::lateUpdate() {
  if (!settings_.spatial) return;
  const glm::vec3 now = gameObject().worldPosition();
  if (now != settings_.position) {
    settings_.position = now;
    push();
  }
}

// Uses the pointer directly, so disabling a source that never played does not create a voice.
void AudioSource::onDisable() {
  if (backend_ != nullptr) backend_->stop(voice_);
}

void AudioSource::onDestroy() { release(); }

}  // namespace rb
