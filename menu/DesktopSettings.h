#pragma once
// The desktop settings a player keeps beyond the record store: the window (full screen or a
// window, its size, vsync), the remappable keys and the stick/tilt tuning. They live in
// "settings.json" in the data folder, read before the window opens (the record store is only
// read when the first scene starts) and written whenever the player changes one; a missing file
// is a new player's defaults, so the first start asks nothing. The defaults and the choices
// offered come from data/config/desktop.json.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/AxisTuning.h"
#include "platform/input/KeyBindings.h"
#include "platform/render/DisplayMode.h"

namespace rb {

struct WindowChoice {
  int width;
  int height;
  bool operator==(const WindowChoice&) const = default;
};

// "WxH" with whole numbers from 64 to 16384.
std::optional<WindowChoice> parseWindowChoice(std::string_view text);
std::string windowChoiceText(int width, int height);

struct DesktopConfig {
  DisplayMode display;
  std::vector<WindowChoice> sizes;  // the sizes the options page offers, smallest first
  AxisTuning stick;
  AxisTuning tilt;
  float deadZoneMin = 0.0f, deadZoneMax = 0.8f;
  float sensitivityMin = 0.5f, sensitivityMax = 2.0f;

  // Throws std::runtime_error on a bad file.
  static DesktopConfig load(const std::filesystem::path& file);
  static std::filesystem::path defaultFile();
};

struct DesktopSettings {
  static constexpr int kVersion = 1;
  static constexpr std::string_view kFileName = "settings.json";

  DisplayMode display;
  KeyBindings::Remap keys;  // the remappable commands' keys
  AxisTuning stick;
  AxisTuning tilt;

  // The file's text; parse throws std::runtime_error for text that is not such a file (values
  // missing from it keep those of `defaults`).
  std::string toJson() const;
  static DesktopSettings parse(std::string_view text, const DesktopSettings& defaults);
};

}  // namespace rb
