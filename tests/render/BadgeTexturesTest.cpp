// The painted medals and card icons: each is a picture of its own colour on a clear ground,
// drawn as a sprite, never the blank square an unknown sprite name falls back to.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <set>
#include <string>

#include "platform/render/GlyphSprites.h"
#include "platform/render/ProceduralTextures.h"

namespace rb {
namespace {

glm::vec4 pixel(const Image& image, float u, float v) {
  const std::uint8_t* p = image.at(static_cast<int>(u * static_cast<float>(image.width - 1)),
                                   static_cast<int>(v * static_cast<float>(image.height - 1)));
  return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

TEST(BadgeTextures, MedalsAreDiscsOfTheirMetalOnAClearGround) {
  struct Case {
    const char* name;
    bool warm;  // gold and bronze are red over blue; silver is about grey
  };
  for (const Case& c : {Case{"medal_gold", true}, Case{"medal_silver", false}, Case{"medal_bronze", true}}) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(isSpriteTexture(c.name));
    EXPECT_EQ(spriteAlias(c.name), c.name);
    const Image image = makeTexture(c.name);
    ASSERT_EQ(image.width, 128);
    EXPECT_EQ(pixel(image, 0.02f, 0.98f).a, 0.0f) << "the corners are clear";
    const glm::vec4 face = pixel(image, 0.36f, 0.55f);  // the disc's face beside the star
    EXPECT_EQ(face.a, 1.0f);
    if (c.warm) {
      EXPECT_GT(face.r - face.b, 0.3f);
    } else {
      EXPECT_LT(std::abs(face.r - face.b), 0.15f);
    }
    EXPECT_GT(pixel(image, 0.36f, 0.1f).a, 0.5f) << "a ribbon hangs above the disc";
  }
  // Gold is yellower than bronze.
  const glm::vec4 gold = pixel(makeTexture("medal_gold"), 0.36f, 0.55f);
  const glm::vec4 bronze = pixel(makeTexture("medal_bronze"), 0.36f, 0.55f);
  EXPECT_GT(gold.g, bronze.g + 0.1f);
}

TEST(BadgeTextures, NoMedalIsAnEmptySocketNotASolidSquare) {
  const Image image = makeTexture("medal_none");
  ASSERT_EQ(image.width, 128);
  EXPECT_EQ(pixel(image, 0.02f, 0.02f).a, 0.0f);
  EXPECT_LT(pixel(image, 0.5f, 0.62f).a, 0.7f) << "the socket's middle lets the panel through";
}

TEST(BadgeTextures, EachCardHasItsOwnColourAndAWhiteSymbol) {
  std::set<std::string> colours;
  for (int card = 1; card <= 5; ++card) {
    const std::string name = "card_" + std::to_string(card);
    SCOPED_TRACE(name);
    EXPECT_TRUE(isSpriteTexture(name));
    const Image image = makeTexture(name);
    ASSERT_EQ(image.width, 128);
    const glm::vec4 edge = pixel(image, 0.16f, 0.12f);  // the card's face, away from its symbol
    EXPECT_EQ(edge.a, 1.0f);
    colours.insert(std::to_string(static_cast<int>(edge.r * 8)) + std::to_string(static_cast<int>(edge.g * 8)) +
                   std::to_string(static_cast<int>(edge.b * 8)));
    int white = 0;
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x)
        if (const std::uint8_t* p = image.at(x, y); p[0] > 240 && p[1] > 240 && p[2] > 240 && p[3] > 240) ++white;
    EXPECT_GT(white, 400) << "a symbol is drawn";
    EXPECT_LT(white, 128 * 128 / 3) << "the card is not blank white";
  }
  EXPECT_EQ(colours.size(), 5u);
  EXPECT_TRUE(makeTexture("card_6").pixels.empty());
}

}  // namespace
}  // namespace rb
