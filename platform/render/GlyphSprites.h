#pragma once
// Sprites drawn from the UI font rather than painted: the digit sprites of the race clock and
// counters ("num_0" ... "num_9", "num_colon", "num_dot", "num_comma", "num_plus", "num_slash"),
// and the names of the game's icons mapped onto the procedural sprite shapes.
#include <optional>
#include <string>
#include <string_view>

namespace rb {

// The text a glyph sprite shows, or nothing when the name is not a glyph sprite.
std::optional<std::string> glyphOfSprite(std::string_view name);

// The procedural sprite an icon name is drawn with; the name itself when it has no alias.
std::string_view spriteAlias(std::string_view name);

}  // namespace rb
