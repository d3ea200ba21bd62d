#pragma once
// The menu scene's frame as its builder hands it to the parts' builders (the store first, the
// canvas with its page switcher and one page object per used page number, the 3D world root,
// the managers' object and a still camera), for tests that build one part or two on it
// without the rest of the menu.
#include <string>
#include <utility>
#include <vector>

#include "content/menu/MenuScene.h"
#include "pages/AnimDisable.h"
#include "pages/CameraFollowMenu.h"
#include "pages/CanvSwitch.h"
#include "menu/LoadingInfo.h"
#include "menu/MenuGame.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiCanvas.h"
#include "store/RecordStoreScene.h"

namespace rb::test {

inline MenuScene buildMenuFrame(Scene& scene) {
  addRecordStore(scene);
  GameObject& cameraObject = scene.createObject("MenuCamera");
  cameraObject.setTag("MainCamera");
  cameraObject.addComponent<Camera>();
  auto& camera = cameraObject.addComponent<CameraFollowMenu>();  // without a lens to move: still
  GameObject& canvas = scene.createObject("MenuCanvas");
  canvas.addComponent<UiCanvas>();
  auto& pages = canvas.addComponent<CanvSwitch>();
  GameObject& world = scene.createObject("MenuWorld");
  GameObject& flow = scene.createObject("MenuFlow");
  flow.addComponent<MenuGame>();
  flow.addComponent<LoadingInfo>();
  MenuScene menu{scene, canvas, pages, {}, world, flow, camera, std::nullopt};
  const auto fade = makeFadeController(0.25f);
  std::vector<std::pair<int, std::string>> names = {
      {0, "Loading"}, {1, "Color"}, {2, "Title"}, {3, "Upgrade"},  {4, "Hub"},       {5, "UpgradePopup"},
      {6, "Cards"},   {8, "Goals"}, {9, "Map"},   {34, "NewLevel"}, {35, "Quit"},    {36, "Cloud"}};
  for (int level = 0; level < 20; ++level)
    names.emplace_back(MenuGame::kFirstLevelPage + level, "Level" + MenuGame::getDoubleInt(level));
  pages.anims.assign(CanvSwitch::kMaxPages, nullptr);
  for (const auto& [number, name] : names) {
    GameObject& page = canvas.createChild(name);
    page.addComponent<RectTransform>().stretch();
    page.addComponent<CanvasGroup>(0.0f);
    pages.anims[static_cast<std::size_t>(number)] = &page.addComponent<Animator>(fade);
    page.addComponent<AnimDisable>();
    menu.page[static_cast<std::size_t>(number)] = &page;
  }
  return menu;
}

}  // namespace rb::test
