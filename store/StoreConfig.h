#pragma once
// The record store's settings from the game's configuration file (data/config/game.json,
// section "store"): the key that enciphers the stored state and the built-in constants, and
// the most of each tally one race can produce (the race-end commit rejects more).
#include <filesystem>
#include <string>

namespace rb {

struct RaceLimits {
  int gold = 0;
  int airTime = 0;    // air-time units
  int trapJumps = 0;
  int powerUps = 0;   // all three colours together
  int stars = 0;
};

struct StoreConfig {
  std::string cipherKey;  // 25 printable ASCII characters
  RaceLimits raceLimits;
};

// The game's configuration file shipped with the game.
std::filesystem::path defaultGameConfigPath();
// Reads and checks the "store" section; throws std::runtime_error naming what is wrong.
StoreConfig loadStoreConfig(const std::filesystem::path& file);

}  // namespace rb
