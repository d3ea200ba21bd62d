#pragma once
// The game's sound set (data/audio/sounds.json): which clip plays for each source of the
// AudioManager, the music of each kind of scene, and the clips other components take by name.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace rb {

struct SoundSet {
  struct Music {
    std::string clip;
    bool playOnStart = false;
    double bpm = 0.0;  // the loop's tempo, beats per minute
  };
  // AudioManager field name to its clips (one for a single source, several for variants and
  // the menu and clock lists).
  std::map<std::string, std::vector<std::string>> manager;
  std::vector<std::string> loops;  // manager fields whose sources loop
  std::map<std::string, Music> music;  // "menu", "race"
  std::map<std::string, std::vector<std::string>> scene;
  std::vector<std::string> loopClips;  // clips made to repeat without a seam

  // Every clip name the set mentions, once each.
  std::vector<std::string> allClips() const;

  static std::filesystem::path defaultFile();  // audio/sounds.json in the data root (platform/core/DataRoot.h)
  // Throws std::runtime_error naming the file and the fault.
  static SoundSet load(const std::filesystem::path& file);
};

}  // namespace rb
