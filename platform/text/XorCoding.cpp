#include "platform/text/XorCoding.h"

namespace rb {

std::string xorCode(std::string_view bytes, std::string_view key) {
  std::string out(bytes);
  if (key.empty()) return out;
  const std::size_t m = key.size();
  for (std::size_t i = 0, k = 0; i < out.size(); ++i) {
    out[i] = static_cast<char>(static_cast<unsigned char>(out[i]) ^ static_cast<unsigned char>(key[k]));
    if (++k == m) k = 0;
  }
  return out;
}

}  // namespace rb
