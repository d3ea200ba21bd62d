#pragma once
// The race flow's access to the record store: plain and game records by number and key, the
// race-end commit and the save. The store itself answers through a RaceRecordStore provided as
// an engine service (the app wires the game's record store; tests wire an in-memory one).
// Without a store every read is the empty text and writes are dropped, with one log line.
#include <string>
#include <string_view>

namespace rb {

class Engine;

class RaceRecordStore {
 public:
  virtual ~RaceRecordStore() = default;
  virtual std::string getData(int record, std::string_view key) = 0;
  virtual void setData(int record, std::string_view key, std::string_view value) = 0;
  virtual std::string getDecData(int record, std::string_view key) = 0;
  virtual void setDecData(int record, std::string_view key, std::string_view value) = 0;
  virtual void saveIngameData() = 0;  // race-end commit of game record 0 into the profile
  virtual void saveData() = 0;        // persist the whole state
};

class RaceRecords {
 public:
  explicit RaceRecords(Engine& engine);

  std::string game(int record, std::string_view key) const;
  void setGame(int record, std::string_view key, std::string_view value) const;
  std::string plain(int record, std::string_view key) const;
  void setPlain(int record, std::string_view key, std::string_view value) const;
  void commitRace() const;
  void save() const;

  // Plain decimal digits to an integer, as stored integers are written.
  static int parseInt(std::string_view text);

 private:
  RaceRecordStore* store() const;
  Engine* engine_;
  mutable bool reported_ = false;
};

// Record numbers the race flow reads.
namespace record {
constexpr int kRace = 0;         // game record 0
constexpr int kProfile = 1;      // game record 1
constexpr int kFirstLevel = 7;   // game record 7 + level index
constexpr int kSettings = 0;     // plain record 0
constexpr int kHints = 23;       // plain record 23
}  // namespace record

}  // namespace rb
