// The settings file: written and read back whole, partial files keep the defaults for the rest,
// damaged ones are refused; the shipped defaults and offered sizes.
#include <gtest/gtest.h>

#include <stdexcept>

#include "menu/DesktopSettings.h"
#include "platform/core/DataRoot.h"

namespace rb {
namespace {

// Built from the shipped configuration, this is the fallback that the parsing tests hand to
// DesktopSettings::parse for whatever a file leaves out.
DesktopSettings defaults() {
  const DesktopConfig config = DesktopConfig::load(DesktopConfig::defaultFile());
  return DesktopSettings{config.display, KeyBindings::load(dataFile("config/desktop.json")).defaults(), config.stick, config.tilt};
}

TEST(DesktopSettings, ShippedDefaultsAreANewPlayersWindow) {
  const DesktopConfig config = DesktopConfig::load(DesktopConfig::defaultFile());
  EXPECT_EQ(config.display, (DisplayMode{false, 1280, 720, true}));
  ASSERT_GE(config.sizes.size(), 3u);
  EXPECT_EQ(config.sizes.front(), (WindowChoice{800, 600}));
  // Sizes must grow strictly by area, so duplicates fail too: 800x600 is 480000 pixels, and each
  // later entry needs more than the one before.
  for (std::size_t i = 1; i < config.sizes.size(); ++i)
    EXPECT_LT(config.sizes[i - 1].width * config.sizes[i - 1].height, config.sizes[i].width * config.sizes[i].height);
  EXPECT_LE(config.deadZoneMin, config.stick.deadZone);
  EXPECT_GE(config.deadZoneMax, config.stick.deadZone);
  // A phone's tilt is the device's own reading until the player tunes it.
  EXPECT_EQ(config.tilt, (AxisTuning{0.0f, 1.0f, 0.0f}));
}

TEST(DesktopSettings, WrittenAndReadBack) {
  // The display and tilt values all differ from the shipped ones, so a field lost in writing or
  // reading would fall back to its default and fail the comparison.
  DesktopSettings changed = defaults();
  changed.display = {true, 1600, 900, false};
  changed.keys[InputAction::Left] = {"J"};
  changed.stick = {0.4f, 1.5f, -0.125f};
  changed.tilt = {0.1f, 0.75f, 0.5f};
  const DesktopSettings read = DesktopSettings::parse(changed.toJson(), defaults());
  EXPECT_EQ(read.display, changed.display);
  EXPECT_EQ(read.keys, changed.keys);
  EXPECT_EQ(read.stick, changed.stick);
  EXPECT_EQ(read.tilt, changed.tilt);
}

TEST(DesktopSettings, WhatAFileLacksKeepsItsDefault) {
  // Merging goes field by field, not section by section: a display object with only vsync keeps
  // the width of 1280, and rebinding menu leaves the keys of left alone.
  const DesktopSettings read = DesktopSettings::parse(R"({"display": {"vsync": false}, "keys": {"menu": ["K"]}})", defaults());
  EXPECT_FALSE(read.display.vsync);
  EXPECT_EQ(read.display.width, 1280);
  EXPECT_EQ(read.keys.at(InputAction::Menu), KeyBindings::KeyList{"K"});
  EXPECT_EQ(read.keys.at(InputAction::Left), defaults().keys.at(InputAction::Left));
  EXPECT_EQ(read.stick, defaults().stick);
}

TEST(DesktopSettings, DamagedFilesAreRefused) {
  // Well-formed JSON is refused as well when its content does not fit: a wrong type, a size of
  // 10x10, an unknown action, an empty key list or version 99.
  const char* damaged[] = {
      "",
      "[1, 2]",
      R"({"display": {"size": "huge"}})",
      R"({"display": {"size": "10x10"}})",
      R"({"display": {"fullscreen": "yes"}})",
      R"({"keys": {"jump": ["J"]}})",
      R"({"keys": {"left": []}})",
      R"({"keys": {"left": [3]}})",
      R"({"stick": {"deadZone": "wide"}})",
      R"({"version": 99})",
  };
  // One bad entry rejects the whole text by exception, so no half-applied settings are returned.
  for (const char* text : damaged) EXPECT_THROW(DesktopSettings::parse(text, defaults()), std::runtime_error) << text;
}

TEST(DesktopSettings, WindowSizesAsText) {
  EXPECT_EQ(parseWindowChoice("1024x768"), (WindowChoice{1024, 768}));
  EXPECT_EQ(windowChoiceText(800, 600), "800x600");
  // A bad size gives nullopt rather than an exception. The form alone is not enough: 63x600 is
  // refused for its width.
  for (const char* bad : {"", "1024", "x768", "1024x", "63x600", "800x600x2", "-800x600"})
    EXPECT_EQ(parseWindowChoice(bad), std::nullopt) << bad;
}

}  // namespace
}  // namespace rb
