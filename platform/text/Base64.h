#pragma once
// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks).
#include <optional>
#include <string>
#include <string_view>

namespace rb {

std::string base64Encode(std::string_view bytes);
// Decodes strict Base64: length a multiple of 4, padding only at the end, no other characters.
// Returns nullopt on anything else (never undefined behaviour on bad input).
std::optional<std::string> base64Decode(std::string_view text);

}  // namespace rb
