#pragma once
// The built-in initial contents (data/store, enciphered into the game at build time): the
// default state of a new player and the race record every race starts from.
#include <string>
#include <string_view>

namespace rb {

// The enciphered constants, as the game carries them.
std::string_view defaultStateCipher();
std::string_view defaultRaceCipher();

// Deciphered with `key`. Throws std::runtime_error when the key does not fit the constants
// (the configuration's key was changed after the build).
std::string defaultStateLayout(std::string_view key);
std::string defaultRaceRecord(std::string_view key);

}  // namespace rb
