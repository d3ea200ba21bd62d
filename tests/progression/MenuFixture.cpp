#include "tests/progression/MenuFixture.h"

#include <stdexcept>
#include <vector>

#include "content/menu/MenuScene.h"
#include "localization/LocalizationSupport.h"
#include "menu/AnimDisable.h"
#include "menu/CameraFollowMenu.h"
#include "menu/CanvSwitch.h"
#include "menu/LoadingInfo.h"
#include "menu/MenuGame.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiText.h"
#include "progression/GoalsManager.h"
#include "store/RecordStoreScene.h"
#include "store/SavingManager.h"

namespace rb::test {

namespace {

// The menu frame as the menu scene's builder makes it: store first, the canvas with one page
// object per used page number, the 3D world root, the managers' object and the camera.
void buildFrame(Scene& scene) {
  addRecordStore(scene);
  GameObject& canvas = scene.createObject("MenuCanvas");
  canvas.addComponent<UiCanvas>();
  auto& pages = canvas.addComponent<CanvSwitch>();
  GameObject& world = scene.createObject("MenuWorld");
  GameObject& flow = scene.createObject("MenuFlow");
  flow.addComponent<MenuGame>();
  flow.addComponent<LoadingInfo>();
  GameObject& cameraObject = scene.createObject("MenuCamera");
  auto& camera = cameraObject.addComponent<CameraFollowMenu>();
  MenuScene menu{scene, canvas, pages, {}, world, flow, camera};
  const auto fade = makeFadeController(0.25f);
  const std::pair<int, const char*> names[] = {{0, "Loading"}, {1, "Color"}, {2, "Title"}, {3, "Upgrade"},
                                               {4, "Hub"},     {5, "UpgradePopup"}, {6, "Cards"}, {8, "Goals"},
                                               {9, "Map"},     {34, "NewLevel"}, {35, "Quit"}, {36, "Cloud"}};
  pages.anims.assign(CanvSwitch::kMaxPages, nullptr);
  std::vector<std::pair<int, std::string>> all(std::begin(names), std::end(names));
  for (int level = 0; level < 20; ++level) all.emplace_back(MenuGame::kFirstLevelPage + level, "Level" + MenuGame::getDoubleInt(level));
  for (const auto& [number, name] : all) {
    GameObject& page = canvas.createChild(name);
    page.addComponent<RectTransform>().stretch();
    page.addComponent<CanvasGroup>(0.0f);
    pages.anims[static_cast<std::size_t>(number)] = &page.addComponent<Animator>(fade);
    page.addComponent<AnimDisable>();
    menu.page[static_cast<std::size_t>(number)] = &page;
  }
  addWorldMap(menu);
  addProgression(menu);
}

}  // namespace

MenuFixture::MenuFixture() {
  store = std::make_unique<RecordStoreServices>(engine, dataDir.path());
  LocalizationSupport::resetProcessState();
  LocalizationSupport::setUseSystemLanguage(false);
  LocalizationSupport::setCurrentLanguage(Language::English);
  engine.addHook(localization);
  engine.services().provide(input);
  engine.services().provide<GamesService>(games);
  engine.registerScene("hub", [](Scene& scene) { addRecordStore(scene); });
  engine.registerScene("start_game", buildFrame);
  engine.loadScene("hub");
  engine.frame(kFrame);
}

MenuFixture::~MenuFixture() {
  LocalizationSupport::resetProcessState();
  engine.loadScene("hub");  // the menu scene ends while the store is still wired
  store.reset();
}

void MenuFixture::setGame(int record, const std::string& key, const std::string& value) {
  SavingManager::setData(record, key, value);
}
void MenuFixture::setPlain(int record, const std::string& key, const std::string& value) {
  SavingManager::setDecData(record, key, value);
}
std::string MenuFixture::game(int record, const std::string& key) { return SavingManager::getData(record, key); }
std::string MenuFixture::plain(int record, const std::string& key) { return SavingManager::getDecData(record, key); }

void MenuFixture::allGoalsReported() {
  for (int i = 0; i < GoalsManager::kGoals; ++i) setGame(3, GoalsManager::goalKey(i), "2");
}

void MenuFixture::load() {
  SavingManager::saveData();
  engine.loadScene("start_game");
  frames(1);
}

GameObject& MenuFixture::object(const std::string& path) {
  GameObject* found = scene().find(path);
  if (found == nullptr) throw std::runtime_error("no object " + path);
  return *found;
}

bool MenuFixture::shown(int page) {
  auto* pages = scene().findComponent<CanvSwitch>();
  return pages != nullptr && pages->pageShown(page);
}

bool MenuFixture::tap(const std::string& path) {
  GameObject& o = object(path);
  auto* button = o.getComponent<UiButton>();
  return button != nullptr && o.activeInHierarchy() && CanvasGroup::effectiveAlpha(o) > 0.0f && button->tap();
}

std::string MenuFixture::text(const std::string& path) {
  GameObject& o = object(path);
  if (const auto* t = o.getComponent<UiText>()) return t->text;
  throw std::runtime_error("no text on " + path);
}

}  // namespace rb::test
