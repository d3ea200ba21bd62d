#pragma once
// The release of the ball, for components that start with it (the ghost recording and the
// shadow ball's replay): the start gate tells every listener of its scene in one step.
#include "platform/core/Scene.h"

namespace rb {

class RaceReleaseListener {
 public:
  virtual ~RaceReleaseListener() = default;
  virtual void onRaceReleased() = 0;
};

inline void notifyRaceReleased(const Scene& scene) {
  std::vector<RaceReleaseListener*> listeners;
  scene.forEachObject([&](GameObject& object) {
    for (const auto& c : object.components())
      if (auto* listener = dynamic_cast<RaceReleaseListener*>(c.get())) listeners.push_back(listener);
  });
  for (RaceReleaseListener* listener : listeners) listener->onRaceReleased();
}

}  // namespace rb
