#pragma once
// Names that data files give for files of ours (a clip, a log file): each must stay inside
// its folder, so only plain names are accepted: no folder part, no "." or "..", nothing
// absolute, no control characters.
//
// And the files the game keeps for the player (the data folder, set-aside/, logs, screenshots)
// are the player's alone, whatever the umask: folders 0700, files 0600.
#include <filesystem>
#include <string_view>

namespace rb {

bool isPlainFileName(std::string_view name);

// Creates `folder` (and its parents) where missing; each folder made here is 0700. Returns
// false when it could not be made.
bool makePrivateFolder(const std::filesystem::path& folder);
// Narrows an existing file to 0600 (logged by the caller when it matters).
void makePrivateFile(const std::filesystem::path& file);

}  // namespace rb
