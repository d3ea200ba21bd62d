#pragma once
// Painted badges of the race screens: the medals of the results and ready panels
// ("medal_gold", "medal_silver", "medal_bronze", and "medal_none", an empty socket) and the
// booster cards' icons ("card_1" steering, "card_2" power-ups, "card_3" ability, "card_4"
// experience, "card_5" unbreakable) and the rival ball of enemy races ("icon_enemy"), each in
// its own colour so it reads without a tint.
#include <string_view>

#include "platform/render/Image.h"

namespace rb {

bool isBadgeTexture(std::string_view name);
// The badge by name; an empty image for a name that is not a badge.
Image makeBadgeTexture(std::string_view name);

}  // namespace rb
