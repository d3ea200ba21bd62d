#pragma once
// A sound clip: 16-bit PCM samples in memory, shared by every source that plays it.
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
  std::vector<std::int16_t> samples;

  std::size_t frames() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
  double duration() const { return sampleRate > 0 ? static_cast<double>(frames()) / sampleRate : 0.0; }
};

using ClipRef = std::shared_ptr<const AudioClip>;

// Reads a RIFF/WAVE file of 16-bit (or 8-bit) PCM, plain or extensible, mono or stereo. The
// clip is named after the file's stem. Throws std::runtime_error naming the file and the fault.
ClipRef loadWav(const std::filesystem::path& file);
// Writes 16-bit PCM; throws std::runtime_error when the file cannot be written.
void writeWav(const std::filesystem::path& file, const AudioClip& clip);

}  // namespace rb
