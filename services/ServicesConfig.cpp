/*
 * Turns the "services" section of a JSON file into a ServicesConfig and looks up leaderboard and
 * achievement ids in it. load() starts from the defaults, overwrites what the file gives, then
 * checks ranges and file names, and throws on the first fault. game() wraps load() for the running
 * game: it loads once, turns a failure into a message and the defaults, and returns the same
 * object from then on.
 */
#include "services/ServicesConfig.h"

#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/core/DataNames.h"
#include "platform/core/DataRoot.h"

namespace rb {

// Returns a reference into this object, so it must not outlive the config. With a table of 20
// entries, index 19 gives the last one, while 20 and -1 give the default.
const std::string& ServicesConfig::levelLeaderboard(int levelIndex) const {
  if (levelIndex >= 0 && static_cast<std::size_t>(levelIndex) < levelTimeLeaderboards.size())
    return levelTimeLeaderboards[static_cast<std::size_t>(levelIndex)];
  return levelTimeLeaderboardDefault;
}

// Returned by value because the empty result for a goal outside the table has no member to refer
// to.
std::string ServicesConfig::goalAchievement(int goal) const {
  if (goal >= 0 && static_cast<std::size_t>(goal) < goalAchievements.size())
    return goalAchievements[static_cast<std::size_t>(goal)];
  return {};
}

ServicesConfig ServicesConfig::load(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  nlohmann::json json;
  try {
    json = nlohmann::json::parse(in);
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(file.string() + ": " + e.what());
  }
  ServicesConfig config;
  // In this block value() gives its second argument for a missing key but throws for a value of
  // the wrong type, which the catch below reports with the file's name.
  try {
    const auto services = json.find("services");
    // Without the section the defaults are returned as they are, before the checks below.
    if (services == json.end()) return config;
    if (const auto it = services->find("timeQuery"); it != services->end()) {
      config.timeQuery.host = it->value("host", config.timeQuery.host);
      config.timeQuery.port = it->value("port", config.timeQuery.port);
      config.timeQuery.receiveTimeoutMs = it->value("receiveTimeoutMs", config.timeQuery.receiveTimeoutMs);
    }
    if (const auto it = services->find("analytics"); it != services->end())
      config.analyticsFile = it->value("file", config.analyticsFile);
    if (const auto it = services->find("leaderboards"); it != services->end()) {
      // Unlike most keys here, a missing one empties the table instead of keeping an earlier
      // value.
      config.levelTimeLeaderboards = it->value("levelTime", std::vector<std::string>{});
      config.levelTimeLeaderboardDefault = it->value("levelTimeDefault", std::string{});
      config.experienceLeaderboard = it->value("experience", config.experienceLeaderboard);
    }
    if (const auto it = services->find("gamesService"); it != services->end()) {
      config.savedGameName = it->value("savedGame", config.savedGameName);
      config.playerName = it->value("player", config.playerName);
    }
    if (const auto it = services->find("achievements"); it != services->end())
      config.goalAchievements = it->value("goals", std::vector<std::string>{});
    // The explicit type check throws std::runtime_error, which the JSON catch below lets through,
    // so its clearer message survives. The seven digits themselves are not checked here;
    // LocalRewardedAds holds that rule.
    if (const auto it = services->find("ads"); it != services->end()) {
      // An id written as a number would lose its leading zeros: it must be a text.
      if (const auto id = it->find("gameId"); id != it->end() && !id->is_string())
        throw std::runtime_error(file.string() + ": ads.gameId must be a text of seven digits, in quotes");
      config.adsGameId = it->value("gameId", config.adsGameId);
      config.adsVideoSeconds = it->value("videoSeconds", config.adsVideoSeconds);
    }
    if (const auto it = services->find("followUs"); it != services->end()) {
      config.followUsEnglishUrl = it->value("english", config.followUsEnglishUrl);
      config.followUsRussianUrl = it->value("russian", config.followUsRussianUrl);
    }
    if (const auto it = services->find("reminders"); it != services->end())
      config.remindersFile = it->value("file", config.remindersFile);
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(file.string() + ": " + e.what());
  }
  // The checks run on the merged values after parsing, so port 65535 passes and 65536 stops the
  // load.
  if (config.timeQuery.port <= 0 || config.timeQuery.port > 65535)
    throw std::runtime_error(file.string() + ": timeQuery.port must be 1..65535");
  if (config.timeQuery.receiveTimeoutMs <= 0)
    throw std::runtime_error(file.string() + ": timeQuery.receiveTimeoutMs must be positive");
  if (!(config.adsVideoSeconds >= 1.0 && config.adsVideoSeconds <= 60.0))
    throw std::runtime_error(file.string() + ": ads.videoSeconds must be 1..60");
  // Both live in the player's data folder: a folder part or ".." would write outside it.
  if (!isPlainFileName(config.remindersFile))
    throw std::runtime_error(file.string() + ": reminders.file must be a plain file name");
  if (!isPlainFileName(config.analyticsFile))
    throw std::runtime_error(file.string() + ": analytics.file must be a plain file name, got \"" +
                             config.analyticsFile + "\"");
  return config;
}

std::filesystem::path ServicesConfig::gameFile() {
  return dataFile("config/game.json");
}

const ServicesConfig& ServicesConfig::game() {
  // The catch sits inside the initializer: an exception leaving it would keep the static
  // uninitialized and the load would be tried again at the next call. One bad value drops the
  // whole file's settings, not just its own.
  static const ServicesConfig config = [] {
    try {
      return load(gameFile());
    } catch (const std::exception& e) {
      std::cerr << "services config: " << e.what() << "; using defaults\n";
      return ServicesConfig{};
    }
  }();
  return config;
}

}  // namespace rb
