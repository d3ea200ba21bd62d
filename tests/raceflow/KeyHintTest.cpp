// The race's line of keys names the keys bound now, in any language's text.
#include <gtest/gtest.h>

#include "platform/core/DataRoot.h"
#include "platform/input/KeyBindings.h"
#include "race/flow/KeyHint.h"

namespace rb {
namespace {

TEST(KeyHint, PlaceholdersTakeTheFirstKeyOfTheirCommand) {
  KeyBindings keys = KeyBindings::load(dataFile("config/desktop.json"));
  EXPECT_EQ(KeyHint::withKeys("{1}/{2}: steer    {3}: ability    {4}/{5}: pause", keys),
            "Left/Right: steer    Space: ability    Escape/P: pause");
  ASSERT_EQ(keys.rebind(InputAction::Right, "L").outcome, KeyBindings::Outcome::Bound);
  ASSERT_EQ(keys.rebind(InputAction::Menu, "Q").outcome, KeyBindings::Outcome::Bound);
  EXPECT_EQ(KeyHint::withKeys("{2} {2} {5} {9} {}", keys), "L L Q {9} {}");
  EXPECT_EQ(KeyHint::withKeys("{1}/{2}: руль", keys), "Left/L: руль");
}

}  // namespace
}  // namespace rb
