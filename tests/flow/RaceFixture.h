#pragma once
// A real race scene (the game's race screen and race flow) on a headless engine, with an
// in-memory record store, an analytics file in a temporary folder and probes standing in for
// the audio and the special mission so tests can hear the clock and set the mission.
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include "content/RaceScreen.h"
#include "platform/core/Engine.h"
#include "platform/ui/UiInput.h"
#include "race/shared/RaceQueries.h"
#include "race/flow/RaceRecords.h"
#include "race/shared/RaceClockSounds.h"
#include "services/FileAnalytics.h"
#include "services/GamesService.h"

namespace rb::test {

class MemoryRecordStore : public RaceRecordStore {
 public:
  using Record = std::map<std::string, std::string, std::less<>>;
  std::map<int, Record> games, plains;
  int commits = 0;
  int saves = 0;

  std::string getData(int record, std::string_view key) override { return read(games, record, key); }
  void setData(int record, std::string_view key, std::string_view value) override { games[record][std::string(key)] = value; }
  std::string getDecData(int record, std::string_view key) override { return read(plains, record, key); }
  void setDecData(int record, std::string_view key, std::string_view value) override { plains[record][std::string(key)] = value; }
  void saveIngameData() override { ++commits; }
  void saveData() override { ++saves; }
  void setRecording(int record, std::string_view text) override {
    plains[record].clear();
    RaceRecordStore::setRecording(record, text);
  }

 private:
  static std::string read(std::map<int, Record>& records, int record, std::string_view key) {
    const auto& r = records[record];
    const auto it = r.find(key);
    return it == r.end() ? std::string() : it->second;
  }
};

// Hears what the race asks of the clock's sounds: each with the race time it came at.
class AudioProbe : public Component, public RaceClockSounds {
  RB_COMPONENT(AudioProbe)

 public:
  struct Heard {
    std::string sound;
    double levelTime;
  };
  std::vector<Heard> heard;
  void playTimeChange() override { hear("playTimeChange"); }
  void playTimeLast() override { hear("playTimeLast"); }
  void playTimeLeft() override { hear("playTimeLeft"); }

 private:
  void hear(const char* sound) { heard.push_back({sound, time().timeSinceLevelLoad()}); }
};

// The course's special mission, as the test sets it.
class MissionProbe : public Component, public RaceMissionInfo {
 public:
  static constexpr std::string_view kTypeName = "SpecialMission";
  std::string_view typeName() const override { return kTypeName; }
  int type = Collect;
  int goal = 100;
  int getMissionType() const override { return type; }
  int getSpecGoal() const override { return goal; }
};

// A signed-in games service that notes every report and answers as told.
class RecordingGamesService : public GamesService {
 public:
  struct Report {
    std::string board;
    std::int64_t score;
  };
  bool signedIn = true;
  bool accept = true;
  std::vector<Report> reports;
  bool isSignedIn() const override { return signedIn; }
  void reportScore(std::string_view board, std::int64_t score, Completion done) override {
    reports.push_back({std::string(board), score});
    done(accept);
  }
  void showLeaderboard(std::string_view) override {}
};

class RaceFixture {
 public:
  static constexpr Ticks kFrame = 16'667;

  RaceFixture();
  ~RaceFixture();

  // Loads a race scene (with the probes) and runs its first frame.
  void load(const std::string& scene = "level_01");
  void frames(int n);
  // Runs frames until `seconds` of game time have passed, or the game is frozen.
  void gameSeconds(double seconds);
  void realSeconds(double seconds);
  // Confirms the ready panel and runs to the release of the ball (3 s later).
  void startRace();
  // The race time the clock measures now.
  double raceTime();
  std::vector<std::string> analyticsLines();

  std::string& level(const char* key) { return store.games[8][key]; }  // level_01's record
  std::string& race(const char* key) { return store.games[0][key]; }
  std::string& profile(const char* key) { return store.games[1][key]; }
  std::string& settings(const char* key) { return store.plains[0][key]; }

  // The services first: they outlive the engine and its last scene.
  MemoryRecordStore store;
  UiInput uiInput;
  std::filesystem::path folder;
  FileAnalytics analytics;
  RecordingGamesService games;
  Engine engine;
  bool withMission = false;
  std::function<void(Scene&)> addToScene;  // more scene content, after the race screen
  AudioProbe* audio = nullptr;
  MissionProbe* mission = nullptr;
};

}  // namespace rb::test
