#pragma once
// A race scene with the real race screen and flow, on an in-memory record store, stepped by
// explicit frames.
#include <map>
#include <string>

#include "content/RaceScreen.h"
#include "platform/core/Engine.h"
#include "platform/ui/UiInput.h"
#include "race/flow/RaceRecords.h"

namespace rb::test {

class MemoryRecords : public RaceRecordStore {
 public:
  using Record = std::map<std::string, std::string, std::less<>>;
  std::map<int, Record> game, plain;
  int commits = 0;
  int saves = 0;

  std::string getData(int r, std::string_view key) override { return find(game, r, key); }
  void setData(int r, std::string_view key, std::string_view value) override { game[r][std::string(key)] = value; }
  std::string getDecData(int r, std::string_view key) override { return find(plain, r, key); }
  void setDecData(int r, std::string_view key, std::string_view value) override { plain[r][std::string(key)] = value; }
  void saveIngameData() override { ++commits; }
  void saveData() override { ++saves; }

 private:
  static std::string find(std::map<int, Record>& records, int r, std::string_view key) {
    auto& record = records[r];
    auto it = record.find(key);
    return it == record.end() ? std::string() : it->second;
  }
};

class RaceFlowFixture {
 public:
  RaceFlowFixture() {
    engine.services().provide<RaceRecordStore>(records);
    engine.services().provide(input);
    for (const char* name : {"level_00", "level_01", "level_07", "start_game"})
      engine.registerScene(name, [this](Scene& scene) {
        if (scene.name() != "start_game") screen = buildRaceScreen(scene);
        if (extra) extra(scene);
      });
    records.plain[0] = {{"isEnmOn", "0"}, {"isSpecOn", "0"}, {"first", "4"}, {"control", "2"}, {"lang", "English"}};
    records.game[1] = {{"crtv1", "0"}, {"crtv2", "0"}, {"crtv3", "0"}, {"crtv4", "0"}, {"crtv5", "0"},
                       {"cml1", "1.5"}, {"cml2", "2"}, {"cml3", "0.5"}, {"cml4", "2"},
                       {"mul1", "1"}, {"mul2", "1"}, {"mul3", "1"}, {"mul4", "1"}, {"artfct", "0"}};
    records.game[8] = {{"time", "999"}, {"t1", "40.5"}, {"t2", "45"}, {"t3", "52.25"}};
  }

  void load(const char* name) {
    engine.loadScene(name);
    frames(1);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(kFrame);
  }
  // Runs frames for this much real time.
  void seconds(double s) {
    const Ticks end = engine.time().realTicks() + toTicks(s);
    while (engine.time().realTicks() < end) engine.frame(kFrame);
  }
  Scene& scene() { return engine.currentScene(); }
  GameObject& object(const char* path) {
    GameObject* found = scene().find(path);
    if (found == nullptr) throw std::runtime_error(std::string("no object ") + path);
    return *found;
  }
  bool shown(int page);
  bool tap(const char* path);

  static constexpr Ticks kFrame = 10'000;  // 0.01 s: countdown steps land on frame boundaries
  Engine engine;
  MemoryRecords records;
  UiInput input;
  RaceScreen screen;
  std::function<void(Scene&)> extra;  // more scene content for a test
};

}  // namespace rb::test
