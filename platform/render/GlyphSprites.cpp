/*
 * Maps sprite names to what is drawn in their place: digit and punctuation names to a text glyph,
 * some icon and button names to a shared shape.
 */
#include "platform/render/GlyphSprites.h"

#include <array>
#include <utility>

namespace rb {

std::optional<std::string> glyphOfSprite(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kMarks = {
      {{"num_colon", ":"}, {"num_dot", "."}, {"num_comma", ","}, {"num_plus", "+"}, {"num_slash", "/"}}};
  // The length check comes first so name[4] exists; "num_7" gives "7", while "num_10" ends as
  // nullopt.
  if (name.size() == 5 && name.starts_with("num_") && name[4] >= '0' && name[4] <= '9') return std::string(1, name[4]);
  for (const auto& [sprite, glyph] : kMarks)
    if (name == sprite) return std::string(glyph);
  return std::nullopt;
}

std::string_view spriteAlias(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kAliases = {{
      {"icon_gold", "circle"},
      {"icon_exp", "arrow"},
      {"icon_mission", "ring"},
      {"box_exp", "rounded"},
      {"button", "rounded"},
      {"button_shadow", "rounded"},
  }};
  for (const auto& [icon, sprite] : kAliases)
    if (name == icon) return sprite;
  // This view still points at the caller's characters.
  return name;
}

}  // namespace rb
