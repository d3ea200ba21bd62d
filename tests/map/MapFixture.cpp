/*
 * Builds and takes down the engine that the map tests run on. The constructor wires the store,
 * language, services, physics and collider taps, then starts in a small "hub" scene that holds the
 * record store. Tests write their records there, and load() saves them and moves to the menu
 * scene, whose map is built from them. Language settings belong to the process and not to the
 * engine, so they are reset at both ends of a fixture's life.
 */
#include "tests/map/MapFixture.h"

#include <stdexcept>

#include "localization/LocalizationSupport.h"
#include "menu/MenuGame.h"
#include "platform/anim/Animator.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/ui/ColliderTaps.h"
#include "progression/MapsManager.h"
#include "progression/StageVisibilityDetail.h"
#include "store/RecordStoreScene.h"
#include "store/SavingManager.h"
#include "tests/support/MenuFrame.h"

namespace rb::test {

namespace {

// The menu frame with the world map on it, offering the missions of these levels.
void buildFrame(Scene& scene, const std::array<bool, 20>& missionLevels) {
  MenuScene menu = buildMenuFrame(scene);
  // Must be set before addWorldMap, which builds the map from this menu description.
  menu.missionLevels = missionLevels;
  addWorldMap(menu);
}

}  // namespace

MapFixture::MapFixture() {
  store = std::make_unique<RecordStoreServices>(engine, folder.path());
  LocalizationSupport::resetProcessState();
  // English is fixed so that the machine's own language can't change what the tests read.
  LocalizationSupport::setUseSystemLanguage(false);
  LocalizationSupport::setCurrentLanguage(Language::English);
  engine.addHook(localization);
  engine.services().provide(uiInput);
  engine.services().provide(input);
  engine.services().provide(screen);
  engine.services().provide<GamesService>(games);
  installPhysics(engine);
  installColliderTaps(engine);
  engine.registerScene("hub", [](Scene& scene) { addRecordStore(scene); });
  // The lambda holds this and reads missionLevels when the scene is built, so a change made by a
  // test before load() still counts.
  engine.registerScene(MenuGame::kSceneName, [this](Scene& scene) { buildFrame(scene, missionLevels); });
  engine.loadScene("hub");
  // Runs a frame in the hub, so the record store scene is up before a test sets its first record.
  engine.frame(kFrame);
}

MapFixture::~MapFixture() {
  LocalizationSupport::resetProcessState();
  engine.loadScene("hub");  // the menu ends while the store is still wired
  engine.frame(kFrame);
  store.reset();
}

void MapFixture::setGame(int record, const std::string& key, const std::string& value) { SavingManager::setData(record, key, value); }
void MapFixture::setPlain(int record, const std::string& key, const std::string& value) { SavingManager::setDecData(record, key, value); }
std::string MapFixture::game(int record, const std::string& key) { return SavingManager::getData(record, key); }
std::string MapFixture::plain(int record, const std::string& key) { return SavingManager::getDecData(record, key); }

void MapFixture::load() {
  // Saving comes first because the menu reads the stored records while it starts.
  SavingManager::saveData();
  engine.loadScene(MenuGame::kSceneName);
  frames(1);
}

GameObject& MapFixture::object(const std::string& path) {
  GameObject* found = scene().find(path);
  // Throws instead of returning null, so a wrong path ends the test with its name in the message.
  if (found == nullptr) throw std::runtime_error("no object " + path);
  return *found;
}

MapsManager& MapFixture::maps() { return *MapsManager::Instance(); }
StageVisibilityDetail& MapFixture::markers() { return *StageVisibilityDetail::Instance(); }
CanvSwitch& MapFixture::pages() { return *scene().findComponent<CanvSwitch>(); }
bool MapFixture::shown(int page) { return pages().pageShown(page); }

std::string MapFixture::state(const Animator* anim) { return anim != nullptr ? anim->currentState() : std::string(); }

}  // namespace rb::test
