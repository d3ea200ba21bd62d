// The player's keys: what each key does, remaps refused on a clash, stored sets restored only
// whole, the capture of the "press a key" prompt; and the stick's dead zone and sensitivity.
#include <gtest/gtest.h>

#include "platform/core/DataRoot.h"
#include "platform/input/Input.h"
#include "platform/input/KeyBindings.h"

namespace rb {
namespace {

using Outcome = KeyBindings::Outcome;

KeyBindings shippedKeys() { return KeyBindings::load(dataFile("config/desktop.json")); }

TEST(KeyBindings, ShippedKeysGiveTheirCommands) {
  const KeyBindings keys = shippedKeys();
  const std::pair<const char*, InputAction> table[] = {
      {"Left", InputAction::Left},     {"a", InputAction::Left},          {"D", InputAction::Right},
      {"Space", InputAction::Ability}, {"Return", InputAction::Ability},  {"Tab", InputAction::Menu},
      {"W", InputAction::Up},          {"Down", InputAction::Down},       {"Escape", InputAction::Back},
      {"F11", InputAction::None},      {"J", InputAction::None},          {"", InputAction::None},
  };
  for (const auto& [key, action] : table) EXPECT_EQ(keys.actionFor(key), action) << key;
}

TEST(KeyBindings, RemapsAreRefusedWhenTheKeyIsTaken) {
  struct Case {
    InputAction action;
    const char* key;
    Outcome outcome;
    InputAction holder;
  };
  const Case cases[] = {
      {InputAction::Left, "J", Outcome::Bound, InputAction::None},
      {InputAction::Left, "D", Outcome::Taken, InputAction::Right},
      {InputAction::Left, "w", Outcome::Taken, InputAction::Up},          // a fixed menu key
      {InputAction::Left, "Escape", Outcome::Taken, InputAction::Back},
      {InputAction::Ability, "Return", Outcome::Reserved, InputAction::None},  // its own fixed key
      {InputAction::Menu, "F12", Outcome::Reserved, InputAction::None},
      {InputAction::Up, "J", Outcome::Reserved, InputAction::None},        // not the player's to remap
      {InputAction::Menu, "", Outcome::Reserved, InputAction::None},
  };
  for (const Case& c : cases) {
    KeyBindings keys = shippedKeys();
    const auto before = keys.keysOf(c.action);
    const KeyBindings::Result result = keys.rebind(c.action, c.key);
    EXPECT_EQ(result.outcome, c.outcome) << c.key;
    EXPECT_EQ(result.holder, c.holder) << c.key;
    if (c.outcome == Outcome::Bound) {
      EXPECT_EQ(keys.keysOf(c.action), KeyBindings::KeyList{c.key});
      EXPECT_EQ(keys.actionFor(c.key), c.action);
      for (const std::string& old : before) EXPECT_EQ(keys.actionFor(old), InputAction::None) << old << " still bound";
    } else {
      EXPECT_EQ(keys.keysOf(c.action), before) << c.key;
    }
  }
}

TEST(KeyBindings, AFreedKeyCanBeTakenAndTheSameKeyAgainIsUnchanged) {
  KeyBindings keys = shippedKeys();
  EXPECT_EQ(keys.rebind(InputAction::Left, "J").outcome, Outcome::Bound);
  EXPECT_EQ(keys.rebind(InputAction::Ability, "a").outcome, Outcome::Bound);  // A was left's
  EXPECT_EQ(keys.actionFor("A"), InputAction::Ability);
  EXPECT_EQ(keys.rebind(InputAction::Left, "j").outcome, Outcome::Unchanged);
  keys.resetToDefaults();
  EXPECT_EQ(keys.actionFor("A"), InputAction::Left);
  EXPECT_EQ(keys.actionFor("J"), InputAction::None);
}

TEST(KeyBindings, StoredSetsAreRestoredOnlyWhenTheyHoldTogether) {
  KeyBindings keys = shippedKeys();
  // Right takes D and left takes Right's arrow: together they fit.
  EXPECT_TRUE(keys.restore({{InputAction::Left, {"Right"}}, {InputAction::Right, {"Left"}}}));
  EXPECT_EQ(keys.actionFor("Right"), InputAction::Left);
  EXPECT_EQ(keys.actionFor("D"), InputAction::None);
  const auto before = keys.remapped();
  EXPECT_FALSE(keys.restore({{InputAction::Ability, {"Right"}}}));  // left has it
  EXPECT_FALSE(keys.restore({{InputAction::Menu, {"Escape"}}}));    // the back key
  EXPECT_FALSE(keys.restore({{InputAction::Menu, {"F3"}}}));
  EXPECT_EQ(keys.remapped(), before);
}

TEST(KeyBindings, ACaptureTakesTheNextKeyOnce) {
  KeyBindings keys = shippedKeys();
  EXPECT_FALSE(keys.offerToCapture("J"));
  keys.beginCapture();
  EXPECT_TRUE(keys.capturing());
  EXPECT_TRUE(keys.offerToCapture("J"));
  EXPECT_FALSE(keys.capturing());
  EXPECT_FALSE(keys.offerToCapture("K"));
  EXPECT_EQ(keys.takeCaptured(), "J");
  EXPECT_EQ(keys.takeCaptured(), std::nullopt);
  keys.beginCapture();
  keys.cancelCapture();
  EXPECT_FALSE(keys.offerToCapture("K"));
  EXPECT_EQ(keys.takeCaptured(), std::nullopt);
}

TEST(AxisTuning, DeadZoneSensitivityAndCentre) {
  struct Case {
    AxisTuning tuning;
    float raw;
    float expected;
  };
  const Case cases[] = {
      {{0.25f, 1.0f, 0.0f}, 0.0f, 0.0f},     {{0.25f, 1.0f, 0.0f}, 0.25f, 0.0f},
      {{0.25f, 1.0f, 0.0f}, 0.625f, 0.5f},   {{0.25f, 1.0f, 0.0f}, -1.0f, -1.0f},
      {{0.25f, 2.0f, 0.0f}, 0.625f, 1.0f},   {{0.25f, 2.0f, 0.0f}, -0.4375f, -0.5f},
      {{0.0f, 0.5f, 0.0f}, 0.5f, 0.25f},     {{0.5f, 1.0f, -0.25f}, 0.0f, 0.0f},
      {{0.5f, 1.0f, -0.25f}, 0.5f, 0.5f},    {{0.5f, 1.0f, -0.25f}, -1.0f, -0.5f},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(c.tuning.apply(c.raw), c.expected)
        << "dead zone " << c.tuning.deadZone << " sensitivity " << c.tuning.sensitivity << " centre " << c.tuning.centre
        << " raw " << c.raw;
}

// The stick through the input service: inside the dead zone it neither tilts nor holds a button.
TEST(AxisTuning, TheStickTiltsAndHoldsOnlyPastTheDeadZone) {
  Input input;
  input.setStickTuning({0.3f, 1.0f, 0.0f});
  input.setStickX(0.25f);
  input.beginFrame(1280, 720);
  EXPECT_FLOAT_EQ(input.acceleration().x, 0.0f);
  EXPECT_FALSE(input.held(InputButton::Right));
  input.setStickX(-0.65f);
  input.beginFrame(1280, 720);
  EXPECT_FLOAT_EQ(input.acceleration().x, -0.5f * Input::kKeyTilt);
  EXPECT_TRUE(input.held(InputButton::Left));
  // A wider dead zone takes effect on the stick where it is.
  input.setStickTuning({0.7f, 1.0f, 0.0f});
  input.beginFrame(1280, 720);
  EXPECT_FLOAT_EQ(input.acceleration().x, 0.0f);
  EXPECT_FALSE(input.held(InputButton::Left));
  EXPECT_TRUE(input.released(InputButton::Left));
}

// A device's tilt goes through a tuning of its own, in fractions of the full tilt; untuned it
// is the device's reading as it is.
TEST(AxisTuning, TheSensorTiltIsTunedToo) {
  Input input;
  input.setStickTuning({0.9f, 1.0f, 0.0f});
  input.setSensorAcceleration({0.05f, 0.0f, -1.0f});
  input.beginFrame(1280, 720);
  EXPECT_FLOAT_EQ(input.acceleration().x, 0.05f);
  input.setTiltTuning({0.5f, 1.0f, 0.0f});
  input.setSensorAcceleration({0.1f, 0.0f, -1.0f});
  input.beginFrame(1280, 720);
  EXPECT_FLOAT_EQ(input.acceleration().x, 0.0f);
  input.setSensorAcceleration({-0.3f, 0.0f, -1.0f});
  input.beginFrame(1280, 720);
  EXPECT_FLOAT_EQ(input.acceleration().x, -0.3f);
  EXPECT_FLOAT_EQ(input.rawAxis(), -1.0f);
}

}  // namespace
}  // namespace rb
