/*
 * Fills the panel's texts from the games service each time it is asked for, then shows the panel.
 * The component registers as the service's screens in awake and withdraws in onDestroy, so the
 * service is not left pointing at a destroyed component. Whether it is open is read from the panel
 * itself, not from a separate flag.
 */
#include "race/flow/RaceLeaderboard.h"

#include "audio/AudioManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UiText.h"
#include "services/GamesScreenText.h"

namespace rb {

RaceLeaderboard::RaceLeaderboard() { bind("closeLeaderboard", [this] { closeLeaderboard(); }); }

void RaceLeaderboard::awake() {
  registerInstance(*this);
  if (auto* games = engine().services().find<GamesService>()) games->setScreens(this);
}

void RaceLeaderboard::onDestroy() {
  if (auto* games = engine().services().find<GamesService>()) games->setScreens(nullptr);
}

void RaceLeaderboard::showLeaderboardScreen(std::string_view leaderboardId) {
  const int board = GamesScreenText::boardIndex(leaderboardId);
  const BoardText text = GamesScreenText::board(engine().services().find<GamesService>(), board, kRows);
  if (board_name != nullptr) board_name->text = text.title;
  // Rows beyond the returned entries are blanked: with 4 entries, the fifth row onwards loses any
  // earlier text.
  for (std::size_t i = 0; i < score_rows.size(); ++i)
    if (score_rows[i] != nullptr) score_rows[i]->text = i < text.rows.size() ? text.rows[i] : "";
  if (player_row != nullptr) player_row->text = text.mine;
  if (AudioManager* audio = AudioManager::Instance()) audio->playSelect();
  if (panel != nullptr) panel->setActive(true);
}

void RaceLeaderboard::closeLeaderboard() {
  // Makes a repeated close silent and guarantees a non-null panel below.
  if (!open()) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->playCancel();
  panel->setActive(false);
}

bool RaceLeaderboard::open() const { return panel != nullptr && panel->activeSelf(); }

}  // namespace rb
