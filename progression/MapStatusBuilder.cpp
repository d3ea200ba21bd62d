/*
 * Turns the saved progress into the look of the world map, once per builder. It reads the pending
 * update first, then shows the arrows of the unlocked stages and walks the unlocked levels in
 * ascending order, setting each one's line, medal, captions and buttons. The same walk picks the
 * levels for the stage tasks and reports best times to the games service. The order matters,
 * because the first level that fits a task is kept.
 */
#include "progression/MapStatusBuilder.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiText.h"
#include "progression/MapProgress.h"
#include "progression/MapsManager.h"
#include "progression/StageTasksManager.h"
#include "progression/StageVisibilityDetail.h"
#include "progression/WorldMapParts.h"
#include "race/flow/GameScores.h"
#include "race/flow/RaceNumbers.h"
#include "race/flow/RaceText.h"
#include "services/GamesService.h"
#include "services/ServicesConfig.h"
#include "store/Records.h"

namespace rb {

namespace {

std::string levelData(int level, LevelKey entry) { return Records::getText(entry.of(level)); }

void play(Animator* anim, std::string_view state) {
  if (anim == nullptr) return;
  anim->setEnabled(true);
  anim->play(state);
}

void caption(UiText* text, std::string_view id) {
  if (text != nullptr) setTextId(*text, id);
}

}  // namespace

void MapStatusBuilder::ensureBuilt() {
  if (built_) return;
  // Set before the work starts, so a call that arrives during the build returns instead of
  // building again.
  built_ = true;
  // The race modes hold for exactly one race: every menu start clears them.
  Records::setFlag(key::settings::enemyRaceOn, false);
  Records::setFlag(key::settings::specialMissionOn, false);
  build();
  owner_.setEnabled(false);
}

void MapStatusBuilder::build() {
  StageVisibilityDetail* vis = StageVisibilityDetail::Instance();
  const int stages = Records::getInt(key::flags::stagesUnlocked);
  const int unlocked = Records::getInt(key::flags::levelsUnlocked);
  progress_.readPendingUpdate();

  for (int i = 0; i < std::min(stages, StageVisibilityDetail::kArrows); ++i)
    if (vis != nullptr) vis->setShowArrow(i);

  // The record holds the number of the highest open level, not a count, so the loop includes it: 4
  // builds levels 0 to 4. The limit keeps the index inside the per-level arrays.
  const int last = std::min(unlocked, WorldMapParts::kLevels - 1);
  for (int i = 0; i <= last; ++i) {
    if (vis != nullptr) {
      vis->setShowMap(i);
      vis->setShowParticle(i);
    }
    // Line i - 1 leads to level i, so level 0 has none.
    if (i >= 1) parts_.lineGo(i - 1);
    buildLevel(i);
  }
  // The path beyond the last level points at the next stage until that stage is open.
  if (last >= 0 && !StageTasksManager::checkStageTasks(stages)) parts_.lineGo(last);
}

void MapStatusBuilder::buildLevel(int i) {
  StageVisibilityDetail* vis = StageVisibilityDetail::Instance();
  const auto k = static_cast<std::size_t>(i);
  const int medal = Records::getInt(PlainKey{record::kMedals, key::levelEntry(i)});
  // Must run before the return below, since a level with no medal can still become a task level.
  chooseTaskLevels(i, medal);
  if (medal == 3) return;  // no medal yet: the level shows as new
  caption(parts_.but_play_text[k], "improve_time");
  // Medal 0 is gold and 3 is none, so lower is better. Only gold switches on the enemy race button
  // here; the mission button needs just some medal.
  if (medal != 0) {
    if (Animator* panel = parts_.map_detail_time[k]) panel->setTrigger("yellow");
  } else {
    if (Animator* panel = parts_.map_detail_time[k]) panel->setTrigger("green");
    if (UiButton* enemy = parts_.but_enemy[k]) enemy->interactable = true;
  }
  if (UiButton* spec = parts_.but_spec[k]) spec->interactable = true;
  if (vis != nullptr) vis->setShowMedal(i);
  parts_.showMedal(i, medal);

  if (levelData(i, key::level::artifact) == "2") {
    play(parts_.map_detail_artifact[k], "done");
    if (vis != nullptr) vis->setShowArtifact(i);
    caption(parts_.map_detail_artifact_text[k], "collected");
  }
  // A won enemy race is stored as "3", while a collected artifact and a finished mission are
  // stored as "2".
  if (levelData(i, key::level::enemyRace) == "3") {
    play(parts_.map_detail_enemy[k], "done");
    if (vis != nullptr) vis->setShowEnemy(i);
    caption(parts_.map_detail_enemy_text[k], "Done");
  }
  if (levelData(i, key::level::specialMission) == "2") {
    play(parts_.map_detail_spec[k], "done");
    if (vis != nullptr) vis->setShowSpec(i);
    caption(parts_.map_detail_spec_text[k], "Done");
  }
  progress_.lvl_time = static_cast<float>(parseNumber(levelData(i, key::level::bestTime)));
  if (UiText* text = parts_.map_detail_time_text[k]) text->text = MapsManager::getStringTime(parseNumber(levelData(i, key::level::bestTime)));
  reportTimeScores(i);
}

// The first level still without gold, enemy win or mission is what the stage tasks point at;
// the pending update counts as not yet played.
void MapStatusBuilder::chooseTaskLevels(int i, int medal) {
  MapProgress& p = progress_;
  const bool pending = i == p.level_update;
  // With "0500000" pending, level 5 has '0' at character 2, which stands for a gold still to be
  // shown. Such a level is passed over for the gold task.
  const bool pendingGold = pending && p.updateChar(2) == '0';
  if (medal != 0 && !p.isNotGoldFirst && !pendingGold) {
    p.isNotGoldFirst = true;
    p.task1_level = i;
  }
  if (medal == 3) {
    // No medal is recorded yet, but the pending gold already qualifies the level for the enemy
    // race task. Level 0 is left out of both the enemy and the mission task.
    if (i != 0 && !p.isNotEnmFirst && pendingGold) {
      p.isNotEnmFirst = true;
      p.task2Enm_level = i;
    }
    return;
  }
  if (levelData(i, key::level::enemyRace) != "3" && i != 0 && !p.isNotEnmFirst) {
    // Without a pending update the level needs a recorded gold. With one, the gold may also come
    // from the update, and a '2' at character 4 rules the level out: "0500000" qualifies level 5,
    // "0500200" does not.
    const bool qualifies = !pending ? medal == 0 : p.updateChar(4) != '2' && (medal == 0 || p.updateChar(2) == '0');
    if (qualifies) {
      p.isNotEnmFirst = true;
      p.task2Enm_level = i;
    }
  }
  // A level without a mission has none to point at.
  if (!parts_.missionOffered[static_cast<std::size_t>(i)]) return;
  // Gold is not needed here, but a level without a medal has already returned above. A '1' at
  // character 6 of the pending update rules the level out.
  if (levelData(i, key::level::specialMission) != "2" && i != 0 && !p.isNotSpecFirst && !(pending && p.updateChar(6) == '1')) {
    p.isNotSpecFirst = true;
    p.task2Spec_level = i;
  }
}

// Sends a level's best time until the service has accepted one. The flag is set only in the
// answer, so a refused score keeps "0" and is tried again at a later map build.
void MapStatusBuilder::reportTimeScores(int level) {
  GamesService* games = owner_.engine().services().find<GamesService>();
  const std::string entry = key::levelEntry(level);
  if (games == nullptr || !games->isSignedIn()) return;
  if (Records::getText(PlainKey{record::kLeaderboardFlags, entry}) != "0") return;
  const long long score = GameScores::leaderboardScore(levelData(level, key::level::bestTime));
  // The answer may come after the menu is gone: the records are process-wide.
  games->reportScore(ServicesConfig::game().levelLeaderboard(level), score, [entry](bool accepted) {
    if (accepted) Records::setFlag(PlainKey{record::kLeaderboardFlags, entry}, true);
  });
}

}  // namespace rb
