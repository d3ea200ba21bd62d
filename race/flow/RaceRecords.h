#pragma once
// The race flow's record access: plain and game records by number and key, the race-end commit
// and the save, all through the record store (SavingManager). Record numbers the flow reads
// are named below.
#include <string>
#include <string_view>

#include "store/SavingManager.h"
#include "store/intParse.h"

namespace rb {

class Engine;

class RaceRecords {
 public:
  explicit RaceRecords(Engine& /*engine*/) {}

  std::string game(int record, std::string_view key) const { return SavingManager::getData(record, key); }
  void setGame(int record, std::string_view key, std::string_view value) const {
    SavingManager::setData(record, key, value);
  }
  std::string plain(int record, std::string_view key) const { return SavingManager::getDecData(record, key); }
  void setPlain(int record, std::string_view key, std::string_view value) const {
    SavingManager::setDecData(record, key, value);
  }
  // The race-end commit of game record 0 into the profile, then the save.
  void commitRace() const { SavingManager::saveIngameData(); }
  void save() const { SavingManager::saveData(); }

  static int parseInt(std::string_view text) { return intParse::ParseFast(text); }
};

namespace record {
constexpr int kRace = 0;         // game record 0
constexpr int kProfile = 1;      // game record 1
constexpr int kFirstLevel = 7;   // game record 7 + level index
constexpr int kSettings = 0;     // plain record 0
constexpr int kHints = 23;       // plain record 23
}  // namespace record

}  // namespace rb
