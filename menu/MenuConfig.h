#pragma once
// The menu's service settings (data/config/menu.json): the advertising service's game
// identifier (seven digits) and rewarded placement, and the two follow-us addresses.
#include <filesystem>
#include <string>

namespace rb {

struct MenuConfig {
  std::string adsGameId = "3581647";
  std::string rewardedPlacement = "rewardedVideo";
  std::string followUsEnglish = "https://www.facebook.com/ridgeballgame";
  std::string followUsRussian = "https://vk.com/ridgeballgame";

  // Throws std::runtime_error naming the file and the fault (unreadable, not JSON, a game id
  // that is not seven digits, an address that is not http or https).
  static MenuConfig load(const std::filesystem::path& file);
  // The game's own file, loaded once; a broken file gives the defaults and a line on stderr.
  static const MenuConfig& game();
  static std::filesystem::path gameFile();
};

}  // namespace rb
