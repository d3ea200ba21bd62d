#pragma once
// XOR coding of a byte string with a repeated key: b[i] ^= k[i mod m]. Coding twice with the
// same key restores the bytes. Texts are taken as their UTF-8 bytes (std::string holds them).
#include <string>
#include <string_view>

namespace rb {

// An empty key leaves the bytes unchanged.
std::string xorCode(std::string_view bytes, std::string_view key);
void xorCodeInPlace(std::string& bytes, std::string_view key);

}  // namespace rb
