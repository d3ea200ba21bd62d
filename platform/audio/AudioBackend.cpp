/*
 * Turns the scene's main camera into a listener pose at frame end, then advances playback by
 * unscaled time. Started clips enter a journal that is emptied with each new scene.
 */
#include "platform/audio/AudioBackend.h"

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"

namespace rb {

void AudioBackend::endFrame(Engine& engine) {
  if (Scene* scene = engine.scene()) {
    if (const Camera* camera = Camera::main(*scene)) {
      const glm::mat4 world = camera->gameObject().worldMatrix();
      ListenerPose pose;
      pose.position = glm::vec3(world[3]);
      pose.forward = glm::normalize(-glm::vec3(world[2]));
      pose.up = glm::normalize(glm::vec3(world[1]));
      setListenerPose(pose);
    }
  }
  advance(engine.time().unscaledDeltaTime());
}

void AudioBackend::sceneActivated(Engine& /*engine*/) { played_.clear(); }

void AudioBackend::note(PlayEvent event) {
  event.at = clock_;
  // At 4096 entries the oldest 2048 go together, so the costly front erase stays rare.
  if (played_.size() >= kJournalLimit) played_.erase(played_.begin(), played_.begin() + kJournalLimit / 2);
  played_.push_back(std::move(event));
}

}  // namespace rb
