#pragma once
// The race flow's record access: plain and game records by number and key, the race-end commit
// and the save. They go to the record store (SavingManager), unless a RaceRecordStore is
// provided as an engine service: tests of the race flow use that to run on in-memory records.
#include <string>
#include <string_view>

#include "store/RaceOutcome.h"
#include "store/RecordKeys.h"
#include "store/intParse.h"

namespace rb {

class Engine;
class Scene;

// Stands in for the record store (tests).
class RaceRecordStore {
 public:
  virtual ~RaceRecordStore() = default;
  virtual std::string getData(int record, std::string_view key) = 0;
  virtual void setData(int record, std::string_view key, std::string_view value) = 0;
  virtual std::string getDecData(int record, std::string_view key) = 0;
  virtual void setDecData(int record, std::string_view key, std::string_view value) = 0;
  virtual void addDecData(int /*record*/, std::string_view /*entries*/) {}
  virtual void setRecording(int record, std::string_view text);  // replaces a whole plain record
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
  // The same with a key that names its record (store/RecordKeys.h).
  std::string game(GameKey key) const { return game(key.record, key.name); }
  void setGame(GameKey key, std::string_view value) const { setGame(key.record, key.name, value); }
  std::string plain(PlainKey key) const { return plain(key.record, key.name); }
  void setPlain(PlainKey key, std::string_view value) const { setPlain(key.record, key.name, value); }
  // Appends complete entries ("hlp3=0;") to a plain record.
  void addPlain(int record, std::string_view entries) const;
  // Replaces a whole plain record with a ghost recording's text.
  void setRecording(int record, std::string_view text) const;
  // The race-end commit of game record 0 into the profile (save() follows it), with how the
  // race in the current scene ended.
  void commitRace() const;
  // How the race of `scene` ended, from its results, race start, mission and counters.
  static RaceOutcome outcomeOf(const Scene& scene);
  void save() const;

  static int parseInt(std::string_view text) { return intParse::ParseFast(text); }

 private:
  RaceRecordStore* standIn() const;
  Engine* engine_;
};

}  // namespace rb
