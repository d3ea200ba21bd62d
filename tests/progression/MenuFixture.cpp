/*
 * Runs the menu scene on a real engine and record store, and lets tests set records and then read
 * or tap objects by path. The constructor wires the services and loads the hub scene, which holds
 * the record store, so records can be set before the menu exists. A test sets its records first
 * and then calls load(), which saves them, enters the menu scene and runs one frame. Language
 * state belongs to the process, so it is reset at both ends to keep tests apart.
 */
#include "tests/progression/MenuFixture.h"

#include <stdexcept>
#include <vector>

#include "localization/LocalizationSupport.h"
#include "pages/CanvSwitch.h"
#include "menu/MenuGame.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiText.h"
#include "progression/GoalsManager.h"
#include "store/RecordStoreScene.h"
#include "store/SavingManager.h"
#include "tests/support/MenuFrame.h"

namespace rb::test {

namespace {

// The menu frame with the world map and the progression content on it.
void buildFrame(Scene& scene) {
  // The frame comes first because the map and the progression content are added onto the menu it
  // returns.
  MenuScene menu = buildMenuFrame(scene);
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

// Marks each goal as already taken by the service, so a walk opens no popups; a test then sets
// back to "0" just the goals it is about.
void MenuFixture::allGoalsReported() {
  for (int i = 0; i < GoalsManager::kGoals; ++i) setGame(3, GoalsManager::goalKey(i), "2");
}

void MenuFixture::load() {
  SavingManager::saveData();
  engine.loadScene("start_game");
  frames(1);
}

// Throws with the path in the message, so a mistyped path fails clearly instead of through a null
// pointer.
GameObject& MenuFixture::object(const std::string& path) {
  GameObject* found = scene().find(path);
  if (found == nullptr) throw std::runtime_error("no object " + path);
  return *found;
}

// Also false when the scene has no CanvSwitch.
bool MenuFixture::shown(int page) {
  auto* pages = scene().findComponent<CanvSwitch>();
  return pages != nullptr && pages->pageShown(page);
}

bool MenuFixture::tap(const std::string& path) {
  GameObject& o = object(path);
  auto* button = o.getComponent<UiButton>();
  // tap() stands last in the chain, so a button that is inactive or fully transparent is not
  // pressed and the result is false. A path that does not exist throws instead.
  return button != nullptr && o.activeInHierarchy() && CanvasGroup::effectiveAlpha(o) > 0.0f && button->tap();
}

std::string MenuFixture::text(const std::string& path) {
  GameObject& o = object(path);
  if (const auto* t = o.getComponent<UiText>()) return t->text;
  throw std::runtime_error("no text on " + path);
}

}  // namespace rb::test
