#include "platform/text/XorCoding.h"

#include <algorithm>

namespace rb {

std::string xorCode(std::string_view bytes, std::string_view key) {
  std::string out(bytes);
  xorCodeInPlace(out, key);
  return out;
}

void xorCodeInPlace(std::string& out, std::string_view key) {
  if (key.empty()) return;
  // The key repeated to a block of a few kilobytes, so the inner loop is a plain XOR of two
  // arrays that the compiler vectorises (stored states run to megabytes).
  const std::size_t m = key.size();
  std::string block;
  block.reserve(4096 + m);
  while (block.size() < 4096) block.append(key);
  block.resize(block.size() / m * m);
  const std::size_t b = block.size();
  auto* o = reinterpret_cast<unsigned char*>(out.data());
  const auto* k = reinterpret_cast<const unsigned char*>(block.data());
  for (std::size_t at = 0; at < out.size(); at += b) {
    const std::size_t n = std::min(b, out.size() - at);
    for (std::size_t i = 0; i < n; ++i) o[at + i] ^= k[i];
  }
}

}  // namespace rb
