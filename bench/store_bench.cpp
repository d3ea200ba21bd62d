// The record store's hot paths with every ghost recording full (39 recordings of 1500 points,
// the worst case a player's file reaches): reading a game record value (cached, and decoded
// afresh), changing one, and committing the whole state durably (with its fsyncs), as it stands
// and just after a race replaced one recording. The commits report the file's size.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/Engine.h"
#include "platform/device/Device.h"
#include "platform/prefs/PrefsStore.h"
#include "store/RecordKeys.h"
#include "store/RecordStoreScene.h"
#include "store/Records.h"
#include "store/SavingManager.h"
#include "store/StoreConfig.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace rb;

// One running game with a store scene, shared by the benchmarks.
class BenchGame {
 public:
  BenchGame() {
    config_ = loadStoreConfig(defaultGameConfigPath());
    prefs_.emplace(folder_.path(), engine_.log());
    device_.emplace(folder_.path(), engine_.log(), [] {});
    engine_.services().provide(config_);
    engine_.services().provide(*prefs_);
    engine_.services().provide(*device_);
    engine_.registerScene("level_05", [](Scene& scene) { addRecordStore(scene); });
    engine_.loadScene("level_05");
    // A ghost recording of 1500 points in every recording record, as after many races.
    std::string run;
    for (int i = 0; i < 1500; ++i) {
      char position[64];
      std::snprintf(position, sizeof position, "%.2f,%.2f,%.2f", -12.5 * i, 3.25 * i, -1234.5 - i);
      run += Records::entry(key::recording::point(i % 1000), position);
    }
    run += Records::entry(key::recording::pointCount, "1500");
    points_ = run;
    run += Records::entry(key::recording::time, "61.250");
    for (int level = 0; level < record::kLevelCount; ++level) {
      SavingManager::setRecording(record::recording(level), run);
      if (level >= 1) SavingManager::setRecording(record::recording(level, true), run);
    }
  }
  SavingManager& store() { return *SavingManager::instance(); }
  benchmark::Counter fileSize() const {
    std::error_code ec;
    const auto bytes = std::filesystem::file_size(folder_.path() / PrefsStore::kFileName, ec);
    return {ec ? 0.0 : static_cast<double>(bytes), benchmark::Counter::kDefaults, benchmark::Counter::kIs1024};
  }
  // A full recording's points and count, without its time.
  const std::string& points() const { return points_; }

 private:
  // First, so it goes last: the store is closed before its folder is removed.
  test::TempFolder folder_{"rb-store-bench"};
  Engine engine_;
  StoreConfig config_;
  std::optional<PrefsStore> prefs_;
  std::optional<Device> device_;
  std::string points_;
};

BenchGame& game() {
  static BenchGame instance;
  return instance;
}

// A profile value near the record's end, so the lookup walks the whole record.
constexpr GameKey kLateEntry = key::profile::popupLevel;

void BM_getDataCached(benchmark::State& state) {
  game();
  SavingManager::getData(kLateEntry.record, kLateEntry.name);
  for (auto _ : state) benchmark::DoNotOptimize(SavingManager::getData(kLateEntry.record, kLateEntry.name));
}
BENCHMARK(BM_getDataCached);

void BM_getDataUncached(benchmark::State& state) {
  SavingManager& store = game().store();
  const std::string evict = "clear" + std::to_string(kLateEntry.record);  // what happens 3 s after the last read
  for (auto _ : state) {
    store.call(evict);
    benchmark::DoNotOptimize(SavingManager::getData(kLateEntry.record, kLateEntry.name));
  }
}
BENCHMARK(BM_getDataUncached);

void BM_setData(benchmark::State& state) {
  game();
  int gold = 0;
  const GameKey balance = key::profile::gold;
  for (auto _ : state) SavingManager::setData(balance.record, balance.name, std::to_string(++gold % 100000));
}
BENCHMARK(BM_setData);

void BM_saveData(benchmark::State& state) {
  game();
  for (auto _ : state) benchmark::DoNotOptimize(SavingManager::saveData());
  state.counters["file_bytes"] = game().fileSize();
}
BENCHMARK(BM_saveData)->Unit(benchmark::kMillisecond);

// A race ends: its level's recording is replaced (a run of the same length, one time changed),
// then the whole state is committed.
void BM_saveDataAfterARecording(benchmark::State& state) {
  BenchGame& g = game();
  int race = 0;
  for (auto _ : state) {
    const std::string time = std::to_string(60 + race % 30) + ".125";
    SavingManager::setRecording(record::recording(race % record::kLevelCount),
                                g.points() + Records::entry(key::recording::time, time));
    ++race;
    benchmark::DoNotOptimize(SavingManager::saveData());
  }
  state.counters["file_bytes"] = g.fileSize();
}
BENCHMARK(BM_saveDataAfterARecording)->Unit(benchmark::kMillisecond);

}  // namespace
