#pragma once
// Where the player's progress lives: --data-dir, else $XDG_DATA_HOME/ridgeball, else
// ~/.local/share/ridgeball. A fresh data folder (tests) is a new temporary one.
#include <filesystem>
#include <optional>
#include <string>

namespace rb {

std::filesystem::path defaultDataDir();
// Creates the folder (and parents); throws std::runtime_error with the reason on failure.
std::filesystem::path prepareDataDir(const std::optional<std::string>& requested);
std::filesystem::path makeFreshDataDir();

}  // namespace rb
