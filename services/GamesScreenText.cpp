/*
 * Builds the text of the leaderboard and achievement pages from the service's data, the configured
 * identifiers and the localized strings. The board index ties it together: boards() fixes the
 * order, boardIndex() finds an identifier in it, and board() and scoreText() pick the title and
 * the score format by it. Nothing is cached, so a page asks the service anew, and a null service
 * reads like one with no data.
 */
#include "services/GamesScreenText.h"

#include <cstdio>
#include <ctime>

#include "localization/LocalizationSupport.h"
#include "localization/TextIds.h"
#include "services/GamesService.h"
#include "services/ServicesConfig.h"

namespace rb {
namespace {

std::string dateText(std::int64_t seconds) {
  const std::time_t at = static_cast<std::time_t>(seconds);
  std::tm local{};
  // The date is in the machine's local time zone; localtime_r fills our own struct, not a shared
  // static one.
  localtime_r(&at, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
  return text;
}

}  // namespace

std::vector<std::string> GamesScreenText::boards() {
  const ServicesConfig& config = ServicesConfig::game();
  std::vector<std::string> ids{config.experienceLeaderboard};
  for (int level = 0; level < kLevels; ++level) ids.push_back(config.levelLeaderboard(level));
  return ids;
}

int GamesScreenText::boardIndex(std::string_view leaderboardId) {
  if (leaderboardId.empty()) return 0;
  const auto ids = boards();
  for (std::size_t i = 0; i < ids.size(); ++i)
    if (ids[i] == leaderboardId) return static_cast<int>(i);
  return 0;
}

std::string GamesScreenText::scoreText(int boardIndex, std::int64_t score) {
  if (boardIndex == 0) return std::to_string(score);
  // The last millisecond digit is cut, not rounded: 85249 ms gives 8524 hundredths, so 8524 / 6000
  // = 1 minute, 85 % 60 = 25 seconds and 24 hundredths, "1:25.24".
  const auto hundredths = score / 10;
  char text[32];
  std::snprintf(text, sizeof text, "%lld:%02lld.%02lld", static_cast<long long>(hundredths / 6000),
                static_cast<long long>(hundredths / 100 % 60), static_cast<long long>(hundredths % 100));
  return text;
}

BoardText GamesScreenText::board(const GamesService* games, int boardIndex, int rows) {
  const auto ids = boards();
  // boardIndex must lie in 0 to kLevels, the range boardIndex() returns.
  const auto& id = ids[static_cast<std::size_t>(boardIndex)];
  const LeaderboardPage page = games != nullptr ? games->leaderboardPage(id, rows) : LeaderboardPage{};
  BoardText text;
  if (boardIndex == 0) {
    text.title = LocalizationSupport::text("gs_board_exp");
  } else {
    char level[8];
    // Index 0 is the experience board, so index 8 is level 7, shown as "07".
    std::snprintf(level, sizeof level, "%02d", boardIndex - 1);
    text.title = LocalizationSupport::text("gs_board_level") + " " + level;
  }
  // Short boards are padded to `rows` lines, and an empty one says so in its first line.
  for (int i = 0; i < rows; ++i) {
    const auto at = static_cast<std::size_t>(i);
    if (at < page.top.size())
      text.rows.push_back(std::to_string(page.top[at].rank) + ".  " + page.top[at].player + "   " +
                          scoreText(boardIndex, page.top[at].score));
    else
      text.rows.push_back(i == 0 ? LocalizationSupport::text("gs_no_scores") : "");
  }
  text.mine = page.mine ? LocalizationSupport::text("gs_your_rank") + " " + std::to_string(page.mine->rank) + "   " +
                              scoreText(boardIndex, page.mine->score)
                        : LocalizationSupport::text("gs_no_rank");
  return text;
}

std::vector<std::string> GamesScreenText::achievementLines(const GamesService* games) {
  const auto unlocked = games != nullptr ? games->unlockedAchievements() : std::vector<AchievementLine>{};
  const auto& ids = ServicesConfig::game().goalAchievements;
  std::vector<std::string> lines;
  // The goal's position selects both the identifier and the goal's text, so the configured order
  // must match the order goalTextId() expects.
  for (std::size_t goal = 0; goal < ids.size(); ++goal) {
    std::string when = LocalizationSupport::text("gs_locked");
    for (const AchievementLine& line : unlocked)
      if (line.id == ids[goal]) when = dateText(line.unlockedAt);
    lines.push_back(when + "   " + LocalizationSupport::text(goalTextId(static_cast<int>(goal))));
  }
  return lines;
}

std::string GamesScreenText::achievementCount(const GamesService* games) {
  const auto unlocked = games != nullptr ? games->unlockedAchievements() : std::vector<AchievementLine>{};
  const auto& ids = ServicesConfig::game().goalAchievements;
  // An unlocked achievement that is not among the configured goals adds nothing to the count.
  std::size_t count = 0;
  for (const AchievementLine& line : unlocked)
    for (const auto& id : ids)
      if (line.id == id) ++count;
  return LocalizationSupport::text("gs_unlocked") + " " + std::to_string(count) + " / " + std::to_string(ids.size());
}

}  // namespace rb
