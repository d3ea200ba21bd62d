#pragma once
// The sound generator's building blocks: a mono float buffer at 44.1 kHz, oscillators, a
// deterministic noise source, envelopes and simple filters. Every clip of the game is made
// from these (Effects.cpp, Music.cpp).
#include <cstdint>
#include <cmath>
#include <vector>

namespace soundgen {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

enum class Wave { Sine, Triangle, Saw, Square, Pulse25 };

// One sample of a wave at `phase` (in cycles), advancing `step` cycles per sample; the saw and
// pulse waves are band-limited at their jumps (PolyBLEP), so high notes do not alias.
float oscillate(Wave wave, double phase, double step);

class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed == 0 ? 0x9e3779b9u : seed) {}
  float white();  // -1..1
 private:
  std::uint32_t state_;
};

// Attack, decay, sustain level, release, in seconds; the note holds for its length minus the
// release, then releases.
struct Adsr {
  double attack = 0.005;
  double decay = 0.1;
  double sustain = 0.7;
  double release = 0.05;
  float at(double t, double length) const;
};

// A percussive envelope: a short attack then exponential decay to -60 dB over `decay` seconds.
float percussive(double t, double attack, double decay);

class OnePoleLowpass {
 public:
  float run(float x, double cutoffHz);
 private:
  float y_ = 0.0f;
};

class OnePoleHighpass {
 public:
  float run(float x, double cutoffHz);
 private:
  float lastX_ = 0.0f;
  float y_ = 0.0f;
};

// A state-variable filter (Chamberlin); q about 0.5 (soft) to 10 (ringing).
class StateVariable {
 public:
  struct Out {
    float low, band, high;
  };
  Out run(float x, double cutoffHz, double q);
 private:
  float low_ = 0.0f;
  float band_ = 0.0f;
};

class Buffer {
 public:
  explicit Buffer(double seconds) : samples_(static_cast<std::size_t>(seconds * kRate), 0.0f) {}
  std::size_t size() const { return samples_.size(); }
  double seconds() const { return static_cast<double>(samples_.size()) / kRate; }
  float& operator[](std::size_t i) { return samples_[i]; }
  float operator[](std::size_t i) const { return samples_[i]; }
  void add(std::size_t i, float v) {
    if (i < samples_.size()) samples_[i] += v;
  }
  const std::vector<float>& samples() const { return samples_; }

  // Scales so the loudest sample is `peak`.
  void normalize(float peak);
  // Short fades at both ends so a one-shot never clicks.
  void fadeEnds(double inSeconds, double outSeconds);
  // For loops: everything after `loopSeconds` is folded back onto the start, then the buffer
  // is cut to exactly the loop, so the end flows into the beginning.
  void foldLoop(double loopSeconds);
  // Crossfades the last `seconds` into the first ones (noise and drone loops).
  void crossfadeLoop(double seconds);
  // A small room: four damped feedback combs and two all-passes (a Schroeder reverb), mixed in
  // at `wet` (0..1). `size` 0..1 sets the decay. Leave room at the end for the tail.
  void reverb(double wet, double size);

 private:
  std::vector<float> samples_;
};

// Glides exponentially from f0 to f1 over the length.
inline double glide(double f0, double f1, double t, double length) {
  if (length <= 0.0) return f1;
  const double k = t / length;
  return f0 * std::pow(f1 / f0, k < 1.0 ? k : 1.0);
}

// A pitched note added to the buffer: wave, frequency glide, envelope, lowpass cutoff, level.
struct Tone {
  Wave wave = Wave::Sine;
  double freq = 440.0;
  double freqEnd = 0.0;  // 0: no glide
  double vibratoHz = 0.0;
  double vibratoDepth = 0.0;  // fraction of the frequency
  double detune = 0.0;        // second oscillator, in cents (0: none)
  double cutoff = 0.0;        // lowpass, Hz (0: none)
  Adsr env;
  float level = 0.5f;
};
void addTone(Buffer& buf, double start, double length, const Tone& tone);

// Filtered noise added to the buffer: a lowpass sweep (cutoff to cutoffEnd), an optional
// highpass, under a percussive or ADSR envelope.
struct NoiseBurst {
  std::uint32_t seed = 1;
  double cutoff = 8000.0;
  double cutoffEnd = 0.0;  // 0: fixed
  double highpass = 0.0;
  double bandQ = 0.0;      // > 0: band-pass at the cutoff instead of low-pass
  Adsr env;
  bool percussive = false;
  double decay = 0.2;      // when percussive
  float level = 0.5f;
};
void addNoise(Buffer& buf, double start, double length, const NoiseBurst& noise);

// 16-bit samples of a buffer (clipped).
std::vector<std::int16_t> toPcm(const Buffer& buf);

// Equal temperament: MIDI note number to Hz (69 = A4 = 440 Hz).
double midiHz(double note);

}  // namespace soundgen
