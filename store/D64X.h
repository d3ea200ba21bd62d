#pragma once
// XOR-then-Base64 coding of record texts. Encode/Decode use the run key: 16 random bytes made
// the first time they are used in a program run and never stored, so the game records in
// memory are not plain text. Encrypt/Decrypt take a key text (the stored state's key).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rb {

class D64X {
 public:
  static std::string Encode(std::string_view value);
  // "" when `text` is not Base64 (never the case for what Encode made).
  static std::string Decode(std::string_view text);

  static std::string Encrypt(std::string_view value, std::string_view key);
  static std::string Decrypt(std::string_view text, std::string_view key);
  // nullopt when `text` is not Base64.
  static std::optional<std::string> TryDecrypt(std::string_view text, std::string_view key);

  static const std::array<std::uint8_t, 16>& Key();
};

}  // namespace rb
