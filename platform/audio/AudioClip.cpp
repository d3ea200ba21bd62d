/*
 * Reads and writes WAV files as 16-bit sample clips. Loading and opening share one chunk walk,
 * which stops at the data chunk: loading converts the samples there, opening records only the path
 * and length. Bytes are assembled by hand, so the host's byte order does not matter. A malformed
 * file ends in an exception that names it, never in a partly filled clip.
 */
#include "platform/audio/AudioClip.h"

#include <array>
#include <cstring>
#include <fstream>
#include <algorithm>
#include <stdexcept>

namespace rb {

namespace {

std::uint32_t le32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

void put32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
void put16(std::string& out, std::uint16_t v) {
  out.push_back(static_cast<char>(v & 0xff));
  out.push_back(static_cast<char>(v >> 8));
}

}  // namespace

namespace {

// Walks the chunks of a RIFF/WAVE file; the samples are read only `withSamples`, else the clip
// keeps the file and the length of its data.
ClipRef readWav(const std::filesystem::path& file, bool withSamples) {
  auto fail = [&](const std::string& why) -> std::runtime_error {
    return std::runtime_error("sound file \"" + file.string() + "\": " + why);
  };
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) throw fail("cannot open it");
  // The stream opens at its end, so the position is the file size; a failed tellg gives -1, which
  // counts as an empty file.
  const auto fileSize = static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0));
  in.seekg(0);
  auto readAt = [&](std::size_t at, std::size_t count) {
    std::vector<unsigned char> bytes(count);
    in.seekg(static_cast<std::streamoff>(at));
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count))) throw fail("cannot read it");
    return bytes;
  };
  if (fileSize < 12) throw fail("not a RIFF/WAVE file");
  const std::vector<unsigned char> riff = readAt(0, 12);
  if (std::memcmp(riff.data(), "RIFF", 4) != 0 || std::memcmp(riff.data() + 8, "WAVE", 4) != 0)
    throw fail("not a RIFF/WAVE file");

  auto clip = std::make_shared<AudioClip>();
  clip->name = file.stem().string();
  int bits = 0;
  bool haveFormat = false;
  std::size_t at = 12;
  // Fewer than 8 bytes left cannot hold a chunk header, so a short tail ends the walk without a
  // read error.
  while (at + 8 <= fileSize) {
    const std::vector<unsigned char> chunk = readAt(at, 8);
    const std::size_t size = le32(chunk.data() + 4);
    const std::size_t body = at + 8;
    // The loop condition keeps body within fileSize, so the subtraction cannot wrap. The check
    // also comes before a buffer is sized from the file's own number.
    if (size > fileSize - body) throw fail("a chunk runs past the end of the file");
    if (std::memcmp(chunk.data(), "fmt ", 4) == 0) {
      if (size < 16) throw fail("format chunk too short");
      // Up to 40 bytes are kept, enough to reach the sub-format at offset 24. A plain 16-byte
      // chunk is shorter, so the size test must come before that read.
      const std::vector<unsigned char> format = readAt(body, std::min<std::size_t>(size, 40));
      const unsigned char* f = format.data();
      // Plain PCM, or the extensible form with the PCM sub-format (what OpenAL's wave writer uses).
      const bool extensiblePcm = le16(f) == 0xFFFE && size >= 40 && le16(f + 24) == 1;
      if (le16(f) != 1 && !extensiblePcm) throw fail("only PCM is supported");
      clip->channels = le16(f + 2);
      clip->sampleRate = static_cast<int>(le32(f + 4));
      bits = le16(f + 14);
      if (clip->channels < 1 || clip->channels > 2) throw fail("only mono and stereo are supported");
      if (bits != 8 && bits != 16) throw fail("only 8-bit and 16-bit samples are supported");
      if (clip->sampleRate <= 0) throw fail("bad sample rate");
      haveFormat = true;
    } else if (std::memcmp(chunk.data(), "data", 4) == 0) {
      if (!haveFormat) throw fail("data before the format chunk");
      // Counts samples, not bytes: 14 bytes of 16-bit stereo are 7 samples, cut to 6, which makes
      // 3 frames. The format check has already limited channels to 1 or 2, so the remainder never
      // divides by zero.
      const std::size_t count = bits == 16 ? size / 2 : size;
      // Whole frames only.
      const std::size_t whole = count - count % static_cast<std::size_t>(clip->channels);
      if (!withSamples) {
        clip->file = file;
        clip->framesInFile = whole / static_cast<std::size_t>(clip->channels);
        return clip;
      }
      const std::vector<unsigned char> data = readAt(body, size);
      const unsigned char* d = data.data();
      clip->samples.resize(whole);
      // 8-bit samples are unsigned around 128 and are widened to the signed 16-bit range: 0
      // becomes -32768, 128 becomes 0 and 255 becomes 32512.
      for (std::size_t i = 0; i < whole; ++i)
        clip->samples[i] = bits == 16 ? static_cast<std::int16_t>(le16(d + 2 * i))  // little-endian on any host
                                      : static_cast<std::int16_t>((d[i] - 128) * 256);
      return clip;
    }
    // A 5-byte body at offset 20 ends at 25, so the next header is read at 26. Chunks of other
    // kinds are skipped by this step too.
    at = body + size + (size & 1);  // chunks are padded to even sizes
  }
  throw fail(haveFormat ? "no data chunk" : "no format chunk");
}

}  // namespace

ClipRef loadWav(const std::filesystem::path& file) { return readWav(file, true); }
ClipRef openWav(const std::filesystem::path& file) { return readWav(file, false); }

void writeWav(const std::filesystem::path& file, const AudioClip& clip) {
  const auto dataBytes = static_cast<std::uint32_t>(clip.samples.size() * 2);
  const auto channels = static_cast<std::uint16_t>(clip.channels);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  // The RIFF size leaves out its own 8-byte header: 4 for the WAVE tag, 24 for the format chunk
  // and 8 for the data header make 36. With 100 mono samples the data is 200 bytes, this field 236
  // and the file 244.
  put32(out, 36 + dataBytes);
  out += "WAVEfmt ";
  put32(out, 16);
  put16(out, 1);
  put16(out, channels);
  put32(out, static_cast<std::uint32_t>(clip.sampleRate));
  // Bytes per second, then bytes per frame: 44100 Hz stereo gives 176400 and 4.
  put32(out, static_cast<std::uint32_t>(clip.sampleRate) * channels * 2);
  put16(out, static_cast<std::uint16_t>(channels * 2));
  put16(out, 16);
  out += "data";
  put32(out, dataBytes);
  for (std::int16_t s : clip.samples) put16(out, static_cast<std::uint16_t>(s));
  std::ofstream f(file, std::ios::binary | std::ios::trunc);
  if (!f.write(out.data(), static_cast<std::streamsize>(out.size())))
    throw std::runtime_error("cannot write sound file \"" + file.string() + "\"");
}

}  // namespace rb
