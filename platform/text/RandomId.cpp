/*
 * Fills 16 bytes from the kernel, stamps the version and variant bits, and converts to or checks
 * the 36-character text form.
 */
#include "platform/text/RandomId.h"

#include <sys/random.h>

#include <cerrno>
#include <stdexcept>

namespace rb {

RandomId makeRandomId() {
  RandomId id{};
  std::size_t filled = 0;
  while (filled < id.size()) {
    // May return fewer bytes than asked or be interrupted by a signal, so the loop carries on from
    // what is filled.
    const ssize_t got = ::getrandom(id.data() + filled, id.size() - filled, 0);
    if (got < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error("the system random source is not available");
    }
    filled += static_cast<std::size_t>(got);
  }
  // The low four bits stay random: 0xAB becomes 0x4B.
  id[6] = static_cast<std::uint8_t>((id[6] & 0x0F) | 0x40);
  id[8] = static_cast<std::uint8_t>((id[8] & 0x3F) | 0x80);
  return id;
}

std::string toUuidText(const RandomId& id) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(36);
  for (std::size_t i = 0; i < id.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
    out += kHex[id[i] >> 4];
    out += kHex[id[i] & 0x0F];
  }
  return out;
}

// Checks only the shape: upper-case digits fail, but version and variant are not looked at.
bool isUuidText(const std::string& text) {
  if (text.size() != 36) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (i == 8 || i == 13 || i == 18 || i == 23) {
      if (c != '-') return false;
    } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
      return false;
    }
  }
  return true;
}

}  // namespace rb
