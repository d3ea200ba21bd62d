/*
 * Shows the games service's leaderboards and achievements as menu pages. The component hands
 * itself to GamesService as its screens in awake(), and the service or the bound buttons then call
 * the show methods. These choose a board or list page, let openScreen() switch the menu page, and
 * fill the text rows; the next and previous methods only change the index and fill again. open_,
 * returnPage_ and mapHidden_ record what was replaced, so that closeScreens() can restore it.
 */
#include "menu/GamesServiceScreens.h"

#include "audio/AudioManager.h"
#include "localization/LocalizationSupport.h"
#include "pages/CanvSwitch.h"
#include "pages/MenuHost.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/ui/UiText.h"
#include "progression/MapsManager.h"
#include "services/GamesScreenText.h"
#include "services/ServicesConfig.h"

namespace rb {
namespace {

void setText(UiText* text, std::string value) {
  if (text != nullptr) text->text = std::move(value);
}

// One board for the experience plus one for each level.
constexpr int kBoards = GamesScreenText::kLevels + 1;

}  // namespace

GamesServiceScreens::GamesServiceScreens() {
  bind("nextBoard", [this] { nextBoard(); });
  bind("previousBoard", [this] { previousBoard(); });
  bind("showAchievementScreen", [this] { showAchievementScreen(); });
  bind("nextAchievements", [this] { nextAchievements(); });
  bind("previousAchievements", [this] { previousAchievements(); });
  bind("closeScreens", [this] { closeScreens(); });
}

void GamesServiceScreens::awake() {
  registerInstance(*this);
  if (auto* games = engine().services().find<GamesService>()) games->setScreens(this);
}

void GamesServiceScreens::onDestroy() {
  // The service gets its pointer cleared here, so it does not keep calling screens that went with
  // the menu scene.
  if (auto* games = engine().services().find<GamesService>()) games->setScreens(nullptr);
}

void GamesServiceScreens::showLeaderboardScreen(std::string_view leaderboardId) {
  board_ = GamesScreenText::boardIndex(leaderboardId);
  openScreen(kLeaderboardPage);
  fillLeaderboard();
}

void GamesServiceScreens::showAchievementScreen() {
  achievementPage_ = 0;
  openScreen(kAchievementPage);
  fillAchievements();
}

void GamesServiceScreens::nextBoard() {
  board_ = (board_ + 1) % kBoards;
  fillLeaderboard();
}

void GamesServiceScreens::previousBoard() {
  // Adding kBoards - 1 steps back without going negative: from board 0 it gives kBoards - 1, the
  // last board.
  board_ = (board_ + kBoards - 1) % kBoards;
  fillLeaderboard();
}

int GamesServiceScreens::achievementPages() const {
  const int count = static_cast<int>(ServicesConfig::game().goalAchievements.size());
  // Rounds up, so 20 achievements make 2 pages and 23 make 3. An empty list still counts as one
  // page, which keeps the page buttons from taking a remainder by zero.
  return count == 0 ? 1 : (count + kAchievementRows - 1) / kAchievementRows;
}

void GamesServiceScreens::nextAchievements() {
  achievementPage_ = (achievementPage_ + 1) % achievementPages();
  fillAchievements();
}

void GamesServiceScreens::previousAchievements() {
  achievementPage_ = (achievementPage_ + achievementPages() - 1) % achievementPages();
  fillAchievements();
}

// The first screen remembers where Back goes; the other one opening over it takes its place.
void GamesServiceScreens::openScreen(int page) {
  // A screen that is already open keeps its return page; the caller just fills it again with the
  // new board or first page.
  if (open_ == page) return;
  if (open_ != CanvSwitch::kNoPage) {
    switchPage(open_, page);
  } else {
    // The details page has to be looked up before the switch, while it is still shown. The result
    // is kNoPage when the screen was opened from elsewhere.
    returnPage_ = detailsPageShown();
    switchPage(returnPage_, page);
    MapsManager* map = MapsManager::Instance();
    const auto* pages = scene().findComponent<CanvSwitch>();
    // The map is hidden only if no details page was up and the map page was showing. Remembering
    // this keeps Back from bringing up a map that was not there before.
    mapHidden_ = returnPage_ == CanvSwitch::kNoPage && map != nullptr && pages != nullptr &&
                 pages->pageShown(MenuHost::kMapPage);
    if (mapHidden_) map->hideWorldMap();
  }
  open_ = page;
}

void GamesServiceScreens::closeScreens() {
  if (open_ == CanvSwitch::kNoPage) return;
  if (MenuHost* menu = MenuHost::of(scene())) {
    menu->setupEvent(false);
    menu->setupEventDelay();
  }
  if (AudioManager* audio = AudioManager::Instance()) audio->playCancel();
  // open_ and returnPage_ are still needed for this switch, so they are reset only at the end.
  switchPage(open_, returnPage_);
  if (mapHidden_) {
    if (MapsManager* map = MapsManager::Instance()) map->showWorldMap();
  }
  open_ = returnPage_ = CanvSwitch::kNoPage;
  mapHidden_ = false;
}

void GamesServiceScreens::switchPage(int from, int to) {
  if (auto* pages = scene().findComponent<CanvSwitch>()) pages->switch_page_go_fast(from, to);
}

int GamesServiceScreens::detailsPageShown() const {
  const auto* pages = scene().findComponent<CanvSwitch>();
  if (pages == nullptr) return CanvSwitch::kNoPage;
  // The details pages have consecutive numbers from kFirstLevelPage, one per level, and the first
  // one shown is taken.
  for (int level = 0; level < GamesScreenText::kLevels; ++level)
    if (pages->pageShown(MenuHost::kFirstLevelPage + level)) return MenuHost::kFirstLevelPage + level;
  return CanvSwitch::kNoPage;
}

void GamesServiceScreens::fillLeaderboard() {
  const BoardText text = GamesScreenText::board(engine().services().find<GamesService>(), board_, kRows);
  setText(board_name, text.title);
  // Rows past the end of the board's text are emptied, so lines of a longer board shown before do
  // not remain.
  for (std::size_t i = 0; i < score_rows.size(); ++i) setText(score_rows[i], i < text.rows.size() ? text.rows[i] : "");
  setText(player_row, text.mine);
}

void GamesServiceScreens::fillAchievements() {
  const GamesService* games = engine().services().find<GamesService>();
  const auto lines = GamesScreenText::achievementLines(games);
  setText(achievement_count, GamesScreenText::achievementCount(games));
  setText(achievement_page, LocalizationSupport::text("gs_page") + " " + std::to_string(achievementPage_ + 1) + " / " +
                                std::to_string(achievementPages()));
  const std::size_t first = static_cast<std::size_t>(achievementPage_ * kAchievementRows);
  for (std::size_t i = 0; i < achievement_rows.size(); ++i)
    setText(achievement_rows[i], first + i < lines.size() ? lines[first + i] : "");
}

}  // namespace rb
