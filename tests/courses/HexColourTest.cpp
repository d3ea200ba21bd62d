// Colours in the data files are "#rrggbb"; anything else is refused rather than read in part.
#include <gtest/gtest.h>

#include "content/course/HexColour.h"

namespace rb {
namespace {

TEST(HexColour, ReadsSixHexDigitsAndRefusesTheRest) {
  const auto teal = parseHexColour("#00FF80");
  ASSERT_TRUE(teal);
  EXPECT_FLOAT_EQ(teal->r, 0.0f);
  EXPECT_FLOAT_EQ(teal->g, 1.0f);
  EXPECT_FLOAT_EQ(teal->b, 128.0f / 255.0f);
  EXPECT_EQ(parseHexColour("#0e2a6a"), glm::vec3(14.0f, 42.0f, 106.0f) / 255.0f);
  for (const char* bad : {"", "#", "00ff80", "#00ff8", "#00ff800", "#12zz34", "#-12345", "#0x1234", " #00ff80", "grey"})
    EXPECT_FALSE(parseHexColour(bad)) << '"' << bad << '"';
}

}  // namespace
}  // namespace rb
