/*
 * Reads the menu settings from JSON over built-in defaults and checks them before handing them
 * out. load() reports each fault by throwing, while game() catches the exception and falls back to
 * the defaults, so its callers need no error handling.
 */
#include "menu/MenuConfig.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace rb {

namespace {

// The unsigned char parameter matters: std::isdigit is undefined for the negative values a plain
// char can hold.
bool sevenDigits(const std::string& id) {
  return id.size() == 7 && std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

bool webAddress(const std::string& url) { return url.starts_with("https://") || url.starts_with("http://"); }

}  // namespace

MenuConfig MenuConfig::load(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  MenuConfig config;
  try {
    const nlohmann::json json = nlohmann::json::parse(in);
    if (const auto ads = json.find("advertising"); ads != json.end()) {
      // A missing key keeps the default, but a key of the wrong type throws and ends up in the
      // catch below.
      config.adsGameId = ads->value("gameId", config.adsGameId);
      config.rewardedPlacement = ads->value("rewardedPlacement", config.rewardedPlacement);
    }
    if (const auto follow = json.find("followUs"); follow != json.end()) {
      config.followUsEnglish = follow->value("english", config.followUsEnglish);
      config.followUsRussian = follow->value("russian", config.followUsRussian);
    }
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(file.string() + ": " + e.what());
  }
  if (!sevenDigits(config.adsGameId)) throw std::runtime_error(file.string() + ": advertising.gameId must be seven digits");
  for (const std::string* url : {&config.followUsEnglish, &config.followUsRussian})
    if (!webAddress(*url)) throw std::runtime_error(file.string() + ": follow-us addresses must be http or https");
  return config;
}

std::filesystem::path MenuConfig::gameFile() { return std::filesystem::path(RB_SOURCE_DATA_DIR) / "config" / "menu.json"; }

const MenuConfig& MenuConfig::game() {
  // The static is filled on the first call, so later edits to the file go unseen until the next
  // run.
  static const MenuConfig config = [] {
    try {
      return load(gameFile());
    } catch (const std::exception& e) {
      std::cerr << "menu config: " << e.what() << "; using defaults\n";
      // One fault drops the whole file: a bad address also discards a valid game id.
      return MenuConfig{};
    }
  }();
  return config;
}

}  // namespace rb
