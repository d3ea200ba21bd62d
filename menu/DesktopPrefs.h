#pragma once
// The player's desktop settings (DesktopSettings) in force: each change is applied at once
// (the window through DisplayControl, keys through KeyBindings, the stick through Input) and
// written to the settings file. The app makes it before the window opens and applies the stored
// settings; the options pages change them. One engine-wide service.
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "menu/DesktopSettings.h"

namespace rb {

class Input;
class Log;

class DesktopPrefs {
 public:
  // Every reference outlives this.
  DesktopPrefs(std::filesystem::path file, DesktopConfig config, KeyBindings& keys, Input& input, DisplayControl& display,
               Log& log);

  // Reads the settings file (missing: a new player's defaults; unreadable: the defaults, and the
  // file is left as it is until the player changes a setting) and applies it.
  void loadAndApply();
  // --size and --fullscreen hold for this run; the stored choice is kept, and wins again once
  // the player picks a size or mode on the options pages.
  void holdForRun(std::optional<WindowChoice> size, bool fullscreen);
  // What the window is to be now (the stored choice with this run's overrides).
  DisplayMode modeForRun() const;

  const DesktopConfig& config() const { return config_; }
  const DesktopSettings& settings() const { return settings_; }
  // The offered size the window has now, or -1 when it has another one.
  int sizeIndex() const;

  void setFullscreen(bool on);
  void setSizeIndex(int index);
  void setVsync(bool on);
  KeyBindings::Result rebind(InputAction action, std::string_view key);
  // The tuning of the steering axis in use: the tilt where there is an accelerometer, else the
  // gamepad stick.
  const AxisTuning& tuning() const;
  void setTuning(const AxisTuning& tuning);
  // Everything back to a new player's settings, applied and stored.
  void resetToDefaults();

 private:
  DesktopSettings defaults() const;
  void apply();
  void save();

  std::filesystem::path file_;
  DesktopConfig config_;
  KeyBindings& keys_;
  Input& input_;
  DisplayControl& display_;
  Log& log_;
  DesktopSettings settings_;
  std::optional<WindowChoice> runSize_;
  bool runFullscreen_ = false;
};

}  // namespace rb
