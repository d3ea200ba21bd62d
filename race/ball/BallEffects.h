#pragma once
// The ball's effects as the controller drives them: sprays (particle effects), trails and
// sounds. Sprays and trails hold the state a renderer shows; each sound drives the scene's
// sound source when the ball has one (and keeps its state either way, for tests).
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"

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
  AudioSource* source = nullptr;  // the ball's sound source for this use, if any

  void setVolume(float v) {
    volume = v;
    if (source != nullptr) source->setVolume(v);
  }
  void play() {
    playing = true;
    if (source != nullptr && enabled) source->play();
  }
  void stop() {
    playing = false;
    if (source != nullptr) source->stop();
  }
  // Muting switches the source off; switched on again, a playing sound starts over.
  void setEnabled(bool on) {
    enabled = on;
    if (source == nullptr) return;
    source->setEnabled(on);
    if (on && playing) source->play();
  }
  void playOneShot(float atVolume) {
    ++oneShots;
    lastOneShotVolume = atVolume;
    if (source != nullptr && source->clip()) source->playOneShot(source->clip(), atVolume);
  }
};

}  // namespace rb
