/*
 * Holds the stored settings and this run's window overrides apart, and pushes their combination to
 * the window and the input. The setters change settings_, apply it and then save it, while
 * holdForRun touches only the overrides, so command line choices never reach the file. Key
 * bindings are the exception to apply(): KeyBindings holds them, and settings_.keys is a copy
 * taken back for storing.
 */
#include "menu/DesktopPrefs.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/prefs/FileOps.h"

namespace rb {

// settings_ is filled by defaults(), which reads config_ and keys_, so it must stay declared after
// both of them.
DesktopPrefs::DesktopPrefs(std::filesystem::path file, DesktopConfig config, KeyBindings& keys, Input& input,
                           DisplayControl& display, Log& log)
    : file_(std::move(file)), config_(std::move(config)), keys_(keys), input_(input), display_(display), log_(log),
      settings_(defaults()) {}

DesktopSettings DesktopPrefs::defaults() const {
  return DesktopSettings{config_.display, keys_.defaults(), config_.stick, config_.tilt};
}

void DesktopPrefs::loadAndApply() {
  std::ifstream in(file_);
  if (in) {
    std::stringstream text;
    text << in.rdbuf();
    try {
      settings_ = DesktopSettings::parse(text.str(), defaults());
    } catch (const std::runtime_error& e) {
      log_.warning(file_.string() + ": " + e.what() + "; the default settings apply");
      settings_ = defaults();
    }
  }
  if (!keys_.restore(settings_.keys)) {
    log_.warning(file_.string() + ": the stored keys clash; the default keys apply");
    keys_.resetToDefaults();
  }
  // Takes back what the bindings really hold, so that keys refused above are not written out by
  // the next save.
  settings_.keys = keys_.remapped();
  apply();
}

void DesktopPrefs::holdForRun(std::optional<WindowChoice> size, bool fullscreen) {
  runSize_ = size;
  runFullscreen_ = fullscreen;
  display_.applyDisplay(modeForRun());
}

DisplayMode DesktopPrefs::modeForRun() const {
  DisplayMode mode = settings_.display;
  if (runSize_) {
    mode.width = runSize_->width;
    mode.height = runSize_->height;
  }
  // The run flag can only add fullscreen; a stored fullscreen choice stays in force when the flag
  // is false.
  mode.fullscreen = mode.fullscreen || runFullscreen_;
  return mode;
}

int DesktopPrefs::sizeIndex() const {
  const DisplayMode mode = modeForRun();
  for (std::size_t i = 0; i < config_.sizes.size(); ++i)
    if (config_.sizes[i] == WindowChoice{mode.width, mode.height}) return static_cast<int>(i);
  return -1;
}

void DesktopPrefs::setFullscreen(bool on) {
  // Must be cleared before apply(): modeForRun combines both flags, so turning fullscreen off
  // would otherwise have no effect in a run started with --fullscreen.
  runFullscreen_ = false;
  settings_.display.fullscreen = on;
  apply();
  save();
}

void DesktopPrefs::setSizeIndex(int index) {
  if (index < 0 || index >= static_cast<int>(config_.sizes.size())) return;
  // A size held for the run would hide the new choice in modeForRun. An index out of range returns
  // above and leaves the override alone.
  runSize_.reset();
  settings_.display.width = config_.sizes[static_cast<std::size_t>(index)].width;
  settings_.display.height = config_.sizes[static_cast<std::size_t>(index)].height;
  apply();
  save();
}

void DesktopPrefs::setVsync(bool on) {
  settings_.display.vsync = on;
  apply();
  save();
}

KeyBindings::Result DesktopPrefs::rebind(InputAction action, std::string_view key) {
  const KeyBindings::Result result = keys_.rebind(action, key);
  // With any other outcome nothing is stored, and the caller learns the reason from the result.
  if (result.outcome == KeyBindings::Outcome::Bound) {
    settings_.keys = keys_.remapped();
    save();
  }
  return result;
}

const AxisTuning& DesktopPrefs::tuning() const { return input_.tiltFromSensor() ? settings_.tilt : settings_.stick; }

void DesktopPrefs::setTuning(const AxisTuning& tuning) {
  (input_.tiltFromSensor() ? settings_.tilt : settings_.stick) = tuning;
  apply();
  save();
}

void DesktopPrefs::resetToDefaults() {
  runSize_.reset();
  runFullscreen_ = false;
  settings_ = defaults();
  keys_.resetToDefaults();
  apply();
  save();
}

void DesktopPrefs::apply() {
  display_.applyDisplay(modeForRun());
  input_.setStickTuning(settings_.stick);
  input_.setTiltTuning(settings_.tilt);
}

void DesktopPrefs::save() {
  std::error_code ec;
  std::filesystem::create_directories(file_.parent_path(), ec);
  // An empty text means success. A failure is only logged, and the change stays in force for this
  // run.
  const std::string failed = writeFileDurably(file_.string(), settings_.toJson(), FileOps::system());
  if (!failed.empty()) log_.warning(file_.string() + ": the settings were not stored: " + failed);
}

}  // namespace rb
