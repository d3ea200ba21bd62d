#include "platform/audio/AudioBackend.h"

#include "platform/core/Engine.h"

namespace rb {

void AudioBackend::endFrame(Engine& engine) { advance(engine.time().unscaledDeltaTime()); }

void AudioBackend::sceneActivated(Engine& /*engine*/) { played_.clear(); }

void AudioBackend::note(PlayEvent event) {
  event.at = clock_;
  if (played_.size() >= kJournalLimit) played_.erase(played_.begin(), played_.begin() + kJournalLimit / 2);
  played_.push_back(std::move(event));
}

}  // namespace rb
