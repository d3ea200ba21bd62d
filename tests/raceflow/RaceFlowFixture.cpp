/*
 * Gives race tests an engine over a private data folder, with the record store, localization and
 * UI input wired in, plus short calls to store values, load a scene, step frames and reach its
 * objects. The constructor runs the "hub" scene for one frame before it stores the default record,
 * because the setters write through SavingManager. load() saves those values ahead of the scene
 * change, so a test sets its values first and loads afterwards. The destructor goes back to "hub"
 * before it drops the store and deletes the folder.
 */
#include "RaceFlowFixture.h"

#include <atomic>
#include <stdexcept>
#include <unistd.h>

#include "localization/LocalizationSetup.h"
#include "localization/LocalizationSupport.h"
#include "content/SceneCatalog.h"
#include "pages/CanvSwitchGame.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/UiButton.h"
#include "store/RecordStoreScene.h"
#include "store/SavingManager.h"

namespace rb::test {

namespace {

// The process id keeps parallel test runs apart and the counter keeps fixtures of one run apart:
// process 4321 gets rb_raceflow_4321_0, then rb_raceflow_4321_1. Clearing the folder first matters
// because process ids are reused.
std::filesystem::path freshDataDir() {
  static std::atomic<int> counter{0};
  auto dir = std::filesystem::temp_directory_path() /
             ("rb_raceflow_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace

RaceFlowFixture::RaceFlowFixture(Scenes scenes) : dataDir(freshDataDir()) {
  store = std::make_unique<RecordStoreServices>(engine, dataDir);
  // The language state is shared by the whole process, so it is reset and fixed to English. Tests
  // compare English words such as "Best time".
  LocalizationSupport::resetProcessState();
  LocalizationSupport::setUseSystemLanguage(false);
  LocalizationSupport::setCurrentLanguage(Language::English);
  engine.addHook(localization);
  engine.services().provide(input);
  engine.registerScene("hub", [](Scene& scene) { addRecordStore(scene); });
  if (scenes == Scenes::Game) {
    engine.services().provide(worldScale);
    installPhysics(engine);
    registerScenes(engine);
  } else {
    for (const char* name : {"level_00", "level_01", "start_game"})
      engine.registerScene(name, [this](Scene& scene) {
        addRecordStore(scene);
        if (scene.name() != "start_game") screen = buildRaceScreen(scene);
        // Read when the scene is built, so a test can set extra after construction, as long as it
        // does so before load().
        if (extra) extra(scene);
      });
  }
  engine.loadScene("hub");
  engine.frame(kFrame);
  // The level used by most tests: never finished, with its goal times.
  setGame(8, "time", "999");
  setGame(8, "t1", "40.5");
  setGame(8, "t2", "45");
  setGame(8, "t3", "52.25");
  // The training tests replace this with "1" for a new player or "2" for a returning one.
  setPlain(0, "first", "4");
}

RaceFlowFixture::~RaceFlowFixture() {
  LocalizationSupport::resetProcessState();
  engine.loadScene("hub");  // the race scene ends while the store is still wired
  store.reset();
  // The error code overload keeps a failed delete from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(dataDir, ignored);
}

void RaceFlowFixture::setGame(int record, const std::string& key, const std::string& value) {
  SavingManager::setData(record, key, value);
}
void RaceFlowFixture::setPlain(int record, const std::string& key, const std::string& value) {
  SavingManager::setDecData(record, key, value);
}
std::string RaceFlowFixture::game(int record, const std::string& key) { return SavingManager::getData(record, key); }
std::string RaceFlowFixture::plain(int record, const std::string& key) {
  return SavingManager::getDecData(record, key);
}

void RaceFlowFixture::load(const char* name) {
  SavingManager::saveData();
  engine.loadScene(name);
  frames(1);
}

// Throws with the path, so a wrong path fails the test by name instead of through a null pointer.
GameObject& RaceFlowFixture::object(const char* path) {
  GameObject* found = scene().find(path);
  if (found == nullptr) throw std::runtime_error(std::string("no object ") + path);
  return *found;
}

bool RaceFlowFixture::shown(int page) {
  auto* pages = scene().findComponent<CanvSwitchGame>();
  return pages != nullptr && pages->pageShown(page);
}

// A missing object throws, while an object without a button and a refused tap both give false.
bool RaceFlowFixture::tap(const char* path) {
  auto* button = object(path).getComponent<UiButton>();
  return button != nullptr && button->tap();
}

}  // namespace rb::test
