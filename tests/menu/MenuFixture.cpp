/*
 * Runs the menu scene without a device: the constructor wires a real record store and fake
 * services into an engine and parks it in an empty scene. Tests then write records, and openMenu
 * commits them, loads the menu and runs one frame. From there time moves only when a test asks for
 * frames. Records go through the static SavingManager and the language is process-wide, so the
 * teardown order matters and the language state is reset at both ends.
 */
#include "MenuFixture.h"

#include <stdexcept>

#include "content/menu/MenuScene.h"
#include "localization/LocalizationSupport.h"
#include "menu/MenuGame.h"
#include "pages/CanvSwitch.h"
#include "platform/prefs/PrefsStore.h"
#include "store/RecordStoreScene.h"
#include "store/SavingManager.h"

namespace rb::test {

int FakeAnalytics::count(std::string_view name) const {
  int n = 0;
  for (const auto& e : events) n += e == name ? 1 : 0;
  return n;
}

// The store comes first because the scenes registered below add their record store part when they
// load, and the last two lines already load one.
MenuFixture::MenuFixture() {
  store = std::make_unique<RecordStoreServices>(engine, folder.path());
  LocalizationSupport::resetProcessState();
  // Keeps the texts English whatever the language of the machine running the tests.
  LocalizationSupport::setUseSystemLanguage(false);
  LocalizationSupport::setCurrentLanguage(Language::English);
  engine.addHook(localization);
  engine.services().provide(uiInput);
  engine.services().provide(input);
  // Must be set before the engine runs a frame, since the hook dereferences it unchecked.
  inputFrames.input = &input;
  engine.addHook(inputFrames);
  // The explicit type registers the fake under its interface, which is what the menu looks up.
  engine.services().provide<RewardedAds>(ads);
  engine.services().provide<ReminderNotifications>(reminders);
  engine.services().provide<Browser>(browser);
  engine.services().provide<Analytics>(analytics);
  engine.services().provide<LangRecordStore>(langRecord);
  engine.registerScene("empty", [](Scene& scene) { addRecordStore(scene); });
  engine.registerScene("start_game", buildMenuScene);
  // Covers level_00 to level_19; a test loading a higher level needs this bound raised.
  for (int level = 0; level < 20; ++level)  // races without content: the menu only loads them
    engine.registerScene(MenuGame::levelSceneName(level), [](Scene& scene) { addRecordStore(scene); });
  engine.loadScene("empty");
  engine.frame(kFrame);
}

MenuFixture::~MenuFixture() {
  LocalizationSupport::resetProcessState();
  engine.loadScene("empty");  // the menu ends while the store is still wired
  store.reset();
}

void MenuFixture::setGame(int record, const std::string& key, const std::string& value) { SavingManager::setData(record, key, value); }
void MenuFixture::setPlain(int record, const std::string& key, const std::string& value) {
  SavingManager::setDecData(record, key, value);
}
std::string MenuFixture::game(int record, const std::string& key) { return SavingManager::getData(record, key); }
std::string MenuFixture::plain(int record, const std::string& key) { return SavingManager::getDecData(record, key); }

// Saving first lets records set by the test survive the scene load. The clock is replaced after
// the load but before the first frame, and reads `now` at each call, so a test can change it
// later. Opening the menu again builds a new scene, so use the newly returned reference.
MenuGame& MenuFixture::openMenu() {
  SavingManager::saveData();
  engine.loadScene("start_game");
  MenuGame* game = MenuGame::Instance();
  if (game == nullptr) throw std::runtime_error("no MenuGame in the menu scene");
  game->clock = [this] { return now; };
  engine.frame(kFrame);
  return *game;
}

// Runs whole frames until the end is reached, so an uneven span rounds up: 0.025 s is 25,000 ticks
// and takes three frames of 10,000.
void MenuFixture::seconds(double s) {
  const Ticks end = engine.time().realTicks() + toTicks(s);
  while (engine.time().realTicks() < end) engine.frame(kFrame);
}

void MenuFixture::spendRealTime(double s) {
  engine.frame(toTicks(s));  // one long frame: real time runs on, game time is clamped
}

// Also false when the current scene has no page switch, as in a level, so false alone does not
// prove the menu is still open.
bool MenuFixture::shown(int page) {
  auto* pages = scene().findComponent<CanvSwitch>();
  return pages != nullptr && pages->pageShown(page);
}

// Throws instead of returning null, so tests can chain calls on the result and a wrong path fails
// with its name.
GameObject& MenuFixture::object(const char* path) {
  GameObject* found = scene().find(path);
  if (found == nullptr) throw std::runtime_error(std::string("no object ") + path);
  return *found;
}

PrefsStore& MenuFixture::prefs() { return store->prefs(); }

}  // namespace rb::test
