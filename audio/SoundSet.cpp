/*
 * Reads the sound set from JSON into maps keyed by field, kind and use, and lists the clips it
 * mentions. Loading is all or nothing: a file that cannot be opened, bad syntax, a missing section
 * or a value of the wrong type ends in a runtime_error that names the file.
 */
#include "audio/SoundSet.h"

#include <fstream>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/core/DataRoot.h"

namespace rb {

namespace {

// Lets the file write a lone clip as a plain string; it becomes a list of one, so readers handle
// lists only.
std::vector<std::string> names(const nlohmann::json& value) {
  if (value.is_string()) return {value.get<std::string>()};
  return value.get<std::vector<std::string>>();
}

}  // namespace

std::filesystem::path SoundSet::defaultFile() {
  return dataFile("audio/sounds.json");
}

SoundSet SoundSet::load(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("sound set \"" + file.string() + "\": cannot open it");
  try {
    const nlohmann::json doc = nlohmann::json::parse(in);
    SoundSet set;
    for (const auto& [field, value] : doc.at("manager").items()) {
      // "loops" sits among the manager's fields in the file but lists field names, not clips, so
      // it is kept apart.
      if (field == "loops") set.loops = value.get<std::vector<std::string>>();
      else set.manager[field] = names(value);
    }
    for (const auto& [kind, value] : doc.at("music").items())
      set.music[kind] = {value.at("clip").get<std::string>(), value.value("playOnStart", false), value.value("bpm", 0.0)};
    for (const auto& [use, value] : doc.at("scene").items()) set.scene[use] = names(value);
    // Optional, unlike the three sections read with at(), which throws when the key is absent.
    set.loopClips = doc.value("loopClips", std::vector<std::string>{});
    return set;
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error("sound set \"" + file.string() + "\": " + e.what());
  }
}

// The std::set drops clips shared between sections and leaves the result in alphabetical order.
std::vector<std::string> SoundSet::allClips() const {
  std::set<std::string> all;
  for (const auto& [field, clips] : manager) all.insert(clips.begin(), clips.end());
  for (const auto& [kind, m] : music) all.insert(m.clip);
  for (const auto& [use, clips] : scene) all.insert(clips.begin(), clips.end());
  return {all.begin(), all.end()};
}

}  // namespace rb
