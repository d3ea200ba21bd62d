// The clips the build synthesizes: every sound the game names exists and is heard, loops join
// without a click, and the music loops keep their beat.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numeric>
#include <set>

#include "audio/SoundSet.h"
#include "platform/audio/ClipLibrary.h"

namespace rb::test {
namespace {

std::vector<double> normalized(const AudioClip& clip) {
  std::vector<double> out(clip.samples.size());
  std::transform(clip.samples.begin(), clip.samples.end(), out.begin(), [](std::int16_t s) { return s / 32768.0; });
  return out;
}

double rms(const std::vector<double>& x, std::size_t from, std::size_t to) {
  double sum = 0;
  for (std::size_t i = from; i < to; ++i) sum += x[i] * x[i];
  return std::sqrt(sum / static_cast<double>(to - from));
}

class GeneratedClipsTest : public ::testing::Test {
 protected:
  SoundSet set = SoundSet::load(SoundSet::defaultFile());
  std::filesystem::path folder = ClipLibrary::defaultFolder();
  ClipRef load(const std::string& name) { return loadWav(folder / (name + ".wav")); }
};

TEST_F(GeneratedClipsTest, EveryNamedClipExistsAndIsHeardFromStartToEnd) {
  const auto names = set.allClips();
  ASSERT_GT(names.size(), 40u);
  for (const auto& name : names) {
    SCOPED_TRACE(name);
    ClipRef clip;
    ASSERT_NO_THROW(clip = load(name));
    const auto x = normalized(*clip);
    ASSERT_GT(clip->duration(), 0.05);
    const double peak = std::transform_reduce(x.begin(), x.end(), 0.0, [](double a, double b) { return std::max(a, b); },
                                              [](double v) { return std::abs(v); });
    EXPECT_GT(peak, 0.5) << "too quiet";
    EXPECT_LT(peak, 0.999) << "clipped";
    EXPECT_GT(rms(x, 0, x.size()), 0.03);
    // No silent half: the first 60% of a clip carries sound (tails may ring out).
    const std::size_t cut = x.size() * 6 / 10;
    EXPECT_GT(rms(x, 0, cut / 2), 0.01);
    EXPECT_GT(rms(x, cut / 2, cut), 0.005);
    // Not a wandering offset.
    EXPECT_LT(std::abs(std::accumulate(x.begin(), x.end(), 0.0) / static_cast<double>(x.size())), 0.02);
  }
}

TEST_F(GeneratedClipsTest, TheGeneratorWritesNothingTheGameDoesNotName) {
  std::ifstream list(folder / "clips.txt");
  ASSERT_TRUE(list) << "no clips.txt in " << folder;
  const auto named = set.allClips();
  const std::set<std::string> wanted(named.begin(), named.end());
  std::set<std::string> written;
  for (std::string line; std::getline(list, line);) written.insert(line);
  EXPECT_EQ(written, wanted);
}

TEST_F(GeneratedClipsTest, LoopsJoinWithoutAClick) {
  ASSERT_FALSE(set.loopClips.empty());
  for (const auto& name : set.loopClips) {
    SCOPED_TRACE(name);
    const auto x = normalized(*load(name));
    ASSERT_GT(x.size(), 44100u);
    double step = 0;  // the typical step between neighbouring samples
    for (std::size_t i = 1; i < x.size(); ++i) step += std::abs(x[i] - x[i - 1]);
    step /= static_cast<double>(x.size() - 1);
    EXPECT_LT(std::abs(x.front() - x.back()), 6 * step + 1e-3);
    // Loud at both ends: not a fade to silence and back.
    EXPECT_GT(rms(x, 0, 2205), 0.02);
    EXPECT_GT(rms(x, x.size() - 2205, x.size()), 0.02);
  }
}

// Onset strength every 10 ms: how much louder the next 30 ms are than those 10 ms earlier (a
// window longer than a bass wave's period, so low notes do not flicker).
std::vector<double> onsets(const std::vector<double>& x, int rate) {
  const auto hop = static_cast<std::size_t>(rate / 100);
  const std::size_t window = 3 * hop;
  std::vector<double> energy;
  for (std::size_t i = 0; i + window <= x.size(); i += hop) energy.push_back(rms(x, i, i + window));
  std::vector<double> on(energy.size(), 0.0);
  for (std::size_t i = 1; i < energy.size(); ++i) on[i] = std::max(0.0, energy[i] - energy[i - 1]);
  return on;
}

// The mean onset strength (strongest within 20 ms) at `phase` beats past every beat.
double pulse(const std::vector<double>& on, double beat, double phase) {
  double sum = 0;
  int count = 0;
  for (int k = 0;; ++k) {
    const auto centre = static_cast<std::size_t>(std::lround((k + phase) * beat * 100));
    if (centre + 3 > on.size()) break;
    sum += *std::max_element(on.begin() + static_cast<long>(centre > 2 ? centre - 2 : 0), on.begin() + static_cast<long>(centre + 3));
    ++count;
  }
  return count > 0 ? sum / count : 0.0;
}

TEST_F(GeneratedClipsTest, MusicLoopsAreWholeBarsWithABeat) {
  ASSERT_GE(set.music.size(), 2u);
  for (const auto& [kind, music] : set.music) {
    SCOPED_TRACE(kind);
    ASSERT_GT(music.bpm, 0.0);
    ClipRef clip = load(music.clip);
    const double beat = 60.0 / music.bpm;
    const double bars = clip->duration() / (4 * beat);
    EXPECT_GE(bars, 4.0 - 1e-3);
    EXPECT_NEAR(bars, std::round(bars), 1e-3) << "a loop of whole bars";
    // Notes and drums start on the beat (the loop begins on one), not between.
    const auto on = onsets(normalized(*clip), clip->sampleRate);
    const double onBeat = pulse(on, beat, 0.0);
    EXPECT_GT(onBeat, 2 * pulse(on, beat, 1.0 / 3));
    EXPECT_GT(onBeat, 2 * pulse(on, beat, 2.0 / 3));
  }
}

// The game's clips stay in their files until a device reads them: the library's clip has the
// format and the length of the whole one, and its file gives the same samples.
TEST_F(GeneratedClipsTest, TheLibrarysClipsStayInTheirFilesWithTheirLength) {
  ClipLibrary clips(folder);
  for (const auto& name : set.allClips()) {
    SCOPED_TRACE(name);
    const ClipRef opened = clips.get(name);
    ASSERT_NE(opened, nullptr);
    const ClipRef whole = load(name);
    EXPECT_TRUE(opened->inFile());
    EXPECT_TRUE(opened->samples.empty());
    EXPECT_FALSE(whole->inFile());
    EXPECT_EQ(opened->name, whole->name);
    EXPECT_EQ(opened->channels, whole->channels);
    EXPECT_EQ(opened->sampleRate, whole->sampleRate);
    EXPECT_EQ(opened->frames(), whole->frames());
    EXPECT_DOUBLE_EQ(opened->duration(), whole->duration());
    EXPECT_EQ(loadWav(opened->file)->samples, whole->samples);
  }
}

TEST(WavFile, WritesAndReadsBackAndRejectsWhatItCannotPlay) {
  const auto dir = std::filesystem::temp_directory_path() / ("rb-wav-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  AudioClip clip;
  clip.sampleRate = 22050;
  clip.channels = 2;
  clip.samples = {0, 1, -1, 32767, -32768, 1234};
  writeWav(dir / "pair.wav", clip);
  ClipRef back = loadWav(dir / "pair.wav");
  EXPECT_EQ(back->name, "pair");
  EXPECT_EQ(back->sampleRate, 22050);
  EXPECT_EQ(back->channels, 2);
  EXPECT_EQ(back->samples, clip.samples);
  EXPECT_EQ(back->frames(), 3u);
  ClipRef opened = openWav(dir / "pair.wav");
  EXPECT_EQ(opened->frames(), 3u);
  EXPECT_EQ(opened->channels, 2);
  EXPECT_EQ(opened->sampleRate, 22050);

  const std::pair<const char*, std::string> bad[] = {
      {"empty.wav", ""},
      {"text.wav", "this is not a sound"},
      {"short.wav", std::string("RIFF\x20\0\0\0WAVEfmt \x10\0\0\0", 20)},  // a chunk past the end
      {"float.wav", std::string("RIFF\x24\0\0\0WAVEfmt \x10\0\0\0\x03\0\x01\0\x44\xac\0\0\x10\xb1\x02\0\x04\0\x20\0", 36)}};
  for (const auto& [name, bytes] : bad) {
    std::ofstream(dir / name, std::ios::binary) << bytes;
    EXPECT_THROW(loadWav(dir / name), std::runtime_error) << name;
  }
  EXPECT_THROW(loadWav(dir / "absent.wav"), std::runtime_error);
  for (const auto& [name, bytes] : bad) EXPECT_THROW(openWav(dir / name), std::runtime_error) << name;
  EXPECT_THROW(openWav(dir / "absent.wav"), std::runtime_error);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace rb::test
