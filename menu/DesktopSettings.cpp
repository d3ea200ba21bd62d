/*
 * Reads and writes the desktop settings as JSON: the shipped configuration through
 * DesktopConfig::load and the player's own file through DesktopSettings::parse and toJson. Both
 * readers share the helpers below, which start from a given value and replace only the keys that
 * are present. A key with a value of the wrong type throws instead of falling back. Errors leave
 * as std::runtime_error, with the file name put in front by load, while the caller of parse adds
 * it itself.
 */
#include "menu/DesktopSettings.h"

#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/core/DataRoot.h"

namespace rb {

namespace {

using nlohmann::json;

// Only a missing key gives the fallback; a null or a text throws. Whole numbers such as 1 are
// accepted too.
float number(const json& object, const char* key, float fallback) {
  const auto it = object.find(key);
  if (it == object.end()) return fallback;
  if (!it->is_number()) throw std::runtime_error(std::string(key) + ": expected a number");
  return it->get<float>();
}

bool flag(const json& object, const char* key, bool fallback) {
  const auto it = object.find(key);
  if (it == object.end()) return fallback;
  if (!it->is_boolean()) throw std::runtime_error(std::string(key) + ": expected true or false");
  return it->get<bool>();
}

void readSize(const json& object, DisplayMode& mode) {
  const auto it = object.find("size");
  if (it == object.end()) return;
  // A value that is not a string takes the same path as a malformed text, so both end in the one
  // error below.
  const auto size = it->is_string() ? parseWindowChoice(it->get<std::string>()) : std::nullopt;
  if (!size) throw std::runtime_error("size: expected \"WxH\"");
  mode.width = size->width;
  mode.height = size->height;
}

// Changes both bounds or neither, since the whole pair is checked before the first assignment. It
// does not compare low with high.
void readRange(const json& object, const char* key, float& low, float& high) {
  const auto it = object.find(key);
  if (it == object.end()) return;
  if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
    throw std::runtime_error(std::string(key) + ": expected [low, high]");
  low = (*it)[0].get<float>();
  high = (*it)[1].get<float>();
}

// `tuning` comes in by value with the defaults and goes out with the keys found, so {"deadZone":
// 0.2} changes that field and keeps the other two.
AxisTuning readStick(const json& object, AxisTuning tuning) {
  tuning.deadZone = number(object, "deadZone", tuning.deadZone);
  tuning.sensitivity = number(object, "sensitivity", tuning.sensitivity);
  tuning.centre = number(object, "centre", tuning.centre);
  return tuning;
}

DisplayMode readDisplay(const json& object, DisplayMode mode) {
  mode.fullscreen = flag(object, "fullscreen", mode.fullscreen);
  mode.vsync = flag(object, "vsync", mode.vsync);
  readSize(object, mode);
  return mode;
}

}  // namespace

// Splits at the first x of either case: "1280x720" gives 1280 and 720. In "1280x720x2" the second
// part is "720x2", where the number ends early, so the result is nothing.
std::optional<WindowChoice> parseWindowChoice(std::string_view text) {
  const auto x = text.find_first_of("xX");
  if (x == std::string_view::npos) return std::nullopt;
  // The number must fill the whole part and lie within 64 to 16384, both included. from_chars
  // skips no spaces and takes no plus sign, so "1280 x720" fails; a negative number parses but
  // falls below the minimum.
  auto whole = [](std::string_view part, int& out) {
    auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), out);
    return ec == std::errc() && end == part.data() + part.size() && out >= 64 && out <= 16384;
  };
  WindowChoice size{};
  if (!whole(text.substr(0, x), size.width) || !whole(text.substr(x + 1), size.height)) return std::nullopt;
  return size;
}

std::string windowChoiceText(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }

std::filesystem::path DesktopConfig::defaultFile() { return dataFile("config/desktop.json"); }

DesktopConfig DesktopConfig::load(const std::filesystem::path& file) {
  const std::string name = file.string();
  std::ifstream in(file);
  if (!in) throw std::runtime_error(name + ": cannot open the desktop settings");
  DesktopConfig config;
  try {
    const json doc = json::parse(in);
    // at() throws for a missing key, so "display", its "sizes", "stick" and "tilt" are required
    // here, while the single values inside them are optional.
    const json& display = doc.at("display");
    config.display = readDisplay(display, config.display);
    for (const json& size : display.at("sizes")) {
      const auto choice = size.is_string() ? parseWindowChoice(size.get<std::string>()) : std::nullopt;
      if (!choice) throw std::runtime_error("display.sizes: expected \"WxH\" texts");
      config.sizes.push_back(*choice);
    }
    const json& stick = doc.at("stick");
    config.stick = readStick(stick, config.stick);
    config.tilt = readStick(doc.at("tilt"), config.tilt);
    readRange(stick, "deadZoneRange", config.deadZoneMin, config.deadZoneMax);
    readRange(stick, "sensitivityRange", config.sensitivityMin, config.sensitivityMax);
  } catch (const json::exception& e) {
    // json::exception does not derive from std::runtime_error, so each type needs its own handler
    // to get the file name in front.
    throw std::runtime_error(name + ": " + e.what());
  } catch (const std::runtime_error& e) {
    throw std::runtime_error(name + ": " + e.what());
  }
  // sizeIndex and setSizeIndex choose from this list, so a configuration that offers no size is
  // refused.
  if (config.sizes.empty()) throw std::runtime_error(name + ": display.sizes is empty");
  return config;
}

std::string DesktopSettings::toJson() const {
  json keyTable = json::object();
  // The keys are stored under the action's name, which parse looks up again with remappableNamed;
  // a name that changes makes older files fail to parse.
  for (const auto& [action, list] : keys) keyTable[std::string(KeyBindings::actionName(action))] = list;
  const json doc = {
      {"version", kVersion},
      {"display",
       {{"fullscreen", display.fullscreen}, {"size", windowChoiceText(display.width, display.height)}, {"vsync", display.vsync}}},
      {"keys", keyTable},
      {"stick", {{"deadZone", stick.deadZone}, {"sensitivity", stick.sensitivity}, {"centre", stick.centre}}},
      {"tilt", {{"deadZone", tilt.deadZone}, {"sensitivity", tilt.sensitivity}, {"centre", tilt.centre}}},
  };
  return doc.dump(2) + "\n";
}

// Works on a copy of the defaults and returns it only when the whole text was accepted, so one bad
// entry rejects the file and no half-read settings get out.
DesktopSettings DesktopSettings::parse(std::string_view text, const DesktopSettings& defaults) {
  DesktopSettings settings = defaults;
  try {
    const json doc = json::parse(text);
    if (!doc.is_object()) throw std::runtime_error("expected a JSON object");
    // A file without a version counts as version 0 and is read; only a number above kVersion is
    // refused.
    if (doc.value("version", 0) > kVersion) throw std::runtime_error("written by a newer version of the game");
    if (doc.contains("display")) settings.display = readDisplay(doc["display"], settings.display);
    if (doc.contains("stick")) settings.stick = readStick(doc["stick"], settings.stick);
    if (doc.contains("tilt")) settings.tilt = readStick(doc["tilt"], settings.tilt);
    const json keyTable = doc.value("keys", json::object());
    if (!keyTable.is_object()) throw std::runtime_error("keys: expected an object");
    for (const auto& [name, list] : keyTable.items()) {
      const auto action = KeyBindings::remappableNamed(name);
      if (!action || !list.is_array() || list.empty()) throw std::runtime_error("keys." + name + ": not a command's keys");
      KeyBindings::KeyList keys;
      for (const json& key : list) {
        if (!key.is_string() || key.get<std::string>().empty()) throw std::runtime_error("keys." + name + ": expected key names");
        keys.push_back(key.get<std::string>());
      }
      // Replaces the action's whole default list instead of adding to it. Actions the file does
      // not name keep their default keys.
      settings.keys[*action] = std::move(keys);
    }
  } catch (const json::exception& e) {
    // Rethrown as the type that DesktopPrefs::loadAndApply catches; a json::exception would pass
    // through its handler.
    throw std::runtime_error(e.what());
  }
  return settings;
}

}  // namespace rb
