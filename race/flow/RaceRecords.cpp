#include "race/flow/RaceRecords.h"

#include "platform/core/Engine.h"
#include "store/SavingManager.h"

namespace rb {

RaceRecords::RaceRecords(Engine& engine) : engine_(&engine) {}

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

void RaceRecords::commitRace() const {
  if (auto* s = standIn()) {
    s->saveIngameData();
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
