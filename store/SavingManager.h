#pragma once
// The record store: every persistent value of the game, as numbered text records of entries
// "key=value;".
//
//   game records 0-31   held in memory XOR-coded with a per-run key (D64X) and decoded on
//                       access into a 33-slot cache; a slot is dropped 3 s of game time after
//                       its last read (named delayed call "clear" + N on the store's object)
//   plain records 0-42  held as plain text (settings, medals, ghost recordings, hints)
//
// The record state is process-wide: every scene's store object sees the same records. Put the
// store object first in a scene (addRecordStore) so that its start-up has run before any other
// component reads a record. Start-up reads "gameData" from the preferences store, checks that
// it belongs to this device, splits it, resets game record 0 to the initial race record, and
// in the menu scene "start_game" recomputes the player level; then the data upgrades run.
//
// Nothing is persisted until saveData(), which writes the whole state durably. Whatever is
// changed after the last saveData is lost at the next scene change.
//
// Lookups ignore letter case and take the first place the key's text occurs (see
// RecordText.h). A key that does not occur reads as "" and is not written (a warning is
// logged); every key the game uses is present in the initial contents. A value holding one of
// "=;|$" is refused (logged): it would break the stored state.
//
// A stored state bound to another device ("ID Error, removing the data...") or one that
// cannot be deciphered or split is never deleted: it is kept in set-aside/ in the data folder
// ("ridgeball store restore" brings it back), removed from the preferences, and the game ends;
// the next start begins a new progress.
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"
#include "store/RaceOutcome.h"

namespace rb {

class SavingManager : public Component, public SingleInstance<SavingManager> {
  RB_COMPONENT(SavingManager)

 public:
  static constexpr int kCacheSlots = 33;
  static constexpr double kCacheSeconds = 3.0;
  static constexpr std::string_view kMenuScene = "start_game";

  SavingManager();
  ~SavingManager() override;

  // Runs the start-up sequence (the object must be created first in its scene).
  void awake() override;

  // Game records (decoded through the cache).
  static std::string getData(int obj, std::string_view data);
  static void setData(int obj, std::string_view data, std::string_view value);
  // Plain records.
  static std::string getDecData(int obj, std::string_view data);
  static void setDecData(int obj, std::string_view data, std::string_view value);
  // A plain record's value as a new player has it (the default state); "" for a key it lacks.
  static std::string defaultDecData(int obj, std::string_view data);
  // Appends complete entries ("noteCnt=2;") to a plain record.
  static void addDecData(int obj, std::string_view value);
  // Replaces a whole recording record (plain record 3 + L or 23 + L).
  static void setRecording(int level, std::string_view data);
  // A whole record's text (tools, the console, tests).
  static std::string gameRecord(int obj);
  static const std::string& plainRecord(int obj);
  static int gameRecordCount();
  static int plainRecordCount();

  // Persists the whole state (enciphered, durably). Returns false when it could not be
  // written: that is logged, the last good file stays and the next saveData tries again.
  static bool saveData();

  // The race-end commit of game record 0 into the profile: gold, air time, trap jumps,
  // power-ups and stars become profile totals and experience (times "mul4"), plus the result
  // reward of a finished race. Call it once per race and then saveData(). Every tally passes
  // an anti-tamper check first (RaceTallyCheck.h); a rejected tally is not committed and is
  // reported through the tamper reporter.
  static void saveIngameData();
  static void saveIngameData(const RaceOutcome& outcome);
  // The race results provide the outcome; without a provider a race counts as unfinished.
  static void setRaceOutcomeProvider(std::function<RaceOutcome()> provider);
  // Receives (event name, detail) for each rejected tally; GameScores forwards it to the
  // analytics service. Without one, rejections are logged as warnings.
  using TamperReporter = std::function<void(std::string_view event, std::string_view detail)>;
  static void setTamperReporter(TamperReporter reporter);
  static constexpr std::string_view kTamperEvent = "RACE_TALLY_REJECTED";

  // Player level computed at the last start of the menu scene (0 in other scenes).
  static int getCurrentLevel();
  // Total experience needed for the next player level, decimal text.
  static std::string getLevelExpGoal();

  // The device identifier bound to a stored-state text (the value of its first "app_id").
  static std::string checkID(std::string_view data);

  // The cloud copy: the enciphered "gameData" exactly as stored ("" before the first start).
  static std::string storedCopy();
  // Installs a copy made on any device: checks that it deciphers and splits, binds it to this
  // device, stores it and flushes. The records in memory are untouched; the next start-up (a
  // scene load) uses the copy. Returns false, changing nothing, for a copy that is not a state.
  static bool installCopy(std::string_view copy);

  // The store object of the current scene (delayed calls are scheduled on it), or nullptr.
  static SavingManager* instance() { return Instance(); }
  // The scene whose start-up ran last.
  static const std::string& activeScene();

  // The fixed key of the stored state, from the configuration (valid after a start-up).
  static const std::string& cipherKey();

  // Test and benchmark access to the cache: whether slot `obj` holds a decoded copy, and how
  // many record decodes getData has made since the program started.
  static bool cached(int obj);
  static long long decodeCount();

 private:
  void startUp();
  void createFreshState();
  bool loadStoredState();
  // Loads the backup when it holds good progress of this device and the main file does not.
  bool loadBackupInstead();
  // Keeps a stored value in set-aside/ (and, for setAside, removes it from the store).
  void setAside(std::string_view value, std::string_view reason);
  bool keepAside(std::string_view value, std::string_view reason);
  void runUpgrades();
  static void clearGetData();
  static void encryptData(const std::vector<std::string>& game, std::string_view binding);
  static int getLevelExp(int lvlCount);
  static void setLevel();
  static void clearSlot(int obj);
};

}  // namespace rb
