#pragma once
// A colour written as the data files write them, "#rrggbb": each channel 0 to 1.
#include <glm/glm.hpp>
#include <optional>
#include <string_view>

namespace rb {

// Nothing when the text is not exactly '#' and six hex digits.
std::optional<glm::vec3> parseHexColour(std::string_view text);

}  // namespace rb
