#pragma once
// The ball's effects as the controller drives them: sprays (particle effects), trails and
// sound sources. Each holds the state a renderer or an audio source shows; the render and
// audio back ends read it from here.
#include <string>
#include <vector>

namespace rb {

struct BallSpray {
  bool playing = false;   // the effect runs
  bool emitting = false;  // new particles appear (stop emission lets the old ones fade)
  bool active = true;     // the effect's object is switched on
  void play() { playing = emitting = true; }
  void stopEmission() { emitting = false; }
  void pause() { playing = false; }
};

struct BallTrail {
  float startWidth = 0.0f;
  float endWidth = 0.0f;
  bool shown = true;
  std::string material;
};

struct BallSound {
  float volume = 0.0f;  // 0..1
  bool playing = false;
  bool enabled = true;  // off while muted
  int oneShots = 0;     // one-shot plays so far
  float lastOneShotVolume = 0.0f;
  void playOneShot(float atVolume) {
    ++oneShots;
    lastOneShotVolume = atVolume;
  }
};

}  // namespace rb
