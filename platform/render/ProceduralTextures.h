#pragma once
// The game's textures, made at start-up from tileable noise rather than loaded from files:
// surfaces ("detail", "grass", "rock", "snow", "track", "bark", "leaves", "ball", "checker") and
// sprite shapes ("circle", "glow", "ring", "spark", "star", "arrow", "rounded").
#include <string_view>
#include <vector>

#include "platform/render/Image.h"

namespace rb {

// The names makeTexture knows.
const std::vector<std::string_view>& proceduralTextureNames();
// A texture by name; an unknown name gives an empty image.
Image makeTexture(std::string_view name);
// Sprite shapes have transparent borders and are drawn clamped; surfaces tile.
bool isSpriteTexture(std::string_view name);

}  // namespace rb
