#include "race/flow/RaceRecords.h"

#include "platform/core/Engine.h"

namespace rb {

RaceRecords::RaceRecords(Engine& engine) : engine_(&engine) {}

RaceRecordStore* RaceRecords::store() const {
  RaceRecordStore* found = engine_->services().find<RaceRecordStore>();
  if (found == nullptr && !reported_) {
    engine_->log().warning("race flow: no record store is wired; records read as empty");
    reported_ = true;
  }
  return found;
}

std::string RaceRecords::game(int record, std::string_view key) const {
  auto* s = store();
  return s ? s->getData(record, key) : std::string();
}

void RaceRecords::setGame(int record, std::string_view key, std::string_view value) const {
  if (auto* s = store()) s->setData(record, key, value);
}

std::string RaceRecords::plain(int record, std::string_view key) const {
  auto* s = store();
  return s ? s->getDecData(record, key) : std::string();
}

void RaceRecords::setPlain(int record, std::string_view key, std::string_view value) const {
  if (auto* s = store()) s->setDecData(record, key, value);
}

void RaceRecords::commitRace() const {
  if (auto* s = store()) s->saveIngameData();
}

void RaceRecords::save() const {
  if (auto* s = store()) s->saveData();
}

int RaceRecords::parseInt(std::string_view text) {
  // Stored integers are plain digits; anything else stops the number (never wraps or throws).
  long long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    value = value * 10 + (c - '0');
    if (value > 2'000'000'000) return 2'000'000'000;
  }
  return static_cast<int>(value);
}

}  // namespace rb
