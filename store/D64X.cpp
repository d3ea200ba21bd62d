/*
 * Codes texts by XOR with a key and then Base64, and reverses it in the opposite order. Encode()
 * and Decode() share one random key per run, so a text from Encode() cannot be decoded in another
 * run.
 */
#include "store/D64X.h"

#include "platform/text/Base64.h"
#include "platform/text/RandomId.h"
#include "platform/text/XorCoding.h"

namespace rb {

namespace {

std::string_view runKey() {
  const auto& key = D64X::Key();
  return {reinterpret_cast<const char*>(key.data()), key.size()};
}

}  // namespace

const std::array<std::uint8_t, 16>& D64X::Key() {
  static const RandomId key = makeRandomId();
  return key;
}

std::string D64X::Encode(std::string_view value) { return Encrypt(value, runKey()); }
std::string D64X::Decode(std::string_view text) { return Decrypt(text, runKey()); }

std::string D64X::Encrypt(std::string_view value, std::string_view key) { return base64Encode(xorCode(value, key)); }

// An empty result can also be a coded empty value; TryDecrypt() tells the two apart.
std::string D64X::Decrypt(std::string_view text, std::string_view key) { return TryDecrypt(text, key).value_or(""); }

std::optional<std::string> D64X::TryDecrypt(std::string_view text, std::string_view key) {
  auto bytes = base64Decode(text);
  if (!bytes) return std::nullopt;
  // A wrong key is not noticed here: it gives garbled bytes, not nullopt.
  xorCodeInPlace(*bytes, key);
  return bytes;
}

}  // namespace rb
