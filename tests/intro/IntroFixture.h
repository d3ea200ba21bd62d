#pragma once
// A headless game for the intro's and the menu sky's components: the real record store in a
// temporary data folder, the null renderer's visibility pass at the end of every frame, and
// scenes registered by the test, stepped by explicit frames.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "../support/TempFolder.h"
#include "localization/LocalizationSetup.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineHook.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/NullRenderer.h"
#include "store/RecordStoreScene.h"
#include "store/RecordStoreServices.h"
#include "store/SavingManager.h"

namespace rb::test {

class IntroFixture : public EngineHook {
 public:
  static constexpr Ticks kFrame = 10'000;  // 0.01 s

  IntroFixture() : store(std::make_unique<RecordStoreServices>(engine, folder.path())) {
    engine.addHook(*this);
    engine.addHook(localization);
    engine.services().provide(quality);
    engine.registerScene("hub", [](Scene& scene) { addRecordStore(scene); });
    engine.loadScene("hub");
    engine.frame(kFrame);
  }
  ~IntroFixture() override {
    engine.loadScene("hub");  // the test's scene ends while the store is still wired
    engine.frame(kFrame);
    engine.removeHook(*this);
    engine.removeHook(localization);
    store.reset();
  }
  void endFrame(Engine& e) override { renderer.renderFrame(e); }

  // A scene whose builder puts the record store first, then the test's content.
  void scene(const std::string& name, std::function<void(Scene&)> content) {
    engine.registerScene(name, [content](Scene& scene) {
      addRecordStore(scene);
      content(scene);
    });
  }
  void load(const std::string& name) {
    if (!engine.loadScene(name)) throw std::runtime_error("no scene " + name);
    engine.frame(kFrame);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(kFrame);
  }
  // Frames until this much more game time has passed.
  void gameSeconds(double s) {
    const Ticks end = engine.time().frameTicks() + toTicks(s);
    while (engine.time().frameTicks() < end) engine.frame(kFrame);
  }
  Scene& current() { return engine.currentScene(); }
  GameObject& object(const std::string& path) {
    GameObject* found = current().find(path);
    if (found == nullptr) throw std::runtime_error("no object " + path);
    return *found;
  }

  TempFolder folder{"rb-intro"};
  LocalizationHook localization;
  GraphicsQuality quality;
  NullRenderer renderer;
  Engine engine;
  std::unique_ptr<RecordStoreServices> store;
};

}  // namespace rb::test
