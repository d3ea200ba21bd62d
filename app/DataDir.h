#pragma once
// Where the player's progress lives: --data-dir, else $XDG_DATA_HOME/ridgeball, else
// ~/.local/share/ridgeball. A fresh data folder (tests) is a new temporary one.
// And where the game's own data is read from: the data root (platform/core/DataRoot.h),
// checked at start-up so a missing or partial install is one clear error, not a failure deep
// inside the first scene.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rb {

std::filesystem::path defaultDataDir();
// Creates the folder (and parents); throws std::runtime_error with the reason on failure.
std::filesystem::path prepareDataDir(const std::optional<std::string>& requested);
std::filesystem::path makeFreshDataDir();

// --data-root DIR: makes DIR the only data root for this process and the processes it starts.
void useDataRoot(std::string_view dir);
// What every run reads that `root` lacks, as paths relative to it ("config/game.json",
// "courses/level_*.json"); the generated sounds are looked for in `soundsFolder`.
std::vector<std::string> missingGameData(const std::filesystem::path& root, const std::filesystem::path& soundsFolder);
// The data root of this run, checked; throws std::runtime_error naming the folders it looked in
// when there is none, or what is missing from it.
std::filesystem::path requireGameData();

}  // namespace rb
