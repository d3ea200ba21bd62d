#pragma once
// A sound clip: 16-bit PCM samples, shared by every source that plays it. A clip from the game's
// sounds folder keeps its samples in its file: a device reads them once into a buffer of its own,
// and the null device needs only the length.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace rb {

struct AudioClip {
  std::string name;
  int sampleRate = 44100;  // frames per second
  int channels = 1;        // 1 mono, 2 stereo (interleaved)
  std::vector<std::int16_t> samples;  // empty for a clip that stays in its file
  std::filesystem::path file;          // where the samples of a clip that stays in its file are
  std::size_t framesInFile = 0;

  bool inFile() const { return !file.empty(); }
  std::size_t frames() const {
    if (inFile()) return framesInFile;
    return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
  }
  double duration() const { return sampleRate > 0 ? static_cast<double>(frames()) / sampleRate : 0.0; }
};

using ClipRef = std::shared_ptr<const AudioClip>;

// Reads a RIFF/WAVE file of 16-bit (or 8-bit) PCM, plain or extensible, mono or stereo. The
// clip is named after the file's stem. Throws std::runtime_error naming the file and the fault.
ClipRef loadWav(const std::filesystem::path& file);
// The same file checked the same way, its format and length read but its samples left in it
// (the clip is inFile(); loadWav(clip.file) reads them).
ClipRef openWav(const std::filesystem::path& file);
// Writes 16-bit PCM; throws std::runtime_error when the file cannot be written.
void writeWav(const std::filesystem::path& file, const AudioClip& clip);

}  // namespace rb
