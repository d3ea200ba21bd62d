#include "content/menu/MenuScene.h"

#include <string>

#include "content/menu/MenuParts.h"
#include "localization/LangSelection.h"
#include "pages/AnimDisable.h"
#include "pages/CameraFollowMenu.h"
#include "menu/LoadManager.h"
#include "menu/LoadingInfo.h"
#include "menu/MenuGame.h"
#include "menu/QualityCheck.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiTouchBlocker.h"
#include "store/RecordStoreScene.h"

namespace rb {

namespace {

// The page object names by number; "" where the number is not used.
std::string pageName(int page) {
  switch (page) {
    case MenuGame::kLoadingPage: return "Loading";
    case MenuGame::kColorPage: return "Color";
    case MenuGame::kTitlePage: return "Title";
    case MenuGame::kUpgradePage: return "Upgrade";
    case MenuGame::kHubPage: return "Hub";
    case MenuGame::kUpgradePopupPage: return "UpgradePopup";
    case MenuGame::kCardsPage: return "Cards";
    case MenuGame::kGoalsPage: return "Goals";
    case MenuGame::kMapPage: return "Map";
    case MenuGame::kNewLevelPage: return "NewLevel";
    case MenuGame::kQuitPage: return "Quit";
    case MenuGame::kCloudPage: return "Cloud";
    case MenuGame::kLeaderboardPage: return "LeaderboardScreen";
    case MenuGame::kAchievementPage: return "AchievementScreen";
    default: break;
  }
  if (page >= MenuGame::kFirstLevelPage && page < MenuGame::kFirstLevelPage + 20)
    return "Level" + MenuGame::getDoubleInt(page - MenuGame::kFirstLevelPage);
  return {};
}

// A page fades in and out on real time (popups come up while the game is frozen) and falls idle
// after its animation (AnimDisable).
GameObject& menuPage(GameObject& canvas, const std::string& name, const AnimControllerRef& fade) {
  GameObject& page = canvas.createChild(name);
  page.addComponent<RectTransform>().stretch();
  page.addComponent<CanvasGroup>(0.0f);
  page.addComponent<Animator>(fade).setUnscaledTime(true);
  page.addComponent<AnimDisable>();
  return page;
}

}  // namespace

void buildMenuScene(Scene& scene) {
  addRecordStore(scene);

  GameObject& world = scene.createObject("MenuWorld");
  buildTitleView(world);

  GameObject& canvasObject = scene.createObject("MenuCanvas");
  canvasObject.addComponent<UiCanvas>();
  auto& pages = canvasObject.addComponent<CanvSwitch>();

  GameObject& flow = scene.createObject("MenuFlow");
  auto& game = flow.addComponent<MenuGame>();
  auto& loader = flow.addComponent<LoadManager>();
  auto& tips = flow.addComponent<LoadingInfo>();
  auto& language = flow.addComponent<LangSelection>();
  flow.addComponent<QualityCheck>();
  buildMenuCamera(scene, flow);
  auto& camera = *flow.getComponent<CameraFollowMenu>();

  MenuScene menu{scene, canvasObject, pages, {}, world, flow, camera, std::nullopt};
  const auto fade = makeFadeController(0.3f);
  // Drawing order: the hub first, under the sub-pages that open over it; the shop's popup over
  // the shop, cards and ball pages it opens from. The quit confirmation comes last of all.
  const auto addPage = [&](int number) {
    menu.page[static_cast<std::size_t>(number)] = &menuPage(canvasObject, pageName(number), fade);
  };
  addPage(MenuGame::kHubPage);
  for (int number = 0; number < CanvSwitch::kMaxPages; ++number) {
    const bool later = number == MenuGame::kHubPage || number == MenuGame::kUpgradePopupPage || number == MenuGame::kQuitPage;
    if (!pageName(number).empty() && !later) addPage(number);
  }
  addPage(MenuGame::kUpgradePopupPage);
  addMenuPoses(menu);
  buildLoadingPage(menu, loader, tips);
  buildTitlePage(menu, game);
  buildHubPage(menu, game);
  buildGoldPopup(menu);
  if (GameObject* logo = canvasObject.findChild("Title/Frame/LogoEng")) language.logo_eng = logo;
  if (GameObject* logo = canvasObject.findChild("Title/Frame/LogoRus")) language.logo_rus = logo;
  if (GameObject* follow = canvasObject.findChild("Hub/Side/FollowEng")) language.but_follow_eng = follow;
  if (GameObject* follow = canvasObject.findChild("Hub/Side/FollowRus")) language.but_follow_rus = follow;

  addMenuSky(menu);
  addWorldMap(menu);
  addProgression(menu);
  addShop(menu, game);
  buildOptionsPages(menu, game);
  addGamesService(menu, game);

  // Last, so they draw over everything: the touch blocker, then the quit confirmation, whose
  // buttons still take touches while the blocker holds the rest.
  GameObject& blocker = canvasObject.createChild("TouchBlocker");
  blocker.addComponent<RectTransform>().stretch();
  game.blockInput = &blocker.addComponent<UiTouchBlocker>();
  game.blockInput->setEnabled(false);
  GameObject& quit = menuPage(canvasObject, pageName(MenuGame::kQuitPage), fade);
  menu.page[MenuGame::kQuitPage] = &quit;
  buildQuitPage(quit, game);

  pages.anims.assign(static_cast<std::size_t>(MenuGame::kCloudPage + 1), nullptr);
  for (std::size_t i = 0; i < pages.anims.size(); ++i)
    if (menu.page[i] != nullptr) pages.anims[i] = menu.page[i]->getComponent<Animator>();
  hideButtonsOfEmptyPages(menu);
}

}  // namespace rb
