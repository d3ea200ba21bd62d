/*
 * Builds and steps a whole race scene for the flow tests. Construction seeds the records, provides
 * the services and registers the scene builders, but loads no scene. A test first edits the
 * records and the withMission and addToScene members, then load() builds the scene from them.
 * After that the waiting methods step frames of fixed length until enough game or real time has
 * passed. startRace() needs a loaded scene, because it looks up a component in the current one.
 */
#include "tests/flow/RaceFixture.h"

#include <fstream>

#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"
#include "race/flow/MenuInGame.h"
#include "race/flow/RaceNumbers.h"

namespace rb::test {

namespace {

std::filesystem::path freshFolder() {
  // The process id keeps parallel test processes apart and the counter keeps fixtures of one
  // process apart, as in rb_flow_1234_2.
  static int count = 0;
  auto folder = std::filesystem::temp_directory_path() /
                ("rb_flow_" + std::to_string(getpid()) + "_" + std::to_string(++count));
  std::filesystem::create_directories(folder);
  return folder;
}

// What a fresh installation holds for the records the race reads (level_01: gold 45 s,
// silver 50 s, bronze 60 s, never finished).
void defaultState(MemoryRecordStore& store) {
  store.games[0] = {{"time", "0"},      {"delta", "0"},     {"gold", "0"},         {"exp", "0"},
                    {"all_trees", "0"}, {"all_trap_jump", "0"}, {"ex_trap_jump", "5"}, {"pk_ye", "0"},
                    {"pk_gr", "0"},     {"pk_bl", "0"},     {"ex_pk_act", "10"},   {"all_stars", "0"},
                    {"ex_stars", "2"},  {"getArt", "0"}};
  store.games[1] = {{"mul4", "1"},   {"crtv1", "0"},  {"crtv2", "0"},   {"crtv3", "0"},  {"crtv4", "0"},
                    {"crtv5", "0"},  {"cml1", "1.5"}, {"cml2", "1.5"},  {"cml3", "0.5"}, {"cml4", "2"},
                    {"mul1", "1"},   {"mul2", "1"},   {"mul3", "1"},    {"all_mdl", "0"}, {"all_ens", "0"},
                    {"all_spc", "0"}, {"artfct", "0"}};
  store.games[6] = {{"lvl_upd", "no"}};
  store.games[8] = {{"time", "999"}, {"t1", "45"},  {"t2", "50"},  {"t3", "60"},   {"ex1", "300"},
                    {"ex2", "200"},  {"ex3", "100"}, {"enm", "0"}, {"spec", "0"}, {"artfct", "0"}};
  store.plains[0] = {{"isEnmOn", "0"}, {"isSpecOn", "0"}, {"control", "2"}, {"first", "4"},
                     {"lvl_time_old", "999"}, {"gpExp", "1"}};
  store.plains[2] = {{"00", "1"}, {"01", "1"}};
  store.plains[4] = {{"count", "0"}, {"time", "999"}};
  store.plains[24] = {{"count", "0"}, {"time", "999"}};
}

}  // namespace

// folder must stay declared before analytics: members are built in declaration order, and the
// analytics path is made from it.
RaceFixture::RaceFixture() : folder(freshFolder()), analytics(folder / "analytics.jsonl") {
  defaultState(store);
  installPhysics(engine);  // race scenes have their physics world, as in the game
  engine.services().provide<RaceRecordStore>(store);
  engine.services().provide(uiInput);
  engine.services().provide<Analytics>(analytics);
  engine.services().provide<GamesService>(games);
  // The builder reads withMission and addToScene when a scene loads, so a test may change them
  // between loads.
  for (const char* name : {"level_01", "level_19"})
    engine.registerScene(name, [this](Scene& scene) {
      buildRaceScreen(scene);
      GameObject& probes = scene.createObject("Probes");
      audio = &probes.addComponent<AudioProbe>();
      if (withMission) mission = &probes.addComponent<MissionProbe>();
      if (addToScene) addToScene(scene);
    });
}

RaceFixture::~RaceFixture() {
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

void RaceFixture::load(const std::string& scene) {
  engine.loadScene(scene);
  frames(1);
}

void RaceFixture::frames(int n) {
  for (int i = 0; i < n; ++i) engine.frame(kFrame);
}

// Steps whole frames, so it can overshoot by part of one; a wait of zero runs none.
void RaceFixture::gameSeconds(double seconds) {
  // Game time stops when the results freeze it: the wait ends there too.
  const Ticks end = engine.time().frameTicks() + toTicks(seconds);
  while (engine.time().frameTicks() < end && engine.time().timeScale() > 0) engine.frame(kFrame);
}

// Pays no heed to the time scale, so it keeps stepping frames while the results hold the game
// frozen.
void RaceFixture::realSeconds(double seconds) {
  const Ticks end = engine.time().realTicks() + toTicks(seconds);
  while (engine.time().realTicks() < end) engine.frame(kFrame);
}

void RaceFixture::startRace() {
  gameSeconds(0.3);  // the ready panel comes up after 0.15 s
  engine.currentScene().findComponentByTypeName("ReadyManager")->call("setReady");
  // The extra 0.05 s, about three frames, puts the return just after the release.
  gameSeconds(3.05);
}

// With delta at 3.3 and 13.3 s since the level loaded, this gives 10.
double RaceFixture::raceTime() { return engine.time().timeSinceLevelLoad() - parseNumber(race("delta")); }

std::vector<std::string> RaceFixture::analyticsLines() {
  // Lines still buffered would be missing from the file read below.
  analytics.flush();
  std::vector<std::string> lines;
  std::ifstream in(analytics.file());
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace rb::test
