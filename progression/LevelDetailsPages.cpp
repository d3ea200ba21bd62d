/*
 * Opens and closes the details page of a level and starts its races. Selecting a level builds the
 * map status if needed, hides the world map, shows the page and then fills in the course note and
 * the leaderboard button; closing reverses the page change. Each race start asks
 * CourseAvailability again, so a level with a course problem is refused even if its button is
 * pressed.
 */
#include "progression/LevelDetailsPages.h"

#include "audio/AudioManager.h"
#include "pages/CanvSwitch.h"
#include "pages/MenuHost.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiText.h"
#include "progression/MapActions.h"
#include "progression/MapStatusBuilder.h"
#include "progression/WorldMapParts.h"
#include "progression/WorldMapStages.h"
#include "race/shared/CourseAvailability.h"
#include "services/GamesService.h"
#include "services/ServicesConfig.h"
#include "store/Records.h"

namespace rb {

void LevelDetailsPages::open(int level) {
  if (!WorldMapParts::validLevel(level)) return;
  // Level pages follow one another from kFirstLevelPage, so with a first page of 10 level 7 is
  // page 17. kNoPage means that no page is left behind here.
  actions_.switchPage(CanvSwitch::kNoPage, MenuHost::kFirstLevelPage + level);
  actions_.cameraPose("lvl" + MenuHost::getDoubleInt(level));
}

void LevelDetailsPages::hide(int level) {
  if (!WorldMapParts::validLevel(level)) return;
  actions_.switchPage(MenuHost::kFirstLevelPage + level, CanvSwitch::kNoPage);
}

void LevelDetailsPages::select(int level) {
  // Comes before the page is shown, so that its medals, captions and buttons are already set;
  // after the first call it returns at once.
  status_.ensureBuilt();
  if (!WorldMapParts::validLevel(level)) return;
  actions_.blockInput();
  actions_.releaseInput();
  if (AudioManager* a = AudioManager::Instance()) a->playSelect();
  stages_.hideWorldMap();
  open(level);
  showAvailability(level);
  // Asked at every selection, so a sign-in or sign-out since the last visit shows on the button.
  if (UiButton* leaders = WorldMapParts::at(parts_.but_leaders, level)) leaders->interactable = actions_.signedIn();
}

void LevelDetailsPages::close(int level) {
  if (!WorldMapParts::validLevel(level)) return;
  actions_.blockInput();
  actions_.releaseInput();
  if (AudioManager* a = AudioManager::Instance()) a->playCancel();
  hide(level);
  stages_.showWorldMap();
}

void LevelDetailsPages::load(int level) {
  if (!WorldMapParts::validLevel(level) || !raceable(level)) return;
  // The page is hidden only after the check has passed, so a refused level leaves the player on
  // its page with the note.
  hide(level);
  if (MenuHost* menu = MenuHost::of(actions_.owner().scene())) menu->load(level);
}

// The race modes hold for one race: the map clears them at every menu start.
void LevelDetailsPages::loadEnemyRace(int level) {
  // load makes the same check, but the flag would be written by then: a refused level would leave
  // the enemy race switched on for the next ordinary race.
  if (!WorldMapParts::validLevel(level) || !raceable(level)) return;
  Records::setFlag(key::settings::enemyRaceOn, true);
  load(level);
}

void LevelDetailsPages::loadMission(int level) {
  // Checked before the flag is written, for the same reason as in loadEnemyRace.
  if (!WorldMapParts::validLevel(level) || !raceable(level)) return;
  Records::setFlag(key::settings::specialMissionOn, true);
  load(level);
}

void LevelDetailsPages::showLeaderboard(int level) {
  if (GamesService* games = actions_.owner().engine().services().find<GamesService>())
    games->showLeaderboard(ServicesConfig::game().levelLeaderboard(level));
}

std::string LevelDetailsPages::courseProblem(int level) const {
  auto* courses = actions_.owner().engine().services().find<CourseAvailability>();
  // Without the service the answer is an empty text, which counts as raceable.
  return courses != nullptr ? courses->courseProblem("level_" + MenuHost::getDoubleInt(level)) : std::string{};
}

// The note covers the race buttons, so none of them takes a touch.
void LevelDetailsPages::showAvailability(int level) {
  const std::string problem = courseProblem(level);
  if (GameObject* note = WorldMapParts::at(parts_.unavailable, level)) note->setActive(!problem.empty());
  if (UiText* why = WorldMapParts::at(parts_.unavailable_text, level)) why->text = problem;
}

// Logs the reason for each refusal, so call it only when a race is about to start;
// showAvailability uses courseProblem and logs nothing.
bool LevelDetailsPages::raceable(int level) const {
  const std::string problem = courseProblem(level);
  if (problem.empty()) return true;
  actions_.owner().log().warning("world map: level " + std::to_string(level) + " cannot be raced: " + problem);
  return false;
}

}  // namespace rb
