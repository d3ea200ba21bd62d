/*
 * Turns descriptions of tones and noise bursts into samples and finishes the resulting clips.
 * addTone and addNoise run an oscillator or seeded noise through filters and an envelope, sample
 * by sample, and add the result to a Buffer, so layers build up by repeated calls. The Buffer
 * methods then work on the whole clip: reverb first, next the loop joins or end fades, and the
 * level last, because each earlier step can change the peak. toPcm converts the finished clip to
 * 16-bit samples.
 */
#include "tools/soundgen/Synth.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

namespace {

// PolyBLEP: a two-sample polynomial correction at each jump of a saw or pulse wave, which
// removes most of the aliasing a naive edge folds back below the cut-off.
double blep(double t, double dt) {
  // `dt` is the phase advance per sample, so these branches cover one sample on either side of the
  // jump. The correction runs from 0 up to 1 before it and from -1 back to 0 after it; a saw
  // therefore passes through 0 at the jump.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

// Subtracting the floor also brings negative phases into range: -0.25 becomes 0.75.
double wrap(double p) { return p - std::floor(p); }

// A pulse of duty `w` with its jumps smoothed, scaled to peak 1 with no offset.
double pulse(double p, double dt, double w) {
  // The second correction is moved so that its jump falls at p = w, the falling edge, and is
  // subtracted because that edge goes down.
  const double naive = (p < w ? 1.0 : -1.0) + blep(p, dt) - blep(wrap(p + 1.0 - w), dt);
  // The mean of a pulse is 2w - 1. At w = 0.25 that is -0.5, so the high part becomes 1.5 / 1.5 =
  // 1 and the low part -0.5 / 1.5 = -1/3. The peak is 1 only for w up to 0.5, and w = 1 would
  // divide by zero.
  return (naive - (2.0 * w - 1.0)) / (2.0 - 2.0 * w);
}

}  // namespace

float oscillate(Wave wave, double phase, double step) {
  const double p = wrap(phase);
  // The lower bound keeps blep from dividing by zero at a frequency of 0.
  const double dt = std::clamp(step, 1e-6, 0.5);
  switch (wave) {
    case Wave::Sine: return static_cast<float>(std::sin(2.0 * kPi * p));
    // Runs from -1 at phase 0 to 1 at 0.5 and back. It has no jumps, so it needs no correction.
    case Wave::Triangle: return static_cast<float>(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
    case Wave::Saw: return static_cast<float>(2.0 * p - 1.0 - blep(p, dt));
    case Wave::Square: return static_cast<float>(pulse(p, dt, 0.5));
    case Wave::Pulse25: return static_cast<float>(pulse(p, dt, 0.25));
  }
  return 0.0f;
}

float Noise::white() {
  // xorshift32: the same clip every build.
  state_ ^= state_ << 13;
  // The state must never be zero: the shifts would leave it there and each call would return -1.
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_ / 2147483647.5 - 1.0);
}

// The release begins `release` seconds before the end, from whatever level the note has reached,
// so a short note does not jump. If `release` is as long as the note, it starts from the level at
// time 0, which is zero with any attack, and the note is silent.
float Adsr::at(double t, double length) const {
  if (t < 0.0 || t >= length) return 0.0f;
  const double releaseStart = std::max(0.0, length - release);
  auto held = [&](double u) {
    if (u < attack) return u / attack;
    if (u < attack + decay) return 1.0 - (1.0 - sustain) * (u - attack) / decay;
    return sustain;
  };
  if (t < releaseStart) return static_cast<float>(held(t));
  const double level = held(releaseStart);
  return static_cast<float>(level * (1.0 - (t - releaseStart) / std::max(release, 1e-6)));
}

float percussive(double t, double attack, double decay) {
  if (t < 0.0) return 0.0f;
  if (t < attack) return static_cast<float>(t / attack);
  // exp(-6.9) is about 0.001, so `decay` is the time to fall by 60 dB. The curve never reaches
  // zero by itself.
  return static_cast<float>(std::exp(-6.9 * (t - attack) / decay));
}

float OnePoleLowpass::run(float x, double cutoffHz) {
  // The share of the gap to the input that is closed per sample; a higher cutoff follows the input
  // faster.
  const double a = 1.0 - std::exp(-2.0 * kPi * std::min(cutoffHz, kRate * 0.45) / kRate);
  y_ += static_cast<float>(a) * (x - y_);
  return y_;
}

float OnePoleHighpass::run(float x, double cutoffHz) {
  // The cutoff must be above zero; addNoise skips this filter otherwise.
  const double rc = 1.0 / (2.0 * kPi * cutoffHz);
  const double a = rc / (rc + 1.0 / kRate);
  y_ = static_cast<float>(a * (y_ + x - lastX_));
  lastX_ = x;
  return y_;
}

StateVariable::Out StateVariable::run(float x, double cutoffHz, double q) {
  // The limit of a sixth of the sample rate caps f at 2 * sin(30°) = 1.
  const double f = 2.0 * std::sin(kPi * std::min(cutoffHz, kRate / 6.0) / kRate);
  const double damp = 1.0 / std::max(q, 0.5);
  low_ += static_cast<float>(f) * band_;
  const float high = x - low_ - static_cast<float>(damp) * band_;
  band_ += static_cast<float>(f) * high;
  return {low_, band_, high};
}

void Buffer::normalize(float peak) {
  float most = 0.0f;
  for (float s : samples_) most = std::max(most, std::abs(s));
  // A silent clip has no peak to scale from and stays as it is.
  if (most <= 0.0f) return;
  const float k = peak / most;
  for (float& s : samples_) s *= k;
}

void Buffer::fadeEnds(double inSeconds, double outSeconds) {
  const auto in = std::min(samples_.size(), static_cast<std::size_t>(inSeconds * kRate));
  const auto out = std::min(samples_.size(), static_cast<std::size_t>(outSeconds * kRate));
  // The first and last samples become exactly 0. A fade of zero samples skips its loop, so nothing
  // is divided by zero.
  for (std::size_t i = 0; i < in; ++i) samples_[i] *= static_cast<float>(i) / static_cast<float>(in);
  for (std::size_t i = 0; i < out; ++i) samples_[samples_.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

void Buffer::foldLoop(double loopSeconds) {
  const auto loop = static_cast<std::size_t>(loopSeconds * kRate);
  if (loop == 0 || loop >= samples_.size()) return;
  // The modulo wraps a tail longer than the loop around it several times. At 96 bpm eight bars
  // take 20 s, so a 22 s buffer adds its last 2 s to its first 2 s.
  for (std::size_t i = loop; i < samples_.size(); ++i) samples_[(i - loop) % loop] += samples_[i];
  samples_.resize(loop);
}

void Buffer::crossfadeLoop(double seconds) {
  const auto n = std::min(samples_.size() / 2, static_cast<std::size_t>(seconds * kRate));
  if (n == 0) return;
  // Sample 0 becomes the old sample `tail`, which used to follow the new last sample, so the
  // repeat continues the original signal.
  const std::size_t tail = samples_.size() - n;
  for (std::size_t i = 0; i < n; ++i) {
    const double k = static_cast<double>(i) / static_cast<double>(n);
    // Equal-power: the tail fades out over the start fading in.
    samples_[i] = static_cast<float>(samples_[i] * std::sin(k * kPi / 2) + samples_[tail + i] * std::cos(k * kPi / 2));
  }
  samples_.resize(tail);
}

void Buffer::reverb(double wet, double size) {
  struct Comb {
    std::vector<float> line;
    std::size_t at = 0;
    float low = 0.0f;
  };
  struct AllPass {
    std::vector<float> line;
    std::size_t at = 0;
  };
  std::vector<Comb> combs;
  for (std::size_t length : {1116u, 1188u, 1277u, 1356u}) combs.push_back({std::vector<float>(length, 0.0f), 0, 0.0f});
  std::vector<AllPass> passes;
  for (std::size_t length : {556u, 441u}) passes.push_back({std::vector<float>(length, 0.0f), 0});
  // Stays between 0.7 and 0.98, below 1, so the echoes die away; a size of 0.6 gives 0.868.
  const auto feedback = static_cast<float>(0.7 + 0.28 * std::clamp(size, 0.0, 1.0));
  constexpr float damp = 0.3f;
  for (float& sample : samples_) {
    // Scaled down because four combs are summed below.
    const float in = sample * 0.25f;
    float out = 0.0f;
    for (Comb& c : combs) {
      const float delayed = c.line[c.at];
      c.low = delayed * (1.0f - damp) + c.low * damp;  // highs die first, as in a real room
      c.line[c.at] = in + c.low * feedback;
      c.at = (c.at + 1) % c.line.size();
      out += delayed;
    }
    // These smear the comb echoes in time so that they blur into a tail.
    for (AllPass& a : passes) {
      const float delayed = a.line[a.at];
      a.line[a.at] = out + delayed * 0.5f;
      a.at = (a.at + 1) % a.line.size();
      out = delayed - out;
    }
    sample = static_cast<float>(sample * (1.0 - wet * 0.5) + out * wet);
  }
}

void addTone(Buffer& buf, double start, double length, const Tone& tone) {
  const auto first = static_cast<std::size_t>(start * kRate);
  const auto count = static_cast<std::size_t>(length * kRate);
  const double ratio = tone.detune != 0.0 ? std::pow(2.0, tone.detune / 1200.0) : 0.0;
  double phase = 0.0;
  // The detuned voice starts a quarter cycle ahead, so the two do not begin in step.
  double phase2 = 0.25;
  OnePoleLowpass lp;
  OnePoleLowpass lp2;  // two poles: a softer, rounder tone
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kRate;
    double f = tone.freqEnd > 0.0 ? glide(tone.freq, tone.freqEnd, t, length) : tone.freq;
    if (tone.vibratoHz > 0.0) f *= 1.0 + tone.vibratoDepth * std::sin(2.0 * kPi * tone.vibratoHz * t);
    // Phase is accumulated rather than computed as f * t, which would make it jump whenever a
    // glide or vibrato changes f.
    phase += f / kRate;
    float v = oscillate(tone.wave, phase, f / kRate);
    if (ratio > 0.0) {
      phase2 += f * ratio / kRate;
      v = 0.5f * (v + oscillate(tone.wave, phase2, f * ratio / kRate));
    }
    if (tone.cutoff > 0.0) v = lp2.run(lp.run(v, tone.cutoff), tone.cutoff);
    buf.add(first + i, v * tone.env.at(t, length) * tone.level);
  }
}

void addNoise(Buffer& buf, double start, double length, const NoiseBurst& noise) {
  const auto first = static_cast<std::size_t>(start * kRate);
  const auto count = static_cast<std::size_t>(length * kRate);
  Noise source(noise.seed);
  OnePoleLowpass lp;
  OnePoleHighpass hp;
  StateVariable svf;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double cut = noise.cutoffEnd > 0.0 ? glide(noise.cutoff, noise.cutoffEnd, t, length) : noise.cutoff;
    float v = source.white();
    // A band Q above zero picks the band-pass, otherwise the one-pole low-pass runs. Either way
    // `cut` follows the sweep.
    v = noise.bandQ > 0.0 ? svf.run(v, cut, noise.bandQ).band : lp.run(v, cut);
    if (noise.highpass > 0.0) v = hp.run(v, noise.highpass);
    const float env = noise.percussive ? percussive(t, 0.002, noise.decay) : noise.env.at(t, length);
    buf.add(first + i, v * env * noise.level);
  }
}

// Values beyond full scale are clipped rather than wrapped round; 0.85 becomes 27852.
std::vector<std::int16_t> toPcm(const Buffer& buf) {
  std::vector<std::int16_t> out(buf.size());
  for (std::size_t i = 0; i < buf.size(); ++i)
    out[i] = static_cast<std::int16_t>(std::lround(std::clamp(buf[i], -1.0f, 1.0f) * 32767.0f));
  return out;
}

double midiHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

}  // namespace soundgen
