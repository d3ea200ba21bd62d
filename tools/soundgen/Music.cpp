// The music loops: the menu's (a calm I-vi-IV-V in C with pad, arpeggio, bass and soft
// drums), the race's (a driving Am-F-C-G with eighth-note bass, a four-on-the-floor kit and a
// lead riff), the intro's (slow and wide, for the opening and the training's start) and the
// finale's (the last level's cut-scene and credits: a bright anthem). Each is a whole number of bars; the ringing tails fold back onto the start, so
// the loop joins without a seam.
#include <array>
#include <cmath>

#include "tools/soundgen/Recipes.h"

namespace soundgen {

namespace {

struct Grid {
  double bpm;
  double beat() const { return 60.0 / bpm; }
  double bar() const { return 4.0 * beat(); }
  double step() const { return beat() / 4.0; }  // a sixteenth
};

void kick(Buffer& b, double at, float level) {
  addTone(b, at, 0.3, {Wave::Sine, 150, 42, 0, 0, 0, 0, {0.001, 0.28, 0.0, 0.01}, level});
  addNoise(b, at, 0.01, {7, 4000, 0, 0, 0, {}, true, 0.008, level * 0.3f});
}

void snare(Buffer& b, double at, float level, std::uint32_t seed) {
  addNoise(b, at, 0.2, {seed, 2200, 0, 400, 0.9, {}, true, 0.16, level});
  addTone(b, at, 0.1, {Wave::Triangle, 190, 160, 0, 0, 0, 0, {0.001, 0.08, 0.0, 0.01}, level * 0.6f});
}

void hat(Buffer& b, double at, float level, std::uint32_t seed, double decay = 0.04) {
  addNoise(b, at, decay + 0.02, {seed, 14000, 0, 7000, 0, {}, true, decay, level});
}

// Chords as MIDI notes of a triad (root position around middle C).
using Chord = std::array<double, 3>;

Buffer menuLoop() {
  const Grid g{96};
  const std::array<Chord, 4> chords{{{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}}};  // C Am F G
  const int bars = 8;
  Buffer b(bars * g.bar() + 2.0);
  for (int bar = 0; bar < bars; ++bar) {
    const Chord& c = chords[static_cast<std::size_t>(bar % 4)];
    const double t0 = bar * g.bar();
    // Pad: the whole bar, soft and wide.
    for (double n : c)
      addTone(b, t0, g.bar() + 0.4, {Wave::Saw, midiHz(n), 0, 4.5, 0.003, 9, 1400, {0.25, 0.3, 0.7, 0.5}, 0.1f});
    // Arpeggio in eighths, up and back, an octave up.
    const std::array<double, 8> pattern{c[0], c[1], c[2], c[0] + 12, c[2], c[1], c[0] + 12, c[2]};
    for (int i = 0; i < 8; ++i)
      addTone(b, t0 + i * 2 * g.step(), 0.45,
              {Wave::Triangle, midiHz(pattern[static_cast<std::size_t>(i)] + 12), 0, 0, 0, 0, 5000,
               {0.003, 0.25, 0.0, 0.05}, 0.17f});
    // Bass: root on 1, fifth on the "and" of 2, root on 3.
    const double root = c[0] - 24;
    addTone(b, t0, g.beat() * 1.4, {Wave::Saw, midiHz(root), 0, 0, 0, 0, 500, {0.005, 0.3, 0.5, 0.1}, 0.2f});
    addTone(b, t0 + 1.5 * g.beat(), g.beat() * 0.5, {Wave::Saw, midiHz(root + 7), 0, 0, 0, 0, 500, {0.005, 0.2, 0.4, 0.05}, 0.16f});
    addTone(b, t0 + 2 * g.beat(), g.beat() * 1.8, {Wave::Saw, midiHz(root), 0, 0, 0, 0, 500, {0.005, 0.3, 0.5, 0.1}, 0.2f});
    // Soft kit from the third bar on: kick 1 and 3, rim on 2 and 4, closed hats in eighths.
    if (bar >= 2) {
      kick(b, t0, 0.26f);
      kick(b, t0 + 2 * g.beat(), 0.22f);
      snare(b, t0 + g.beat(), 0.12f, 300 + static_cast<std::uint32_t>(bar));
      snare(b, t0 + 3 * g.beat(), 0.12f, 320 + static_cast<std::uint32_t>(bar));
      for (int i = 0; i < 8; ++i) hat(b, t0 + i * 2 * g.step(), i % 2 ? 0.05f : 0.08f, 400 + static_cast<std::uint32_t>(bar * 8 + i));
    }
  }
  b.reverb(0.35, 0.7);
  b.foldLoop(bars * g.bar());
  b.normalize(0.8f);
  return b;
}

Buffer raceLoop() {
  const Grid g{138};
  const std::array<Chord, 4> chords{{{57, 60, 64}, {53, 57, 60}, {60, 64, 67}, {55, 59, 62}}};  // Am F C G
  const int bars = 8;
  Buffer b(bars * g.bar() + 1.5);
  // A riff over two bars (sixteenth steps, -1 a rest), in A minor.
  const std::array<int, 32> riff{76, -1, 76, 79, -1, 76, 74, -1, 72, -1, 74, -1, 76, -1, -1, -1,
                                 76, -1, 76, 79, -1, 81, 79, -1, 76, -1, 74, -1, 72, -1, 71, -1};
  for (int bar = 0; bar < bars; ++bar) {
    const Chord& c = chords[static_cast<std::size_t>(bar % 4)];
    const double t0 = bar * g.bar();
    // Stabs on the off-beats.
    for (int beat = 0; beat < 4; ++beat)
      for (double n : c)
        addTone(b, t0 + (beat + 0.5) * g.beat(), g.beat() * 0.4,
                {Wave::Saw, midiHz(n), 0, 0, 0, 7, 2200, {0.003, 0.12, 0.3, 0.05}, 0.09f});
    // Driving bass in eighths with an octave jump on the last.
    for (int i = 0; i < 8; ++i) {
      const double n = c[0] - 24 + (i == 7 ? 12 : 0);
      addTone(b, t0 + i * 2 * g.step(), 2 * g.step() * 0.9,
              {Wave::Saw, midiHz(n), 0, 0, 0, 5, 650, {0.003, 0.1, 0.6, 0.03}, 0.22f});
    }
    // Kit: four on the floor, snare on 2 and 4, sixteenth hats with accents; a fill every 4th bar.
    for (int beat = 0; beat < 4; ++beat) kick(b, t0 + beat * g.beat(), 0.4f);
    snare(b, t0 + g.beat(), 0.3f, 500 + static_cast<std::uint32_t>(bar));
    snare(b, t0 + 3 * g.beat(), 0.3f, 520 + static_cast<std::uint32_t>(bar));
    if (bar % 4 == 3)
      for (int i = 13; i < 16; ++i) snare(b, t0 + i * g.step(), 0.18f, 540 + static_cast<std::uint32_t>(bar * 4 + i));
    for (int i = 0; i < 16; ++i)
      hat(b, t0 + i * g.step(), i % 4 == 2 ? 0.15f : 0.08f, 600 + static_cast<std::uint32_t>(bar * 16 + i), i % 8 == 6 ? 0.12 : 0.035);
    // The lead enters in the second half.
    if (bar >= 4) {
      const int offset = (bar % 2) * 16;
      for (int i = 0; i < 16; ++i) {
        const int n = riff[static_cast<std::size_t>(offset + i)];
        if (n < 0) continue;
        addTone(b, t0 + i * g.step(), 2 * g.step(),
                {Wave::Pulse25, midiHz(n), 0, 5.5, 0.006, 0, 3500, {0.004, 0.08, 0.5, 0.06}, 0.17f});
      }
    }
  }
  b.reverb(0.2, 0.4);
  b.foldLoop(bars * g.bar());
  b.normalize(0.8f);
  return b;
}

// The intro and the training's start sequence: a slow, wide Dm-Bb-F-C with low drum hits and a
// horn-like line over it.
Buffer introLoop() {
  const Grid g{72};
  const std::array<Chord, 4> chords{{{62, 65, 69}, {58, 62, 65}, {53, 57, 60}, {60, 64, 67}}};  // Dm Bb F C
  const std::array<double, 4> melody{74, 74, 72, 76};  // one long note per bar, then a step down
  const int bars = 4;
  Buffer b(bars * g.bar() + 2.5);
  for (int bar = 0; bar < bars; ++bar) {
    const Chord& c = chords[static_cast<std::size_t>(bar)];
    const double t0 = bar * g.bar();
    for (double n : c)
      for (double octave : {-12.0, 0.0})
        addTone(b, t0, g.bar() + 0.8,
                {Wave::Saw, midiHz(n + octave), 0, 0, 0, 6, 1100, {0.12, 0.5, 0.75, 0.8}, 0.07f});
    addTone(b, t0, g.bar(), {Wave::Sine, midiHz(c[0] - 24), 0, 0, 0, 0, 0, {0.05, 0.5, 0.7, 0.5}, 0.15f});
    const double note = melody[static_cast<std::size_t>(bar)];
    addTone(b, t0 + g.beat(), 2.0 * g.beat(),
            {Wave::Saw, midiHz(note), 0, 5.0, 0.006, 6, 1800, {0.08, 0.3, 0.7, 0.4}, 0.16f});
    addTone(b, t0 + 3.0 * g.beat(), g.beat() + 0.3,
            {Wave::Saw, midiHz(note - 2), 0, 5.0, 0.006, 6, 1800, {0.05, 0.2, 0.6, 0.3}, 0.14f});
    // Low drum on one and three, a softer one leading into the next bar.
    for (int beat : {0, 2, 3}) {
      const float level = beat == 3 ? 0.2f : 0.35f;
      addTone(b, t0 + beat * g.beat(), 0.6, {Wave::Sine, 95, 60, 0, 0, 0, 0, {0.002, 0.55, 0.0, 0.02}, level});
      addNoise(b, t0 + beat * g.beat(), 0.3,
               {700 + static_cast<std::uint32_t>(bar * 4 + beat), 900, 0, 60, 0, {}, true, 0.25, level * 0.5f});
    }
    hat(b, t0 + g.beat(), 0.05f, 760 + static_cast<std::uint32_t>(bar), 0.2);
  }
  b.reverb(0.3, 0.6);
  b.foldLoop(bars * g.bar());
  b.normalize(0.8f);
  return b;
}

// The last level's cut-scene and credits: a bright C-G-Am-F anthem at a walking pace, bells
// ringing the chord tones over a warm pad, a horn line that rises to the top of the mountain and
// timpani rolls into every fourth bar.
Buffer finaleLoop() {
  const Grid g{84};
  const std::array<Chord, 4> chords{{{60, 64, 67}, {55, 59, 62}, {57, 60, 64}, {53, 57, 60}}};  // C G Am F
  const std::array<double, 8> horn{67, 71, 72, 69, 72, 74, 76, 77};  // one phrase per bar, climbing
  const int bars = 8;
  Buffer b(bars * g.bar() + 3.0);
  for (int bar = 0; bar < bars; ++bar) {
    const Chord& c = chords[static_cast<std::size_t>(bar % 4)];
    const double t0 = bar * g.bar();
    for (double n : c)
      addTone(b, t0, g.bar() + 0.6, {Wave::Saw, midiHz(n), 0, 4.0, 0.002, 8, 1600, {0.3, 0.4, 0.8, 0.6}, 0.07f});
    addTone(b, t0, g.bar(), {Wave::Triangle, midiHz(c[0] - 24), 0, 0, 0, 0, 0, {0.02, 0.4, 0.8, 0.3}, 0.22f});
    // Bells: the chord tones two octaves up in eighths, a sine with a bright fifth-partial.
    const std::array<double, 8> bells{c[0], c[1], c[2], c[1], c[0] + 12, c[2], c[1], c[2]};
    for (int i = 0; i < 8; ++i) {
      const double n = bells[static_cast<std::size_t>(i)] + 24;
      const double at = t0 + i * 2 * g.step();
      addTone(b, at, 0.9, {Wave::Sine, midiHz(n), 0, 0, 0, 0, 0, {0.002, 0.8, 0.0, 0.1}, 0.09f});
      addTone(b, at, 0.5, {Wave::Sine, midiHz(n + 19), 0, 0, 0, 0, 0, {0.001, 0.35, 0.0, 0.05}, 0.03f});
    }
    const double note = horn[static_cast<std::size_t>(bar)];
    addTone(b, t0 + g.beat(), 2.5 * g.beat(),
            {Wave::Saw, midiHz(note), 0, 5.0, 0.005, 5, 2000, {0.06, 0.3, 0.75, 0.4}, 0.15f});
    // Timpani on one; a roll leads into every fourth bar.
    addTone(b, t0, 0.9, {Wave::Sine, midiHz(c[0] - 24), midiHz(c[0] - 25), 0, 0, 0, 0, {0.002, 0.8, 0.0, 0.05}, 0.35f});
    if (bar % 4 == 3)
      for (int i = 8; i < 16; ++i)
        addTone(b, t0 + i * g.step(), 0.3,
                {Wave::Sine, midiHz(43), 0, 0, 0, 0, 0, {0.002, 0.25, 0.0, 0.02}, 0.1f + 0.02f * static_cast<float>(i - 8)});
    hat(b, t0 + 2 * g.beat(), 0.05f, 800 + static_cast<std::uint32_t>(bar), 0.3);
  }
  b.reverb(0.35, 0.75);
  b.foldLoop(bars * g.bar());
  b.normalize(0.8f);
  return b;
}

}  // namespace

std::vector<Recipe> musicRecipes() {
  return {{"music_menu", menuLoop}, {"music_race", raceLoop}, {"music_intro", introLoop}, {"music_finale", finaleLoop}};
}

}  // namespace soundgen
