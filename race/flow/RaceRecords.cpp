/*
 * Sends record reads and writes to the RaceRecordStore registered with the engine's services, or
 * to SavingManager when there is none. The store is looked up on each call, so registering or
 * removing one takes effect at the next access. When a race is committed through SavingManager
 * with a scene loaded, the result is first gathered from the race singletons into a RaceOutcome
 * and handed over as plain values.
 */
#include "race/flow/RaceRecords.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "race/ball/RaceFacts.h"
#include "race/flow/GameScores.h"
#include "race/flow/IngameScores.h"
#include "race/flow/MenuInGame.h"
#include "race/shared/RaceQueries.h"
#include "race/flow/ReadyManager.h"
#include "store/SavingManager.h"

namespace rb {

RaceRecords::RaceRecords(Engine& engine) : engine_(&engine) {}

// Null is a normal answer: it is the callers' cue to use SavingManager.
RaceRecordStore* RaceRecords::standIn() const { return engine_->services().find<RaceRecordStore>(); }

std::string RaceRecords::game(int record, std::string_view key) const {
  auto* s = standIn();
  return s ? s->getData(record, key) : SavingManager::getData(record, key);
}

void RaceRecords::setGame(int record, std::string_view key, std::string_view value) const {
  if (auto* s = standIn()) {
    s->setData(record, key, value);
  } else {
    SavingManager::setData(record, key, value);
  }
}

std::string RaceRecords::plain(int record, std::string_view key) const {
  auto* s = standIn();
  return s ? s->getDecData(record, key) : SavingManager::getDecData(record, key);
}

void RaceRecords::setPlain(int record, std::string_view key, std::string_view value) const {
  if (auto* s = standIn()) {
    s->setDecData(record, key, value);
  } else {
    SavingManager::setDecData(record, key, value);
  }
}

void RaceRecords::addPlain(int record, std::string_view entries) const {
  if (auto* s = standIn()) {
    s->addDecData(record, entries);
  } else {
    SavingManager::addDecData(record, entries);
  }
}

void RaceRecords::setRecording(int record, std::string_view text) const {
  if (auto* s = standIn()) {
    s->setRecording(record, text);
  } else {
    SavingManager::setRecording(record, text);
  }
}

// Splits at ";" and then at the first "=", so "a=1;;b=x=y" stores a as "1" and b as "x=y". Entries
// without "=", the empty one here included, are skipped. Keys that the text does not name are left
// untouched.
void RaceRecordStore::setRecording(int record, std::string_view text) {
  // Entry by entry: a stand-in holding keys sees the same values as the replaced record.
  while (!text.empty()) {
    const std::size_t end = text.find(';');
    const std::string_view entry = text.substr(0, end);
    const std::size_t equals = entry.find('=');
    if (equals != std::string_view::npos) setDecData(record, entry.substr(0, equals), entry.substr(equals + 1));
    // The last entry has no ";". Without this break, npos + 1 would wrap to 0, nothing would be
    // removed and the loop would not end.
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
}

// A singleton the scene lacks leaves its fields at the RaceOutcome defaults. The level comes from
// the scene's name, so it needs no menu instance.
RaceOutcome RaceRecords::outcomeOf(const Scene& scene) {
  RaceOutcome outcome;
  outcome.level = MenuInGame::levelIndexOf(scene.name());
  if (const GameScores* scores = GameScores::Instance()) {
    outcome.finished = scores->getIsFinished();
    outcome.enemyFinishedFirst = scores->getFinishEnemy();
  }
  if (const ReadyManager* ready = ReadyManager::Instance()) {
    outcome.enemyRace = ready->getEnmOn();
    outcome.specialMission = ready->getSpecOn();
  }
  // Mission details are filled in just for a mission that is not an enemy race. With both modes
  // set, specialMission stays true while these three fields keep their defaults.
  if (outcome.specialMission && !outcome.enemyRace) {
    outcome.collectMission = race::missionType(scene) == RaceMissionInfo::Collect;
    outcome.specGoal = race::specGoal(scene);
    outcome.courseWithoutMission = race::missionMissing(scene);
  }
  if (const IngameScores* counters = IngameScores::Instance()) outcome.specCount = counters->getSpecCount();
  return outcome;
}

// A registered store is told to save without being given an outcome. Otherwise the outcome is
// taken from the live scene, so this has to run while the race's singletons still hold its result;
// with no scene, SavingManager is called without one.
void RaceRecords::commitRace() const {
  if (auto* s = standIn()) {
    s->saveIngameData();
  } else if (const Scene* scene = engine_->scene()) {
    SavingManager::saveIngameData(outcomeOf(*scene));
  } else {
    SavingManager::saveIngameData();
  }
}

void RaceRecords::save() const {
  if (auto* s = standIn()) {
    s->saveData();
  } else {
    SavingManager::saveData();
  }
}

}  // namespace rb
