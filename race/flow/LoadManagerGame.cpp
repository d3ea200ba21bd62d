#include "race/flow/LoadManagerGame.h"

#include "pages/CanvSwitchGame.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "race/ball/CameraFollow.h"
#include "race/flow/MenuInGame.h"
#include "race/flow/ReadyManager.h"

namespace rb {

LoadManagerGame::LoadManagerGame() {
  bindWithArgs("loadScene", [this](const CallArgs& a) { loadScene(a.text(0)); });
  bind("load", [this] {
    if (!engine().loadScene(scene_name_)) log().error("race: cannot load scene \"" + scene_name_ + "\"");
  });
}

void LoadManagerGame::awake() {
  registerInstance(*this);
}

void LoadManagerGame::loadScene(std::string_view name) {
  scene_name_ = std::string(name);
  time().setTimeScale(1);
  if (ReadyManager::Instance() != nullptr && ReadyManager::Instance()->getIsReady())
    if (auto* pages = scene().findComponent<CanvSwitchGame>()) pages->switch_page_go_fast(MenuInGame::kResults, 99);
  if (auto* camera = scene().findComponent<CameraFollow>()) camera->fadeOut(static_cast<float>(kFadeSeconds));
  cancelInvoke("load");
  invoke("load", kLoadDelay);
}

}  // namespace rb
