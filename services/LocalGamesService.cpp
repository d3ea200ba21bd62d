/*
 * Answers the game's requests for scores, achievements and saved games from a local database.
 * signIn() has to succeed first: it sets signedIn_, and without that flag reports and saved games
 * are refused before the database is asked. The leaderboard and achievement queries do not look at
 * the flag. Completions run before the call returns, so a caller must be ready for its callback to
 * run inside the call.
 */
#include "services/LocalGamesService.h"

#include <chrono>
#include <utility>

#include "platform/core/Log.h"

namespace rb {
namespace {

constexpr std::string_view kNeverWritten = "(null)";

std::int64_t systemNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

ScoreLine lineOf(const LeaderboardEntry& entry) { return {entry.rank, entry.playerName, entry.score}; }

}  // namespace

// The database's warning callback holds `log` by reference, so the log must outlive this object.
// An empty `now` falls back to the system clock; a test can pass its own.
LocalGamesService::LocalGamesService(const std::filesystem::path& file, Log& log,
                                     std::set<std::string, std::less<>> timeBoards, std::string player, Clock now)
    : log_(log),
      db_(file, [&log](std::string_view line) { log.warning(line); }),
      timeBoards_(std::move(timeBoards)),
      player_(std::move(player)),
      now_(now ? std::move(now) : Clock(systemNow)) {}

void LocalGamesService::signIn(Completion done) {
  // A repeated sign-in replaces the flag, so a failed retry signs the player out.
  signedIn_ = db_.isOpen() && db_.addPlayer(player_, player_, now());
  if (!signedIn_) log_.warning("games service: sign-in failed, database " + db_.file().string() + " not usable");
  if (done) done(signedIn_);
}

ScoreOrder LocalGamesService::orderOf(std::string_view board) const {
  // A board not listed in timeBoards_, even an unknown one, ranks higher scores first. Posting and
  // reading both take the order from here, so they agree.
  return timeBoards_.contains(board) ? ScoreOrder::LowerIsBetter : ScoreOrder::HigherIsBetter;
}

void LocalGamesService::reportScore(std::string_view leaderboardId, std::int64_t score, Completion done) {
  const bool taken = signedIn_ && db_.postScore(leaderboardId, orderOf(leaderboardId), player_, score, now());
  if (done) done(taken);
}

void LocalGamesService::reportAchievement(std::string_view achievementId, Completion done) {
  const bool taken = signedIn_ && db_.unlockAchievement(player_, achievementId, now());
  if (done) done(taken);
}

void LocalGamesService::showLeaderboard(std::string_view leaderboardId) {
  if (screens_ != nullptr) screens_->showLeaderboardScreen(leaderboardId);
}

void LocalGamesService::showAchievements() {
  if (screens_ != nullptr) screens_->showAchievementScreen();
}

LeaderboardPage LocalGamesService::leaderboardPage(std::string_view leaderboardId, int limit) const {
  LeaderboardPage page;
  const ScoreOrder order = orderOf(leaderboardId);
  for (const auto& entry : db_.topScores(leaderboardId, order, limit)) page.top.push_back(lineOf(entry));
  if (const auto mine = db_.playerScore(leaderboardId, order, player_)) page.mine = lineOf(*mine);
  return page;
}

std::vector<AchievementLine> LocalGamesService::unlockedAchievements() const {
  std::vector<AchievementLine> lines;
  for (const auto& a : db_.achievements(player_)) lines.push_back({a.id, a.unlockedAt});
  return lines;
}

void LocalGamesService::openSavedGame(std::string_view name, OpenCompletion done) {
  if (!signedIn_) {
    if (done) done(false, {});
    return;
  }
  const SavedGameRead read = db_.readSavedGame(player_, name);
  // The description points into the local `read`, so a callback must copy it to keep it. A failed
  // read also passes "(null)"; test `opened` first.
  if (done) done(read.ok, read.game ? std::string_view(read.game->description) : kNeverWritten);
}

void LocalGamesService::writeSavedGame(std::string_view name, std::string_view data, std::string_view description,
                                       Completion done) {
  const SavedGame game{std::string(data), std::string(description), 0, now()};
  const bool written = signedIn_ && db_.writeSavedGame(player_, name, game);
  if (done) done(written);
}

void LocalGamesService::readSavedGame(std::string_view name, ReadCompletion done) {
  const SavedGameRead read = signedIn_ ? db_.readSavedGame(player_, name) : SavedGameRead{};
  // A game never written counts as a failed read here, although openSavedGame() can report it as
  // opened.
  const bool ok = read.ok && read.game.has_value();
  if (done) done(ok, ok ? std::string_view(read.game->data) : std::string_view{});
}

}  // namespace rb
