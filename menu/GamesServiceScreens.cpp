#include "menu/GamesServiceScreens.h"

#include <cstdio>
#include <ctime>

#include "localization/LocalizationSupport.h"
#include "localization/TextIds.h"
#include "platform/core/Engine.h"
#include "platform/ui/UiText.h"
#include "services/ServicesConfig.h"

namespace rb {
namespace {

constexpr int kLevels = 20;

std::string dateText(std::int64_t seconds) {
  const std::time_t at = static_cast<std::time_t>(seconds);
  std::tm local{};
  localtime_r(&at, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
  return text;
}

void setText(UiText* text, std::string value) {
  if (text != nullptr) text->text = std::move(value);
}

}  // namespace

GamesServiceScreens::GamesServiceScreens() {
  bind("nextBoard", [this] { nextBoard(); });
  bind("previousBoard", [this] { previousBoard(); });
  bind("showAchievementScreen", [this] { showAchievementScreen(); });
  bind("closeScreens", [this] { closeScreens(); });
}

void GamesServiceScreens::awake() {
  registerInstance(*this);
  if (auto* games = engine().services().find<GamesService>()) games->setScreens(this);
}

void GamesServiceScreens::onDestroy() {
  if (auto* games = engine().services().find<GamesService>()) games->setScreens(nullptr);
}

std::vector<std::string> GamesServiceScreens::boards() {
  const ServicesConfig& config = ServicesConfig::game();
  std::vector<std::string> ids{config.experienceLeaderboard};
  for (int level = 0; level < kLevels; ++level) ids.push_back(config.levelLeaderboard(level));
  return ids;
}

std::string GamesServiceScreens::scoreText(int boardIndex, std::int64_t score) {
  if (boardIndex == 0) return std::to_string(score);
  const auto hundredths = score / 10;
  char text[32];
  std::snprintf(text, sizeof text, "%lld:%02lld.%02lld", static_cast<long long>(hundredths / 6000),
                static_cast<long long>(hundredths / 100 % 60), static_cast<long long>(hundredths % 100));
  return text;
}

void GamesServiceScreens::showLeaderboardScreen(std::string_view leaderboardId) {
  const auto ids = boards();
  board_ = 0;
  for (std::size_t i = 0; i < ids.size(); ++i)
    if (!leaderboardId.empty() && ids[i] == leaderboardId) board_ = static_cast<int>(i);
  if (achievement_panel != nullptr) achievement_panel->setActive(false);
  if (leaderboard_panel != nullptr) leaderboard_panel->setActive(true);
  fillLeaderboard();
}

void GamesServiceScreens::nextBoard() {
  board_ = (board_ + 1) % (kLevels + 1);
  fillLeaderboard();
}

void GamesServiceScreens::previousBoard() {
  board_ = (board_ + kLevels) % (kLevels + 1);
  fillLeaderboard();
}

void GamesServiceScreens::showAchievementScreen() {
  if (leaderboard_panel != nullptr) leaderboard_panel->setActive(false);
  if (achievement_panel != nullptr) achievement_panel->setActive(true);
  fillAchievements();
}

void GamesServiceScreens::closeScreens() {
  for (GameObject* panel : {leaderboard_panel, achievement_panel})
    if (panel != nullptr) panel->setActive(false);
}

std::string GamesServiceScreens::boardTitle() const {
  if (board_ == 0) return LocalizationSupport::text("gs_board_exp");
  char level[8];
  std::snprintf(level, sizeof level, "%02d", board_ - 1);
  return LocalizationSupport::text("gs_board_level") + " " + level;
}

void GamesServiceScreens::fillLeaderboard() {
  const GamesService* games = engine().services().find<GamesService>();
  const LeaderboardPage page =
      games != nullptr ? games->leaderboardPage(boards()[static_cast<std::size_t>(board_)], kRows) : LeaderboardPage{};
  setText(board_name, boardTitle());
  for (std::size_t i = 0; i < score_rows.size(); ++i) {
    std::string line;
    if (i < page.top.size())
      line = std::to_string(page.top[i].rank) + ".  " + page.top[i].player + "   " + scoreText(board_, page.top[i].score);
    else if (i == 0)
      line = LocalizationSupport::text("gs_no_scores");
    setText(score_rows[i], std::move(line));
  }
  setText(player_row, page.mine ? LocalizationSupport::text("gs_your_rank") + " " + std::to_string(page.mine->rank) +
                                      "   " + scoreText(board_, page.mine->score)
                                : LocalizationSupport::text("gs_no_rank"));
}

void GamesServiceScreens::fillAchievements() {
  const GamesService* games = engine().services().find<GamesService>();
  const auto unlocked = games != nullptr ? games->unlockedAchievements() : std::vector<AchievementLine>{};
  const auto& ids = ServicesConfig::game().goalAchievements;
  setText(achievement_count, LocalizationSupport::text("gs_unlocked") + " " + std::to_string(unlocked.size()) + " / " +
                                 std::to_string(ids.size()));
  for (std::size_t i = 0; i < achievement_rows.size(); ++i) {
    std::string line;
    if (i < unlocked.size()) {
      std::string name = unlocked[i].id;
      for (std::size_t goal = 0; goal < ids.size(); ++goal)
        if (ids[goal] == unlocked[i].id) name = LocalizationSupport::text(goalTextId(static_cast<int>(goal)));
      line = dateText(unlocked[i].unlockedAt) + "   " + name;
    }
    setText(achievement_rows[i], std::move(line));
  }
}

}  // namespace rb
