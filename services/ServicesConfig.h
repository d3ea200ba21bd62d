#pragma once
// Identifiers and addresses of the outside services, read from the "services" section of the
// game's configuration (data/config/game.json): the time-query server, the analytics file name,
// the per-level time leaderboards, the rewarded video, the follow-us pages and the reminders. Values missing from the file keep the defaults below.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace rb {

struct TimeQueryServer {
  std::string host = "pool.ntp.org";
  int port = 123;
  int receiveTimeoutMs = 1000;  // how long a query waits for the reply
};

struct ServicesConfig {
  TimeQueryServer timeQuery;
  std::string analyticsFile = "analytics.jsonl";  // inside the player's data folder
  std::vector<std::string> levelTimeLeaderboards;  // by level index 0..19
  std::string levelTimeLeaderboardDefault;
  std::vector<std::string> goalAchievements;  // by goal 0..39
  std::string experienceLeaderboard = "rb_lb_experience";
  // The cloud copy's saved-game name, and the account the local games service signs in as.
  std::string savedGameName = "ridgeball_progress";
  std::string playerName = "Player";

  // The achievement of a goal; "" outside the table.
  std::string goalAchievement(int goal) const;
  // The rewarded-video back end's seven-digit game identifier and its video length (seconds,
  // 1..60), the follow-us pages of the menu, the reminder file inside the player's data folder.
  std::string adsGameId = "1234567";
  double adsVideoSeconds = 5.0;
  std::string followUsEnglishUrl = "https://example.com/ridgeball-en";
  std::string followUsRussianUrl = "https://example.com/ridgeball-ru";
  std::string remindersFile = "reminders.json";

  // The leaderboard of a level's best time; an index outside the table gives the default entry.
  const std::string& levelLeaderboard(int levelIndex) const;

  // Throws std::runtime_error naming the file and the fault when it cannot be read or parsed.
  static ServicesConfig load(const std::filesystem::path& file);
  // The game's own file (loaded once; a missing or broken file gives the defaults and a
  // message on stderr, so the game still runs).
  static const ServicesConfig& game();
  static std::filesystem::path gameFile();
};

}  // namespace rb
