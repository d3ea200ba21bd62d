#pragma once
// A headless engine on the null sound back end, stepped by explicit frame intervals, and small
// clips made on the spot.
#include <cmath>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/NullAudio.h"
#include "platform/core/Engine.h"

namespace rb::test {

inline ClipRef toneClip(std::string name, double seconds, double hz = 440.0, int rate = 8000) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->sampleRate = rate;
  const auto n = static_cast<std::size_t>(seconds * rate);
  for (std::size_t i = 0; i < n; ++i)
    clip->samples.push_back(static_cast<std::int16_t>(12000 * std::sin(2 * 3.14159265358979 * hz * static_cast<double>(i) / rate)));
  return clip;
}

class AudioFixture {
 public:
  AudioFixture() {
    engine.services().provide<AudioBackend>(audio);
    engine.addHook(audio);
    engine.registerScene("empty", [](Scene& scene) { scene.createObject("root"); });
    engine.loadScene("empty");
  }
  Scene& scene() { return engine.currentScene(); }
  void frames(int n, Ticks interval = 10'000) {
    for (int i = 0; i < n; ++i) engine.frame(interval);
  }
  // Whole frames of 10 ms of real time.
  void seconds(double s) { frames(static_cast<int>(std::lround(s * 100))); }

  NullAudio audio;  // before the engine: sources release their voices into it
  Engine engine;
};

}  // namespace rb::test
