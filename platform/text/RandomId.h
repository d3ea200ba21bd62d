#pragma once
// Random 128-bit identifiers from the system's random source (getrandom).
#include <array>
#include <cstdint>
#include <string>

namespace rb {

using RandomId = std::array<std::uint8_t, 16>;

// A version-4 identifier (RFC 4122 variant bits set). Throws std::runtime_error when the
// system gives no random bytes.
RandomId makeRandomId();
// "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx", lower-case hex.
std::string toUuidText(const RandomId& id);
bool isUuidText(const std::string& text);

}  // namespace rb
