/*
 * Plays the pending post-race update as a chain of timed steps, each pairing a condition with an
 * action. Conditions read characters of the update or flags raised by an earlier step; showMedal
 * raises those flags, so it has to stay ahead of the buttons and the branches. start() opens the
 * level's page, blocks input and sets the chain going; finish() clears the update and lets input
 * go. The actions write the medal, artifact, enemy race, mission and unlocks to the records as
 * they show them, and leave texts and pictures to short delayed calls bound by name.
 */
#include "progression/MapUpdateSequence.h"

#include <algorithm>
#include <string>

#include "audio/AudioManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiText.h"
#include "progression/MapActions.h"
#include "progression/MapStages.h"
#include "progression/MapsManager.h"
#include "progression/StageVisibilityDetail.h"
#include "race/flow/RaceNumbers.h"
#include "race/flow/RaceText.h"
#include "store/Records.h"

namespace rb {

namespace {

constexpr double kDetailDelay = 0.15;
constexpr double kCaptionDelay = 0.125;
constexpr double kTrailsOffDelay = 1.0;

// The animator is switched on before the state is played, so a part that rests with its animator
// off still moves. A level without this part passes null and is skipped.
void play(Animator* anim, std::string_view state) {
  if (anim == nullptr) return;
  anim->setEnabled(true);
  anim->play(state);
}

void caption(UiText* text, std::string_view id) {
  if (text != nullptr) setTextId(*text, id);
}

void playUnlockSound() {
  if (AudioManager* a = AudioManager::Instance()) a->playUnlockArtifact();
}

StageVisibilityDetail* markers() { return StageVisibilityDetail::Instance(); }

}  // namespace

// steps_ is the last member declared, so the references and flags are already set when table()
// runs here. The closures in the table keep this pointer, so the object has to stay where it is
// for as long as the steps can fire.
MapUpdateSequence::MapUpdateSequence(MapsManager& maps, MapActions& actions)
    : maps_(maps), actions_(actions), steps_(maps, table()) {
  bindDetails();
}

// The order of the rows is the order of play, and some conditions depend on it: butEnm, butSpec
// and shouldUpdateStageLevel are raised while the medal step runs and read by rows further down.
std::vector<DelayedSteps::Step> MapUpdateSequence::table() {
  using Self = MapUpdateSequence;
  auto step = [this](std::string_view name, double delay, bool (Self::*condition)() const, void (Self::*action)()) {
    return DelayedSteps::Step{.name = name,
                              .delay = delay,
                              .condition = [this, condition] { return (this->*condition)(); },
                              .action = [this, action] { (this->*action)(); }};
  };
  // The new time comes with the medal; the way back to the map and its unlocks are branches.
  auto joined = [](DelayedSteps::Step s) {
    s.joinsPrevious = true;
    return s;
  };
  auto branch = [](DelayedSteps::Step s) {
    s.decidedWhenScheduled = true;
    return s;
  };
  // An example: with U[2] "0", U[5] "1" and the other marks clear on a level that had no medal,
  // the medal and the time play together, then the buttons, then the way back to the map and one
  // of the two unlocks, then the finish.
  return {
      step("update02_medal", 0.6, &Self::medalArrives, &Self::showMedal),
      joined(step("update02_time", 0.6, &Self::newTime, &Self::showNewTime)),
      step("update03_artifact", 0.6, &Self::artifactFound, &Self::showArtifact),
      step("update04_enemy", 0.6, &Self::enemyBeaten, &Self::showEnemyWin),
      step("update05_spec", 0.6, &Self::missionDone, &Self::showMission),
      step("update06_buttons", 0.6, &Self::buttonsOpen, &Self::openButtons),
      branch(step("update07_stagelevel", 0.5, &Self::opensNext, &Self::backToMap)),
      branch(step("playStageUnlock", 0.0, &Self::opensStage, &Self::unlockStage)),
      branch(step("playLevelUnlock", 0.0, &Self::opensLevel, &Self::unlockLevel)),
      step("update08_finish", 0.0, &Self::always, &Self::finish),
  };
}

// The details of the steps, each a named delayed call of its own.
void MapUpdateSequence::bindDetails() {
  // m is itself a reference, so capturing it by reference binds the closures to the manager and
  // not to this local name; they stay valid after the function returns.
  MapsManager& m = maps_;
  // newMedal_ is read when the call fires, so showMedal sets it before invoking this name.
  m.bind("update02_medal_upd", [&m, this] { m.showMedal(m.level_update, newMedal_); });
  // Reads the best time from the records when it fires. No step of this sequence writes that time,
  // so it has to be stored before the sequence starts.
  m.bind("setNewTime", [&m] {
    if (UiText* text = MapsManager::at(m.map_detail_time_text, m.level_update))
      text->text = MapsManager::getStringTime(parseNumber(Records::getText(key::level::bestTime.of(m.level_update))));
  });
  m.bind("update03_artifact_text", [&m] { caption(MapsManager::at(m.map_detail_artifact_text, m.level_update), "collected"); });
  m.bind("update04_enemy_text", [&m] { caption(MapsManager::at(m.map_detail_enemy_text, m.level_update), "Done"); });
  m.bind("update05_spec_text", [&m] { caption(MapsManager::at(m.map_detail_spec_text, m.level_update), "Done"); });
  m.bind("animReplayTime", [&m] { caption(MapsManager::at(m.but_play_text, m.level_update), "improve_time"); });
}

// Without a valid level this only logs: input is not blocked and running_ stays as it is, so a
// later start can still play.
void MapUpdateSequence::start() {
  const int L = maps_.level_update;
  if (!MapsManager::validLevel(L)) {
    maps_.log().warning("MapsManager: no map update pending (\"" + maps_.level_upd + "\")");
    return;
  }
  // One sequence at a time: a second start while it plays would run every step twice.
  if (running_) return;
  running_ = true;
  // showMedal raises these during the run. Values left from an earlier sequence would open buttons
  // or a next level for an update that brings no first medal.
  maps_.shouldUpdateStageLevel = maps_.butEnm = maps_.butSpec = false;
  maps_.openMapDetails(L);
  if (UiButton* leaders = MapsManager::at(maps_.but_leaders, L)) leaders->interactable = actions_.signedIn();
  actions_.blockInput();
  // The page first gets the previous best, so that setNewTime has a visible change to make.
  // Without a new time the text stays as the page has it.
  if (newTime())
    if (UiText* text = MapsManager::at(maps_.map_detail_time_text, L))
      text->text = MapsManager::getStringTime(parseNumber(Records::getText(key::settings::previousBestTime)));
  steps_.start(kFirstStepDelay);
}

// Only "0" to "2" count as a medal; "3" is what the records hold for a level without one. The
// range also keeps the subtraction in showMedal within 0 to 2.
bool MapUpdateSequence::medalArrives() const {
  const char medal = maps_.updateChar(2);
  return medal >= '0' && medal <= '2';
}

bool MapUpdateSequence::newTime() const { return maps_.updateChar(5) == '1'; }
bool MapUpdateSequence::artifactFound() const { return maps_.updateChar(3) == '1'; }
bool MapUpdateSequence::enemyBeaten() const { return maps_.updateChar(4) == '2' && raceModesHere(); }
bool MapUpdateSequence::missionDone() const { return maps_.updateChar(6) == '1' && raceModesHere(); }
bool MapUpdateSequence::buttonsOpen() const { return maps_.butEnm || maps_.butSpec; }

// The race modes are neither on the training nor on the last level.
bool MapUpdateSequence::raceModesHere() const {
  const int L = maps_.level_update;
  return L != 0 && L != MapsManager::kLevels - 1;
}

// A first medal opens what comes after the level; nothing comes after the last level.
bool MapUpdateSequence::opensNext() const {
  return maps_.shouldUpdateStageLevel && maps_.level_update != MapsManager::kLevels - 1;
}

// When opensNext holds, exactly one of these two holds, and otherwise neither, so a sequence plays
// at most one unlock.
bool MapUpdateSequence::opensStage() const { return opensNext() && MapStages::opensStage(maps_.level_update); }
bool MapUpdateSequence::opensLevel() const { return opensNext() && !MapStages::opensStage(maps_.level_update); }
bool MapUpdateSequence::always() const { return true; }

void MapUpdateSequence::showMedal() {
  const int L = maps_.level_update;
  const char medal = maps_.updateChar(2);
  newMedal_ = medal - '0';
  if (AudioManager* a = AudioManager::Instance()) a->playLevelMedal();
  const std::string entry = key::levelEntry(L);
  const PlainKey bestMedal{record::kMedals, entry};
  // "3" means no medal so far, so this is the level's first. It has to be read before the new
  // medal overwrites it below. From "3" to "1" the next level and the mission button open; from
  // "2" to "1" neither does.
  if (Records::getText(bestMedal) == "3") {
    maps_.shouldUpdateStageLevel = true;
    maps_.butSpec = true;
    if (StageVisibilityDetail* vis = markers()) {
      vis->setShowMap(L);
      vis->setShowMedal(L);
    }
  }
  // Written without a comparison with the stored medal, so the update has to carry a medal only
  // when it is to replace the old one.
  Records::setText(bestMedal, std::string(1, medal));
  Animator* panel = MapsManager::at(maps_.map_detail_time, L);
  // Medal "0" alone opens the enemy race, whether or not it is the level's first medal.
  if (medal == '0') maps_.butEnm = true;
  if (panel != nullptr) panel->setTrigger(medal == '0' ? "green" : "yellow");
  maps_.invoke("update02_medal_upd", kDetailDelay);
}

void MapUpdateSequence::showNewTime() {
  if (!medalArrives()) playUnlockSound();  // a new time alone is announced like a find
  play(MapsManager::at(maps_.map_detail_time_text_anim, maps_.level_update), "new");
  maps_.invoke("setNewTime", kDetailDelay);
}

void MapUpdateSequence::showArtifact() {
  const int L = maps_.level_update;
  playUnlockSound();
  play(MapsManager::at(maps_.map_detail_artifact, L), "show");
  if (StageVisibilityDetail* vis = markers()) vis->setShowArtifact(L);
  Records::setText(key::level::artifact.of(L), "2");
  maps_.invoke("update03_artifact_text", kDetailDelay);
}

void MapUpdateSequence::showEnemyWin() {
  const int L = maps_.level_update;
  playUnlockSound();
  play(MapsManager::at(maps_.map_detail_enemy, L), "show");
  if (StageVisibilityDetail* vis = markers()) vis->setShowEnemy(L);
  // The update reports the win as "2"; the record takes "3" in the same step that shows the
  // marker.
  Records::setText(key::level::enemyRace.of(L), "3");
  maps_.invoke("update04_enemy_text", kDetailDelay);
}

void MapUpdateSequence::showMission() {
  const int L = maps_.level_update;
  playUnlockSound();
  play(MapsManager::at(maps_.map_detail_spec, L), "show");
  if (StageVisibilityDetail* vis = markers()) vis->setShowSpec(L);
  Records::setText(key::level::specialMission.of(L), "2");
  maps_.invoke("update05_spec_text", kDetailDelay);
}

void MapUpdateSequence::openButtons() {
  const int L = maps_.level_update;
  playUnlockSound();
  UiButton* enemy = MapsManager::at(maps_.but_enemy, L);
  if (enemy != nullptr && !enemy->interactable && maps_.butEnm) enemy->interactable = true;
  UiButton* spec = MapsManager::at(maps_.but_spec, L);
  // While the mission button is still locked, the play button also changes to its "improve_time"
  // caption. A button that is already open leaves that caption alone.
  if (spec != nullptr && !spec->interactable) {
    play(MapsManager::at(maps_.but_play_text_anim, L), "update");
    maps_.invoke("animReplayTime", kCaptionDelay);
    if (maps_.butSpec) spec->interactable = true;
  }
}

void MapUpdateSequence::backToMap() {
  const int L = maps_.level_update;
  maps_.hideMapDetails(L);
  maps_.showWorldMap();
  maps_.lineGo(L);
  // Integer division: level 3 gives 3 / 3 + 1 = 2. unlockStage takes its stage from here, so this
  // step has to run before it.
  if (MapStages::opensStage(L)) maps_.stage = L / 3 + 1;
}

void MapUpdateSequence::unlockStage() {
  if (AudioManager* a = AudioManager::Instance()) a->playNewStage();
  const int stage = maps_.stage;
  // The arrow into a stage has the index stage - 1, so stage 1 uses arrow 0 and stage 0 has none.
  if (stage < 1 || stage >= MapStages::kStages) return;
  if (StageVisibilityDetail* vis = markers()) {
    vis->setShowArrow(stage - 1);
    vis->showNew(stage - 1);
  }
  Records::setInt(key::flags::stagesUnlocked, stage);
}

// Also reached from MapsManager::unlockLevelStage, which sets level_update to the last level of
// the stage before and invokes "playLevelUnlock" by name.
void MapUpdateSequence::unlockLevel() {
  if (AudioManager* a = AudioManager::Instance()) a->playNewLevel();
  const int next = maps_.level_update + 1;
  // Only a level that exists opens, and the highest level shown never goes down.
  if (next < 1 || next >= MapsManager::kLevels) return;
  if (StageVisibilityDetail* vis = markers()) {
    vis->setShowMap(next);
    vis->setShowParticle(next);
    vis->show(next);
  }
  const int shown = Records::getInt(key::flags::levelsUnlocked);
  // With 9 stored and level 5 opening, the record stays 9.
  Records::setInt(key::flags::levelsUnlocked, std::max(shown, next));
}

void MapUpdateSequence::finish() {
  running_ = false;
  // The update has been played: a later goals walk in this scene does not play it again.
  maps_.clearPendingUpdate();
  // The line started by lineGo gets another second before it is stopped, as an unlock and this
  // finish follow each other without delay.
  maps_.invoke("setTrailDisable", kTrailsOffDelay);
  actions_.releaseInput();
}

}  // namespace rb
