#pragma once
// A headless engine with one empty scene, stepped by explicit frame intervals.
#include <string>
#include <vector>

#include "platform/core/Engine.h"

namespace rb::test {

// Records every named call it receives, with the game time it ran at.
class Recorder : public Component {
  RB_COMPONENT(Recorder)

 public:
  struct Entry {
    std::string name;
    double at;
  };
  std::vector<Entry> calls;

  void listen(const std::string& name) {
    bind(name, [this, name] { calls.push_back({name, time().time()}); });
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& e : calls) out.push_back(e.name);
    return out;
  }
};

class EngineFixture {
 public:
  EngineFixture() {
    engine.registerScene("empty", [](Scene& scene) { scene.createObject("root"); });
    engine.loadScene("empty");
  }
  Scene& scene() { return engine.currentScene(); }
  GameObject& root() { return *scene().roots().front(); }
  void frames(int n, Ticks interval = 16'667) {
    for (int i = 0; i < n; ++i) engine.frame(interval);
  }
  void seconds(double s, Ticks interval = 16'667) {
    const Ticks end = engine.time().realTicks() + toTicks(s);
    while (engine.time().realTicks() < end) engine.frame(interval);
  }

  Engine engine;
};

}  // namespace rb::test
