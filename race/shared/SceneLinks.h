#pragma once
// How one race component reaches another: it asks the scene for the first component that
// implements a small interface (or is of a given class) and calls it typed. A scene without
// that part (a test scene, a race mode without an enemy, a feature not built yet) answers
// nullptr, and the caller does without it. The scene check test keeps the list of interfaces
// that nothing implements yet, so a gap stays visible instead of becoming a silent no-op.
#include "platform/core/Scene.h"

namespace rb::race {

// The scene's first component that is a T; nullptr when none is.
template <class T>
T* find(const Scene& scene) {
  T* found = nullptr;
  scene.forEachObject([&](GameObject& object) {
    for (const auto& c : object.components()) {
      if (found != nullptr) return;
      found = dynamic_cast<T*>(c.get());
    }
  });
  return found;
}

}  // namespace rb::race
