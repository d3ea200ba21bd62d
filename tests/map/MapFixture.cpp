#include "tests/map/MapFixture.h"

#include <stdexcept>

#include "content/menu/MenuScene.h"
#include "localization/LocalizationSupport.h"
#include "menu/AnimDisable.h"
#include "menu/CameraFollowMenu.h"
#include "menu/MenuGame.h"
#include "platform/anim/Animator.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ColliderTaps.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiCanvas.h"
#include "progression/MapsManager.h"
#include "progression/StageVisibilityDetail.h"
#include "store/RecordStoreScene.h"
#include "store/SavingManager.h"

namespace rb::test {

namespace {

// The menu frame: what the menu scene's own builder provides to the parts' builders.
void buildFrame(Scene& scene) {
  addRecordStore(scene);
  GameObject& cameraObject = scene.createObject("MenuCamera");
  cameraObject.setTag("MainCamera");
  cameraObject.addComponent<Camera>();
  auto& camera = cameraObject.addComponent<CameraFollowMenu>();
  GameObject& canvas = scene.createObject("MenuCanvas");
  canvas.addComponent<UiCanvas>();
  auto& pages = canvas.addComponent<CanvSwitch>();
  GameObject& world = scene.createObject("MenuWorld");
  GameObject& flow = scene.createObject("MenuFlow");
  flow.addComponent<MenuGame>();
  MenuScene menu{scene, canvas, pages, {}, world, flow, camera};
  const auto fade = makeFadeController(0.25f);
  for (int i = 0; i < CanvSwitch::kMaxPages; ++i) {
    std::string name = "Page" + std::to_string(i);
    if (i == MenuGame::kMapPage) name = "Map";
    if (i >= MenuGame::kFirstLevelPage && i < MenuGame::kFirstLevelPage + 20)
      name = std::string("Level") + (i - 10 < 10 ? "0" : "") + std::to_string(i - 10);
    GameObject& page = canvas.createChild(name);
    page.addComponent<RectTransform>().stretch();
    page.addComponent<CanvasGroup>(0.0f);
    pages.anims.push_back(&page.addComponent<Animator>(fade));
    page.addComponent<AnimDisable>();
    menu.page[static_cast<std::size_t>(i)] = &page;
  }
  addWorldMap(menu);
}

}  // namespace

MapFixture::MapFixture() {
  store = std::make_unique<RecordStoreServices>(engine, folder.path());
  LocalizationSupport::resetProcessState();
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
  engine.registerScene(MenuGame::kSceneName, buildFrame);
  engine.loadScene("hub");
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
  SavingManager::saveData();
  engine.loadScene(MenuGame::kSceneName);
  frames(1);
}

GameObject& MapFixture::object(const std::string& path) {
  GameObject* found = scene().find(path);
  if (found == nullptr) throw std::runtime_error("no object " + path);
  return *found;
}

MapsManager& MapFixture::maps() { return *MapsManager::Instance(); }
StageVisibilityDetail& MapFixture::markers() { return *StageVisibilityDetail::Instance(); }
CanvSwitch& MapFixture::pages() { return *scene().findComponent<CanvSwitch>(); }
bool MapFixture::shown(int page) { return pages().pageShown(page); }

std::string MapFixture::state(const Animator* anim) { return anim != nullptr ? anim->currentState() : std::string(); }

}  // namespace rb::test
