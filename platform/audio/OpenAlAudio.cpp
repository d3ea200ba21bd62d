/*
 * Plays voices through OpenAL. Each voice owns one source for its main clip and a further source
 * for each one-shot, while buffers are shared by clip and live until shutdown. Failures of the
 * device are absorbed: a voice without a source, or a clip without a buffer, is silent but still
 * accepts calls. Play state is asked of OpenAL, not stored, and finished one-shots are collected
 * when playback advances.
 */
#include "platform/audio/OpenAlAudio.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

namespace rb {

namespace {

struct Voice {
  ALuint source = 0;  // 0: the device ran out of sources; the voice stays silent
  ClipRef clip;
  VoiceSettings settings;
  std::vector<ALuint> oneShots;
};

// OpenAL's space is right-handed, the game's world left-handed: x is mirrored on the way in,
// so a sound at the player's left (+x), drawn on the left of the screen, pans to the left.
glm::vec3 alSpace(const glm::vec3& v) { return {-v.x, v.y, v.z}; }

// Shared by main sources and one-shots, so looping, which differs between them, is left to the
// callers.
void applyTo(ALuint source, const VoiceSettings& s, float volumeScale) {
  // The scale can lift the product above 1, and it is cut here: volume 0.8 at scale 2 gives 1.6
  // and is heard at 1.0.
  alSourcef(source, AL_GAIN, std::clamp(s.volume * volumeScale, 0.0f, 1.0f));
  alSourcef(source, AL_PITCH, std::max(s.pitch, AudioBackend::kMinPitch));
  // A relative source at the origin sits on the listener, so a sound that is not spatial stays
  // there while the camera moves.
  alSourcei(source, AL_SOURCE_RELATIVE, s.spatial ? AL_FALSE : AL_TRUE);
  const glm::vec3 p = s.spatial ? alSpace(s.position) : glm::vec3(0.0f);
  alSource3f(source, AL_POSITION, p.x, p.y, p.z);
  alSourcef(source, AL_REFERENCE_DISTANCE, std::max(s.fullVolumeDistance, 1e-3f));
}

// Source 0 stands for a voice without a source and reads as stopped, which lets pause() and
// resume() skip it without a check of their own.
PlayState stateOf(ALuint source) {
  if (source == 0) return PlayState::Stopped;
  ALint value = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &value);
  if (value == AL_PLAYING) return PlayState::Playing;
  if (value == AL_PAUSED) return PlayState::Paused;
  return PlayState::Stopped;
}

}  // namespace

// Owns the OpenAL objects and frees them in its destructor, including after an open that got only
// part of the way.
struct OpenAlAudio::Impl {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  std::map<VoiceId, Voice> voices;
  // Clips stay alive as long as their buffer: a buffer is never shared by two clips.
  std::map<const AudioClip*, std::pair<ClipRef, ALuint>> buffers;
  VoiceId nextVoice = 1;

  Voice* find(VoiceId id) {
    auto it = voices.find(id);
    return it == voices.end() ? nullptr : &it->second;
  }
  const Voice* find(VoiceId id) const {
    auto it = voices.find(id);
    return it == voices.end() ? nullptr : &it->second;
  }

  // Returns the clip's buffer, filling it on first use, or 0 on failure. A failure is not
  // remembered, so the next request tries again.
  ALuint bufferFor(const ClipRef& clip) {
    auto it = buffers.find(clip.get());
    if (it != buffers.end()) return it->second.second;
    // A clip that stays in its file is read for the buffer alone: OpenAL keeps its own copy.
    ClipRef pcm = clip;
    try {
      if (clip->inFile()) pcm = loadWav(clip->file);
    } catch (const std::runtime_error&) {
      return 0;  // gone or damaged since it was opened: the voice stays silent
    }
    ALuint buffer = 0;
    // OpenAL keeps an error until it is read; clearing it first makes the next check speak for
    // this call alone.
    alGetError();
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) return 0;
    const ALenum format = pcm->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    alBufferData(buffer, format, pcm->samples.data(), static_cast<ALsizei>(pcm->samples.size() * sizeof(std::int16_t)),
                 pcm->sampleRate);
    if (alGetError() != AL_NO_ERROR) {
      alDeleteBuffers(1, &buffer);
      return 0;
    }
    // The key is the caller's clip, not the loaded copy, so the next request for the same clip
    // finds it. The loaded samples are freed on return.
    buffers.emplace(clip.get(), std::make_pair(clip, buffer));
    return buffer;
  }

  static void release(std::vector<ALuint>& sources) {
    for (ALuint s : sources) {
      alSourceStop(s);
      alDeleteSources(1, &s);
    }
    sources.clear();
  }

  // The order matters: OpenAL refuses to delete a buffer that a source still uses, so sources go
  // first. The context is then detached before it is destroyed, and the device closes last.
  ~Impl() {
    for (auto& [id, v] : voices) {
      release(v.oneShots);
      if (v.source != 0) {
        alSourceStop(v.source);
        alDeleteSources(1, &v.source);
      }
    }
    for (auto& [clip, entry] : buffers) alDeleteBuffers(1, &entry.second);
    alcMakeContextCurrent(nullptr);
    if (context != nullptr) alcDestroyContext(context);
    if (device != nullptr) alcCloseDevice(device);
  }
};

// On failure, why is filled and null returned; dropping impl closes whatever was already opened.
std::unique_ptr<OpenAlAudio> OpenAlAudio::open(std::string& why) {
  auto impl = std::make_unique<Impl>();
  impl->device = alcOpenDevice(nullptr);
  if (impl->device == nullptr) {
    why = "no sound device could be opened";
    return nullptr;
  }
  impl->context = alcCreateContext(impl->device, nullptr);
  // The other OpenAL calls name no context and act on the current one, so this must succeed before
  // any of them.
  if (impl->context == nullptr || alcMakeContextCurrent(impl->context) == ALC_FALSE) {
    why = "the sound device refused a context";
    return nullptr;
  }
  alListenerf(AL_GAIN, 1.0f);
  return std::unique_ptr<OpenAlAudio>(new OpenAlAudio(std::move(impl)));
}

OpenAlAudio::OpenAlAudio(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
OpenAlAudio::~OpenAlAudio() = default;

std::string OpenAlAudio::deviceName() const {
  const ALCchar* n = alcGetString(impl_->device, ALC_DEVICE_SPECIFIER);
  return n != nullptr ? n : "";
}

VoiceId OpenAlAudio::createVoice() {
  Voice v;
  alGetError();
  alGenSources(1, &v.source);
  // The voice still gets an id when no source is left, so callers see no difference and its clip
  // and settings are kept.
  if (alGetError() != AL_NO_ERROR) v.source = 0;
  if (v.source != 0) applyTo(v.source, v.settings, 1.0f);
  const VoiceId id = impl_->nextVoice++;
  impl_->voices.emplace(id, std::move(v));
  return id;
}

void OpenAlAudio::destroyVoice(VoiceId voice) {
  Voice* v = impl_->find(voice);
  if (v == nullptr) return;
  Impl::release(v->oneShots);
  if (v->source != 0) {
    alSourceStop(v->source);
    alDeleteSources(1, &v->source);
  }
  impl_->voices.erase(voice);
}

void OpenAlAudio::setClip(VoiceId voice, ClipRef clip) {
  Voice* v = impl_->find(voice);
  if (v == nullptr) return;
  v->clip = std::move(clip);
  if (v->source == 0) return;
  // OpenAL does not accept a new buffer on a playing or paused source, so it is stopped first.
  // Detaching the old buffer also means that a clip that fails to load leaves silence, not the
  // previous sound.
  alSourceStop(v->source);
  alSourcei(v->source, AL_BUFFER, 0);
  if (v->clip) {
    const ALuint buffer = impl_->bufferFor(v->clip);
    if (buffer != 0) alSourcei(v->source, AL_BUFFER, static_cast<ALint>(buffer));
  }
}

void OpenAlAudio::apply(VoiceId voice, const VoiceSettings& settings) {
  Voice* v = impl_->find(voice);
  if (v == nullptr) return;
  v->settings = settings;
  if (v->source == 0) return;
  // Reaches the main source only; one-shots already sounding keep the values they started with.
  applyTo(v->source, settings, 1.0f);
  alSourcei(v->source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
}

void OpenAlAudio::play(VoiceId voice) {
  Voice* v = impl_->find(voice);
  if (v == nullptr || !v->clip) return;
  // Noted before the source is checked, so the journal records the start even if the device cannot
  // play it.
  note({voice, v->clip->name, v->settings.volume, v->settings.pitch, false, 0.0});
  if (v->source == 0) return;
  // Playing a paused source would continue it; stopping and rewinding first makes play() start
  // from the beginning in every state.
  alSourceStop(v->source);
  alSourceRewind(v->source);
  alSourcePlay(v->source);
}

void OpenAlAudio::playOneShot(VoiceId voice, const ClipRef& clip, float volumeScale) {
  Voice* v = impl_->find(voice);
  if (v == nullptr || !clip) return;
  note({voice, clip->name, v->settings.volume * volumeScale, v->settings.pitch, true, 0.0});
  const ALuint buffer = impl_->bufferFor(clip);
  if (buffer == 0) return;
  ALuint source = 0;
  alGetError();
  alGenSources(1, &source);
  if (alGetError() != AL_NO_ERROR) return;  // out of sources: the shot is not heard
  applyTo(source, v->settings, volumeScale);
  // A looping shot would never stop by itself, and advance() could not collect it.
  alSourcei(source, AL_LOOPING, AL_FALSE);
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcePlay(source);
  // From here the voice owns the source, which is deleted by stop(), destroyVoice(), advance() or
  // the destructor.
  v->oneShots.push_back(source);
}

void OpenAlAudio::pause(VoiceId voice) {
  Voice* v = impl_->find(voice);
  if (v == nullptr) return;
  if (stateOf(v->source) == PlayState::Playing) alSourcePause(v->source);
  for (ALuint s : v->oneShots)
    if (stateOf(s) == PlayState::Playing) alSourcePause(s);
}

void OpenAlAudio::resume(VoiceId voice) {
  Voice* v = impl_->find(voice);
  if (v == nullptr) return;
  // Only paused sources are played: the same call on a playing source would restart it, and on a
  // stopped one start it again.
  if (stateOf(v->source) == PlayState::Paused) alSourcePlay(v->source);
  for (ALuint s : v->oneShots)
    if (stateOf(s) == PlayState::Paused) alSourcePlay(s);
}

void OpenAlAudio::stop(VoiceId voice) {
  Voice* v = impl_->find(voice);
  if (v == nullptr) return;
  if (v->source != 0) alSourceStop(v->source);
  // The main source stays for the next play(), but one-shot sources are deleted, so they cannot be
  // resumed.
  Impl::release(v->oneShots);
}

PlayState OpenAlAudio::state(VoiceId voice) const {
  const Voice* v = impl_->find(voice);
  return v == nullptr ? PlayState::Stopped : stateOf(v->source);
}

int OpenAlAudio::oneShotsPlaying(VoiceId voice) const {
  const Voice* v = impl_->find(voice);
  if (v == nullptr) return 0;
  // Shots that ended since the last advance() are still in the list, so its size would count too
  // many; paused ones do count.
  return static_cast<int>(std::count_if(v->oneShots.begin(), v->oneShots.end(),
                                        [](ALuint s) { return stateOf(s) != PlayState::Stopped; }));
}

void OpenAlAudio::setListenerVolume(float volume) {
  listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
  alListenerf(AL_GAIN, listenerVolume_);
}

void OpenAlAudio::setListenerPose(const ListenerPose& pose) {
  // The pose arrives every frame, so an unchanged one is dropped before any OpenAL call.
  if (pose.position == listenerPose_.position && pose.forward == listenerPose_.forward && pose.up == listenerPose_.up) return;
  listenerPose_ = pose;
  // All three vectors are mirrored in the same way as source positions; leaving one out would swap
  // left and right.
  const glm::vec3 at = alSpace(pose.position);
  const glm::vec3 forward = alSpace(pose.forward);
  const glm::vec3 up = alSpace(pose.up);
  alListener3f(AL_POSITION, at.x, at.y, at.z);
  // OpenAL takes the orientation as six numbers, forward first and then up.
  const ALfloat orientation[6] = {forward.x, forward.y, forward.z, up.x, up.y, up.z};
  alListenerfv(AL_ORIENTATION, orientation);
}

void OpenAlAudio::advance(double realSeconds) {
  tick(realSeconds);
  // Finished one-shots give their sources back.
  for (auto& [id, v] : impl_->voices) {
    // Deleting inside the test works because it runs exactly once per source, and true drops that
    // id from the list. Paused shots are kept so that resume() can continue them.
    std::erase_if(v.oneShots, [](ALuint s) {
      if (stateOf(s) != PlayState::Stopped) return false;
      alDeleteSources(1, &s);
      return true;
    });
  }
}

}  // namespace rb
