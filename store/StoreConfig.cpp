/*
 * Fills a StoreConfig from the "store" section of a JSON file and hands it back only when every
 * field was found and the key passed its check. JSON library errors are rethrown as
 * std::runtime_error with the file path in front, so a caller has one exception type to handle and
 * a message that names the file.
 */
#include "store/StoreConfig.h"

#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/core/DataRoot.h"

namespace rb {

std::filesystem::path defaultGameConfigPath() { return dataFile("config/game.json"); }

StoreConfig loadStoreConfig(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read the game configuration " + file.string());
  StoreConfig config;
  try {
    const auto json = nlohmann::json::parse(in);
    const auto& store = json.at("store");
    config.cipherKey = store.at("cipherKey").get<std::string>();
    const auto& limits = store.at("raceLimits");
    config.raceLimits.gold = limits.at("gold").get<int>();
    config.raceLimits.airTime = limits.at("airTime").get<int>();
    config.raceLimits.trapJumps = limits.at("trapJumps").get<int>();
    config.raceLimits.powerUps = limits.at("powerUps").get<int>();
    config.raceLimits.stars = limits.at("stars").get<int>();
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error("the game configuration " + file.string() + " is not valid: " + e.what());
  }
  // The length is tested first, then each character can only turn the flag off. Space and DEL fail
  // too, and so do bytes from 0x80 up, whether char is signed (negative) or unsigned.
  bool printable = config.cipherKey.size() == 25;
  for (const char c : config.cipherKey) printable = printable && c > ' ' && c < 0x7f;
  if (!printable)
    throw std::runtime_error("the game configuration " + file.string() +
                             ": store.cipherKey must be 25 printable ASCII characters");
  return config;
}

}  // namespace rb
