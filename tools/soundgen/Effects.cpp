// The game's sound effects: menu clicks and jingles, pickups, race clock signals, the ball's
// rolling, turning and wind loops, hazards. Short one-shots are normalised to a common peak;
// loops are made seamless.
#include <cmath>

#include "tools/soundgen/Recipes.h"

namespace soundgen {

namespace {

// With zero sustain the note is silent once attack and decay have passed, so callers keep the
// decay a little shorter than the tone. A 0.15 s tone with pluck(0.14) ends at 0.142 s, after its
// release began at 0.14 s.
Adsr pluck(double decay = 0.15) { return {0.002, decay, 0.0, 0.01}; }
// The parameters run attack, release, sustain, while Adsr itself is filled as attack, decay,
// sustain, release: held(0.005, 0.03) gives {0.005, 0.05, 0.8, 0.03}. The loops pass held(0.001,
// 0.001, 1.0), which is flat apart from 1 ms edges, since a sustain of 1 turns the decay stage
// into a constant.
Adsr held(double attack = 0.01, double release = 0.08, double sustain = 0.8) { return {attack, 0.05, sustain, release}; }

// The fades come before the normalising, so the peak is measured on what remains after them. In
// the other order a click whose loudest sample lies in the first 2 ms would end up below `peak`.
Buffer finish(Buffer b, float peak = 0.85f) {
  b.fadeEnds(0.002, 0.01);
  b.normalize(peak);
  return b;
}

// Jingles ring in a small room (the clip leaves a little silence at its end for the tail).
Buffer jingle(Buffer b, double wet = 0.3) {
  // The reverb works in place and never lengthens the buffer, so callers must size it past their
  // last note. Whatever still rings at the end is cut there and smoothed only by the 10 ms fade in
  // finish.
  b.reverb(wet, 0.6);
  return finish(std::move(b));
}

// The clip comes out shorter than the buffer by `crossfade`: 2.3 s with a 0.3 s crossfade plays
// for 2.0 s. Normalising comes last because mixing the tail over the start can raise the peak.
// finish must not be used here, as its end fades would leave a dip at each repeat.
Buffer loop(Buffer b, double crossfade, float peak = 0.7f) {
  b.crossfadeLoop(crossfade);
  b.normalize(peak);
  return b;
}

// A run of notes (MIDI numbers) each `step` seconds apart, ringing for `ring` seconds.
void arpeggio(Buffer& b, double start, std::initializer_list<double> notes, double step, double ring, Wave wave,
              float level, double cutoff = 6000.0) {
  // A `ring` longer than `step` makes the notes overlap into a chord. The last one starts at start
  // + (count - 1) * step and lasts `ring` seconds, which the buffer has to hold.
  double t = start;
  for (double n : notes) {
    // The decay ends at 80% of the ring, so each note has faded before its slot closes. The 6
    // cents of detune add a second, slightly sharp oscillator.
    addTone(b, t, ring, {wave, midiHz(n), 0, 0, 0, 6.0, cutoff, pluck(ring * 0.8), level});
    t += step;
  }
}

// A sparkle: quick high sine pings with a little randomness from the seed.
void sparkle(Buffer& b, double start, double length, std::uint32_t seed, int count, double low, double high) {
  // Each ping draws twice from the generator, first its time and then its pitch. Adding or
  // swapping draws changes every later ping of the clip.
  Noise pick(seed);
  for (int i = 0; i < count; ++i) {
    // white() spans -1 to 1, so 0.5 + 0.5 * white() spans 0 to 1. The factor 0.9 makes the last
    // ping start by 90% of `length`, but it rings for 0.18 s more, possibly past start + length.
    const double at = start + length * (0.5 + 0.5 * pick.white()) * 0.9;
    const double note = low + (high - low) * (0.5 + 0.5 * pick.white());
    // Rounding puts each ping on a whole semitone, so none falls between the keys.
    addTone(b, at, 0.18, {Wave::Sine, midiHz(std::round(note)), 0, 0, 0, 0, 0, pluck(0.16), 0.25f});
  }
}

// The body drops to 0.7 of its pitch, 880 Hz to 616 Hz for ui_generic, while a 20 ms burst of
// high-passed noise gives the contact. `noiseLevel` sets how hard that contact sounds against the
// tone.
Buffer click(double f, double length, float noiseLevel) {
  Buffer b(length + 0.02);
  addTone(b, 0.0, length, {Wave::Triangle, f, f * 0.7, 0, 0, 0, 5000, pluck(length * 0.8), 0.8f});
  addNoise(b, 0.0, 0.02, {3, 6000, 0, 1500, 0, {}, true, 0.012, noiseLevel});
  return finish(std::move(b));
}

// The first blip overlaps the second by 20 ms, so there is no gap between them. The second note is
// a fourth up (root + 5) and the sine lies an octave above it (root + 17): root 84 gives 84, 89
// and 101.
Buffer coin(double root, std::uint32_t seed) {
  Buffer b(0.5);
  addTone(b, 0.0, 0.08, {Wave::Square, midiHz(root), 0, 0, 0, 0, 7000, pluck(0.07), 0.4f});
  addTone(b, 0.06, 0.42, {Wave::Square, midiHz(root + 5), 0, 0, 0, 0, 7000, pluck(0.38), 0.4f});
  addTone(b, 0.06, 0.42, {Wave::Sine, midiHz(root + 17), 0, 0, 0, 0, 0, pluck(0.3), 0.25f});
  // The last ping can start at 0.05 + 0.27 = 0.32 s and rings for 0.18 s, which just fills the 0.5
  // s buffer.
  sparkle(b, 0.05, 0.3, seed, 3, root + 19, root + 31);
  return finish(std::move(b));
}

// `pitch` scales the low thump and the shards but not the noise burst, so variants keep the same
// brightness in the burst.
Buffer shatter(std::uint32_t seed, double pitch) {
  Buffer b(1.1);
  addNoise(b, 0.0, 1.0, {seed, 9000, 1500, 400, 0, {}, true, 0.7, 0.9f});
  addTone(b, 0.0, 0.35, {Wave::Sine, 110 * pitch, 40 * pitch, 0, 0, 0, 0, pluck(0.3), 0.9f});
  // The offset seed keeps the shard timings off the number sequence that the noise burst above
  // runs through.
  Noise pick(seed + 7);
  for (int i = 0; i < 14; ++i) {  // flying shards
    const double at = 0.03 + 0.5 * (0.5 + 0.5 * pick.white());
    // Shards lie between 2500 and 6000 Hz before scaling; a pitch of 0.8 moves them to 2000 to
    // 4800 Hz.
    const double f = (2500 + 3500 * (0.5 + 0.5 * pick.white())) * pitch;
    addTone(b, at, 0.12, {Wave::Triangle, f, f * 0.9, 0, 0, 0, 0, pluck(0.08), 0.18f});
  }
  return finish(std::move(b));
}

// The noise darkens from 1800 * pitch to 300 Hz and the thump sinks to 30 Hz. Both end points are
// fixed, so variants start apart but settle on the same low rumble.
Buffer crumble(std::uint32_t seed, double pitch) {
  Buffer b(1.4);
  addNoise(b, 0.0, 1.3, {seed, 1800 * pitch, 300, 0, 0, {}, true, 1.1, 1.0f});
  addTone(b, 0.0, 0.5, {Wave::Sine, 70 * pitch, 30, 0, 0, 0, 0, pluck(0.45), 0.9f});
  Noise pick(seed + 3);
  for (int i = 0; i < 10; ++i) {  // stones knocking
    const double at = 0.05 + 0.9 * (0.5 + 0.5 * pick.white());
    // addNoise starts a new generator from its seed on each call, so the knocks need seeds of
    // their own; with a shared one all ten would be the same sound. The band filter (Q of 2) gives
    // each a dull pitch near 900 Hz * pitch.
    addNoise(b, at, 0.08, {seed + 11 + static_cast<std::uint32_t>(i), 900 * pitch, 0, 150, 2.0, {}, true, 0.06, 0.6f});
  }
  return finish(std::move(b));
}

// Three layers: a long burst that darkens, a sine boom over the first half and a 50 ms bright
// crack. The decays follow `length`, so with 1.9 s the boom lasts 0.95 s and decays over 0.855 s.
Buffer explosion(std::uint32_t seed, double length) {
  Buffer b(length + 0.1);
  addNoise(b, 0.0, length, {seed, 5000, 200, 0, 0, {}, true, length * 0.85, 1.0f});
  addTone(b, 0.0, length / 2, {Wave::Sine, 90, 28, 0, 0, 0, 0, pluck(length * 0.45), 1.0f});
  addNoise(b, 0.0, 0.05, {seed + 1, 12000, 0, 2000, 0, {}, true, 0.04, 0.6f});
  // The higher peak keeps explosions above the 0.85 of the other one-shots.
  return finish(std::move(b), 0.95f);
}

// The buffer is exactly as long as the sound, so the 0.3 s release lands on its end. A length
// under 0.7 s would start that release before the saw's attack and decay are done.
Buffer stoneGrind(std::uint32_t seed, double length, double pitch) {
  Buffer b(length);
  addNoise(b, 0.0, length, {seed, 500 * pitch, 0, 60, 1.5, {0.15, 0.2, 0.8, 0.3}, false, 0, 0.9f});
  // The 7 Hz vibrato of 3% makes the low saw shudder, and the 300 Hz cutoff keeps it under the
  // scraping noise.
  addTone(b, 0.0, length, {Wave::Saw, 55 * pitch, 50 * pitch, 7, 0.03, 12, 300, {0.2, 0.2, 0.7, 0.3}, 0.35f});
  return finish(std::move(b));
}

// The run takes one `step` per note, then the chord holds, and 0.3 s is left for the room: three
// notes at 0.11 with a hold of 0.9 need 1.53 s. `root` is not derived from `notes`, so the caller
// must choose one that fits the run's key.
Buffer fanfare(std::initializer_list<double> notes, double step, double hold, double root) {
  Buffer b(static_cast<double>(notes.size()) * step + hold + 0.3);
  arpeggio(b, 0.0, notes, step, step * 1.5, Wave::Square, 0.35f, 4000);
  // The closing chord.
  const double end = static_cast<double>(notes.size()) * step;
  // A major triad with the octave on top. The release takes 60% of `hold`, so the chord starts
  // fading after 40% of it; the 0.21 s of attack and decay must fit before that.
  for (double n : {root, root + 4, root + 7, root + 12})
    addTone(b, end, hold, {Wave::Saw, midiHz(n), 0, 5, 0.004, 8, 3000, {0.01, 0.2, 0.6, hold * 0.6}, 0.2f});
  // The seed is fixed, so fanfares share one pattern of pings, scaled by `hold` and moved by
  // `root`.
  sparkle(b, end, hold * 0.6, 77, 5, root + 24, root + 36);
  return jingle(std::move(b));
}

}  // namespace

// Each entry pairs a clip name with a function that builds the clip from nothing, so no sound is
// rendered until `make` is called. The recipes share no state and their seeds are constants: the
// order of calls does not matter, and a repeated call gives the same clip.
std::vector<Recipe> effectRecipes() {
  return {
      // Menus.
      {"ui_generic", [] { return click(880, 0.07, 0.3f); }},
      {"ui_select", [] { return click(1320, 0.05, 0.4f); }},
      {"ui_cancel", [] {
         Buffer b(0.25);
         addTone(b, 0.0, 0.09, {Wave::Triangle, midiHz(76), 0, 0, 0, 0, 5000, pluck(0.08), 0.6f});
         // The second note starts 10 ms before the first ends and slides from 69 down to 67, so
         // the whole gesture falls.
         addTone(b, 0.08, 0.15, {Wave::Triangle, midiHz(69), midiHz(67), 0, 0, 0, 5000, pluck(0.14), 0.6f});
         return finish(std::move(b));
       }},
      {"ui_error", [] {
         Buffer b(0.4);
         // Two buzzes of 0.15 s, started 0.18 s apart, leave a 30 ms gap that keeps them distinct.
         for (double t : {0.0, 0.18})
           addTone(b, t, 0.15, {Wave::Square, 160, 150, 0, 0, 15, 1800, held(0.005, 0.03), 0.5f});
         return finish(std::move(b));
       }},
      {"present", [] {
         Buffer b(1.5);
         // The fifth note starts at 0.28 s and rings until 0.78 s; the pings can last until 1.06
         // s, which leaves over 0.4 s for the room.
         arpeggio(b, 0.0, {72, 76, 79, 84, 88}, 0.07, 0.5, Wave::Triangle, 0.5f);
         sparkle(b, 0.25, 0.7, 5, 8, 88, 100);
         return jingle(std::move(b));
       }},
      {"present_show", [] {
         Buffer b(1.3);
         // Attack and decay take 0.45 s, exactly where the 0.25 s release of this 0.7 s burst
         // begins. The band therefore swells and falls without a held part while it sweeps from
         // 600 to 6000 Hz.
         addNoise(b, 0.0, 0.7, {21, 600, 6000, 0, 1.2, {0.35, 0.1, 0.6, 0.25}, false, 0, 0.6f});
         addTone(b, 0.1, 0.8, {Wave::Sine, midiHz(72), midiHz(84), 5, 0.01, 0, 0, held(0.3, 0.4), 0.3f});
         sparkle(b, 0.4, 0.5, 9, 6, 84, 96);
         return jingle(std::move(b));
       }},
      {"level_medal", [] { return fanfare({67, 72, 76}, 0.11, 0.9, 72); }},
      {"new_stage", [] { return fanfare({60, 64, 67, 72, 76}, 0.1, 1.2, 72); }},
      {"new_level", [] { return fanfare({72, 74, 79}, 0.09, 0.6, 79); }},
      {"level_time", [] {
         Buffer b(0.8);
         addTone(b, 0.0, 0.5, {Wave::Sine, midiHz(84), 0, 0, 0, 0, 0, pluck(0.45), 0.5f});
         addTone(b, 0.0, 0.5, {Wave::Sine, midiHz(91), 0, 0, 0, 0, 0, pluck(0.3), 0.25f});
         // Notes 84 and 91 sound first as an open fifth; 88 arrives 0.12 s later and completes the
         // major chord.
         addTone(b, 0.12, 0.45, {Wave::Sine, midiHz(88), 0, 0, 0, 0, 0, pluck(0.4), 0.45f});
         return jingle(std::move(b));
       }},
      {"task_yes", [] {
         Buffer b(0.9);
         arpeggio(b, 0.0, {79, 84}, 0.08, 0.6, Wave::Sine, 0.6f);
         // Starts with the arpeggio's second note, one 0.08 s step in, and doubles it an octave
         // higher.
         addTone(b, 0.08, 0.6, {Wave::Sine, midiHz(96), 0, 0, 0, 0, 0, pluck(0.4), 0.2f});
         return jingle(std::move(b));
       }},
      {"task_button", [] {
         Buffer b(0.18);
         addTone(b, 0.0, 0.15, {Wave::Sine, 300, 900, 0, 0, 0, 0, pluck(0.12), 0.7f});
         return finish(std::move(b));
       }},
      {"unlock_artifact", [] {
         Buffer b(2.2);
         // A D major chord that takes 0.5 s to swell. It ends at 1.7 s, leaving the last 0.5 s of
         // the buffer to the reverb.
         for (double n : {62, 69, 74, 78, 81})
           addTone(b, 0.0, 1.7, {Wave::Saw, midiHz(n), 0, 4.5, 0.005, 10, 2200, {0.5, 0.3, 0.7, 0.7}, 0.15f});
         sparkle(b, 0.4, 1.0, 13, 10, 86, 98);
         return jingle(std::move(b));
       }},
      {"unlock_enemy", [] {
         Buffer b(1.3);
         // Each note is six semitones above the last, a stack of tritones that never settles into
         // a key.
         for (double n : {40, 46, 52})
           addTone(b, 0.0, 1.2, {Wave::Saw, midiHz(n), 0, 0, 0, 14, 900, {0.02, 0.3, 0.5, 0.6}, 0.3f});
         addNoise(b, 0.0, 0.6, {31, 400, 0, 0, 0, {}, true, 0.5, 0.4f});
         return finish(std::move(b));
       }},
      {"buy", [] {
         Buffer b(0.7);
         addNoise(b, 0.0, 0.05, {41, 8000, 0, 2000, 0, {}, true, 0.04, 0.5f});
         addTone(b, 0.03, 0.6, {Wave::Square, midiHz(88), 0, 0, 0, 0, 6000, pluck(0.5), 0.35f});
         addTone(b, 0.1, 0.55, {Wave::Square, midiHz(93), 0, 0, 0, 0, 6000, pluck(0.5), 0.35f});
         sparkle(b, 0.1, 0.4, 17, 5, 96, 103);
         return finish(std::move(b));
       }},
      {"camera_switch", [] {
         Buffer b(0.5);
         addNoise(b, 0.0, 0.45, {51, 800, 5000, 200, 1.5, {0.15, 0.05, 0.7, 0.25}, false, 0, 0.9f});
         return finish(std::move(b));
       }},
      {"new_color", [] {
         Buffer b(1.1);
         arpeggio(b, 0.0, {72, 76, 79, 83, 86, 91}, 0.045, 0.5, Wave::Sine, 0.45f);
         addNoise(b, 0.0, 0.5, {61, 2000, 9000, 1000, 2, {0.1, 0.1, 0.5, 0.3}, false, 0, 0.25f});
         return jingle(std::move(b));
       }},

      // Race clock and countdown.
      {"time_change", [] {
         Buffer b(0.6);
         addTone(b, 0.0, 0.55, {Wave::Sine, midiHz(81), 0, 0, 0, 0, 0, pluck(0.5), 0.6f});
         // The octave above decays in half the time, so the tone starts bright and ends as a
         // nearly pure note.
         addTone(b, 0.0, 0.55, {Wave::Sine, midiHz(93), 0, 0, 0, 0, 0, pluck(0.25), 0.25f});
         return finish(std::move(b));
       }},
      {"time_last", [] {
         Buffer b(0.2);
         addTone(b, 0.0, 0.16, {Wave::Square, 1000, 0, 0, 0, 0, 4000, held(0.003, 0.03), 0.5f});
         return finish(std::move(b));
       }},
      {"time_left", [] {
         Buffer b(0.9);
         addTone(b, 0.0, 0.8, {Wave::Saw, 220, 200, 0, 0, 20, 1500, held(0.01, 0.15), 0.5f});
         addTone(b, 0.0, 0.8, {Wave::Square, 110, 100, 0, 0, 0, 800, held(0.01, 0.15), 0.3f});
         return finish(std::move(b));
       }},
      {"countdown_beep", [] {
         Buffer b(0.3);
         // Note 69 is 440 Hz. countdown_go uses the same two layers at 81, an octave up at 880 Hz,
         // and holds them longer, so the two are heard as one signal and its answer.
         addTone(b, 0.0, 0.25, {Wave::Sine, midiHz(69), 0, 0, 0, 0, 0, {0.003, 0.05, 0.6, 0.1}, 0.7f});
         addTone(b, 0.0, 0.25, {Wave::Square, midiHz(69), 0, 0, 0, 0, 2500, {0.003, 0.05, 0.5, 0.1}, 0.15f});
         return finish(std::move(b));
       }},
      {"countdown_go", [] {
         Buffer b(0.8);
         addTone(b, 0.0, 0.7, {Wave::Sine, midiHz(81), 0, 0, 0, 0, 0, {0.003, 0.1, 0.6, 0.3}, 0.7f});
         addTone(b, 0.0, 0.7, {Wave::Square, midiHz(81), 0, 0, 0, 0, 3000, {0.003, 0.1, 0.5, 0.3}, 0.2f});
         return finish(std::move(b));
       }},

      // Pickups and abilities.
      {"gold_1", [] { return coin(84, 101); }},
      {"gold_2", [] { return coin(86, 102); }},
      {"gold_3", [] { return coin(81, 103); }},
      {"item_star", [] {
         Buffer b(0.9);
         arpeggio(b, 0.0, {84, 88, 91, 96}, 0.04, 0.4, Wave::Triangle, 0.4f);
         sparkle(b, 0.1, 0.7, 111, 9, 96, 108);
         return finish(std::move(b));
       }},
      {"item_jump", [] {
         Buffer b(0.5);
         // The glide from 180 to 720 Hz climbs two octaves.
         addTone(b, 0.0, 0.45, {Wave::Square, 180, 720, 9, 0.05, 0, 2500, {0.005, 0.1, 0.6, 0.2}, 0.5f});
         return finish(std::move(b));
       }},
      {"item_artifact", [] {
         Buffer b(2.0);
         for (double n : {64, 71, 76, 80})
           addTone(b, 0.0, 1.5, {Wave::Triangle, midiHz(n), 0, 5, 0.004, 7, 5000, {0.02, 0.4, 0.5, 0.8}, 0.25f});
         sparkle(b, 0.0, 1.2, 121, 12, 88, 103);
         return jingle(std::move(b));
       }},
      {"item_speed", [] {  // loop: a rising turbine whine over a rushing bed
         Buffer b(2.3);
         // An end frequency of 0 means no glide, so the pitch stays centred on 140 Hz and moves
         // only by the 6 Hz vibrato. In the finished 2.0 s that makes 12 whole cycles, which keeps
         // the wobble in step across the repeat.
         addTone(b, 0.0, 2.3, {Wave::Saw, 140, 0, 6, 0.02, 9, 900, held(0.001, 0.001, 1.0), 0.4f});
         addTone(b, 0.0, 2.3, {Wave::Sine, 560, 0, 6, 0.02, 0, 0, held(0.001, 0.001, 1.0), 0.15f});
         addNoise(b, 0.0, 2.3, {131, 3000, 0, 500, 0.8, held(0.001, 0.001, 1.0), false, 0, 0.5f});
         return loop(std::move(b), 0.3);
       }},
      {"item_protected", [] {  // loop: a shimmering shield hum
         Buffer b(2.3);
         // Root, fifth and octave without a third, so the hum is neither major nor minor.
         for (double n : {57, 64, 69})
           addTone(b, 0.0, 2.3, {Wave::Triangle, midiHz(n), 0, 2, 0.006, 9, 2500, held(0.001, 0.001, 1.0), 0.2f});
         addNoise(b, 0.0, 2.3, {141, 6000, 0, 3000, 3, held(0.001, 0.001, 1.0), false, 0, 0.15f});
         return loop(std::move(b), 0.3);
       }},
      {"ability_ready", [] {
         Buffer b(0.5);
         arpeggio(b, 0.0, {79, 86}, 0.06, 0.4, Wave::Sine, 0.5f);
         return finish(std::move(b));
       }},
      {"enemy_go", [] {
         Buffer b(0.9);
         addTone(b, 0.0, 0.8, {Wave::Saw, 110, 220, 0, 0, 10, 1500, {0.01, 0.2, 0.6, 0.3}, 0.4f});
         addNoise(b, 0.0, 0.6, {151, 600, 3000, 200, 1, {0.05, 0.1, 0.6, 0.3}, false, 0, 0.4f});
         return finish(std::move(b));
       }},

      // The ball.
      {"ball_roll", [] {  // loop: a low rumble of the ball on the snow and rock
         Buffer b(2.4);
         // A band Q of 0 selects the plain low-pass, here at 260 Hz. The 30 Hz high-pass removes
         // the slowest drift, which would otherwise take up level when the loop is normalised.
         addNoise(b, 0.0, 2.4, {161, 260, 0, 30, 0, held(0.001, 0.001, 1.0), false, 0, 1.0f});
         addTone(b, 0.0, 2.4, {Wave::Sine, 48, 0, 3, 0.08, 0, 0, held(0.001, 0.001, 1.0), 0.25f});
         return loop(std::move(b), 0.4);
       }},
      {"ball_turn", [] {  // loop: the hiss of a carving ball
         Buffer b(2.4);
         addNoise(b, 0.0, 2.4, {171, 2500, 0, 900, 1.2, held(0.001, 0.001, 1.0), false, 0, 0.9f});
         return loop(std::move(b), 0.4);
       }},
      {"ball_wind", [] {  // loop: wind in flight, slowly swelling
         Buffer b(3.2);
         // The second half sweeps back from 1400 to the 700 Hz where the first began, so the tail
         // blended over the start is already close to it in colour.
         addNoise(b, 0.0, 1.6, {181, 700, 1400, 150, 2.5, held(0.001, 0.001, 1.0), false, 0, 0.8f});
         addNoise(b, 1.6, 1.6, {182, 1400, 700, 150, 2.5, held(0.001, 0.001, 1.0), false, 0, 0.8f});
         return loop(std::move(b), 0.5);
       }},
      {"ball_land", [] {
         Buffer b(0.6);
         addTone(b, 0.0, 0.35, {Wave::Sine, 120, 45, 0, 0, 0, 0, pluck(0.3), 1.0f});
         addNoise(b, 0.0, 0.5, {191, 1200, 300, 0, 0, {}, true, 0.35, 0.6f});
         return finish(std::move(b));
       }},
      {"ball_slowmo", [] {  // loop: a deep, slow heartbeat under a falling whoosh
         Buffer b(2.0);
         for (double t : {0.0, 0.25, 1.0, 1.25})
           addTone(b, t, 0.3, {Wave::Sine, 70, 40, 0, 0, 0, 0, pluck(0.28), 0.8f});
         addNoise(b, 0.0, 2.0, {201, 1500, 300, 80, 1.5, held(0.001, 0.001, 1.0), false, 0, 0.35f});
         return loop(std::move(b), 0.2);
       }},
      {"ball_break_1", [] { return shatter(211, 1.0); }},
      {"ball_break_2", [] { return shatter(212, 0.8); }},

      // Water.
      {"water_run", [] {  // loop: churning water with bubbles
         Buffer b(2.4);
         addNoise(b, 0.0, 2.4, {221, 900, 0, 120, 1.0, held(0.001, 0.001, 1.0), false, 0, 0.7f});
         Noise pick(222);
         for (int i = 0; i < 40; ++i) {
           // The latest bubble starts at 2.3 s and ends at 2.36 s, inside the buffer. Those in the
           // last 0.3 s are not lost, as the crossfade lays them over the start.
           const double at = 2.3 * (0.5 + 0.5 * pick.white());
           const double f = 400 + 900 * (0.5 + 0.5 * pick.white());
           // A quick rise to 1.8 times the starting pitch makes a short sine sound like a bubble.
           addTone(b, at, 0.06, {Wave::Sine, f, f * 1.8, 0, 0, 0, 0, pluck(0.05), 0.2f});
         }
         return loop(std::move(b), 0.3);
       }},
      {"water_splash", [] {  // the hit, the spray, then droplets falling back
         Buffer b(1.2);
         addNoise(b, 0.0, 1.1, {231, 5000, 700, 200, 0, {}, true, 0.9, 1.0f});
         addNoise(b, 0.05, 0.9, {232, 2500, 900, 300, 1.0, {0.05, 0.3, 0.5, 0.4}, false, 0, 0.5f});
         addTone(b, 0.0, 0.2, {Wave::Sine, 200, 600, 0, 0, 0, 0, pluck(0.15), 0.4f});
         Noise pick(233);
         for (int i = 0; i < 18; ++i) {
           // Droplets wait until 0.15 s so the hit is heard first, and the last one is over by 1.0
           // s.
           const double at = 0.15 + 0.8 * (0.5 + 0.5 * pick.white());
           const double f = 700 + 1400 * (0.5 + 0.5 * pick.white());
           addTone(b, at, 0.05, {Wave::Sine, f, f * 1.6, 0, 0, 0, 0, pluck(0.04), 0.25f});
         }
         return finish(std::move(b));
       }},

      // Hazards and course events.
      {"rock_break_1", [] { return crumble(241, 1.0); }},
      {"rock_break_2", [] { return crumble(242, 0.85); }},
      {"rock_break_3", [] { return crumble(243, 1.2); }},
      {"rock_fall", [] {
         Buffer b(1.6);
         // The band rises from 300 to 900 Hz as the sine climbs from 40 to 55 Hz, so the rumble
         // seems to come nearer. Both share one envelope and swell together.
         addNoise(b, 0.0, 1.5, {251, 300, 900, 40, 1.2, {0.3, 0.3, 0.8, 0.5}, false, 0, 1.0f});
         addTone(b, 0.0, 1.5, {Wave::Sine, 40, 55, 0, 0, 0, 0, {0.3, 0.3, 0.8, 0.5}, 0.4f});
         return finish(std::move(b));
       }},
      {"explosion", [] { return explosion(261, 1.9); }},
      {"explosion_small", [] { return explosion(262, 0.8); }},
      {"mine_start", [] {
         Buffer b(0.7);
         // Beeps of 0.1 s every 0.2 s give equal sound and silence.
         for (double t : {0.0, 0.2, 0.4})
           addTone(b, t, 0.1, {Wave::Square, 1800, 0, 0, 0, 0, 5000, held(0.002, 0.02), 0.4f});
         addNoise(b, 0.0, 0.7, {271, 7000, 0, 3000, 0, held(0.01, 0.05), false, 0, 0.15f});
         return finish(std::move(b));
       }},
      {"laser_warning", [] {
         Buffer b(1.2);
         addTone(b, 0.0, 1.1, {Wave::Saw, 300, 1800, 12, 0.03, 8, 4000, {0.02, 0.1, 0.8, 0.1}, 0.5f});
         return finish(std::move(b));
       }},
      {"block_open_1", [] { return stoneGrind(281, 0.9, 1.0); }},
      {"block_open_2", [] { return stoneGrind(282, 0.9, 0.8); }},
      {"door_check", [] {
         Buffer b(1.0);
         addTone(b, 0.0, 0.7, {Wave::Triangle, midiHz(76), 0, 0, 0, 0, 4000, pluck(0.6), 0.5f});
         addTone(b, 0.0, 0.7, {Wave::Sine, midiHz(88), 0, 0, 0, 0, 0, pluck(0.4), 0.3f});
         return jingle(std::move(b));
       }},
      {"door_open", [] { return stoneGrind(291, 2.4, 0.6); }},
  };
}

}  // namespace soundgen
