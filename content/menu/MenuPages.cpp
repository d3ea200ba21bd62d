// The pages the menu controller owns: the loading page with its tip, the title page, the hub's
// menu buttons with their badges, and the quit confirmation; and the menu's gold pop-up.
//
// Every page holds a "Frame": the 1280x720 reference layout centred on the screen, so wider and
// taller screens keep it whole and centred. Inside a frame, positions are from its centre; the
// pages keep their content within 300 px of it, which every screen from 4:3 to 21:9 shows.
#include <memory>
#include <string>
#include <vector>

#include "content/menu/MenuParts.h"
#include "content/menu/MenuScene.h"
#include "content/ui/Widgets.h"
#include "pages/AnimDisable.h"
#include "menu/LoadManager.h"
#include "menu/LoadingInfo.h"
#include "menu/MenuGame.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "race/flow/gold_scores.h"

namespace rb {

namespace {

using ui::backdrop;
using ui::button;
using ui::image;
using ui::label;
using ui::localized;
using ui::kGold;

constexpr glm::vec4 kAccent{0.98f, 0.55f, 0.16f, 0.95f};   // the start and continue buttons
constexpr glm::vec4 kTeal{0.12f, 0.52f, 0.58f, 0.95f};     // the hub's buttons
constexpr glm::vec4 kBadge{0.92f, 0.18f, 0.22f, 1.0f};     // reward and teaser badges
constexpr glm::vec4 kIce{0.82f, 0.9f, 1.0f, 1.0f};

// The centred reference layout of a page; an anchor other than the centre pins it to an edge.
GameObject& frame(GameObject& page, const char* name = "Frame", glm::vec2 anchor = {0.5f, 0.5f}, glm::vec2 size = {1280, 720}) {
  GameObject& f = page.createChild(name);
  f.addComponent<RectTransform>(anchor, glm::vec2(0.0f), size, anchor);
  return f;
}

// Moves and resizes a widget the builders placed.
void reshape(GameObject& widget, float x, float y, glm::vec2 size) {
  auto* rect = widget.getComponent<RectTransform>();
  rect->anchoredPosition = {x, y};
  rect->sizeDelta = size;
}

void tint(UiButton& b, glm::vec4 color) {
  if (auto* look = b.gameObject().getComponent<UiImage>()) look->color = color;
}

AnimControllerRef spinController() {
  auto c = std::make_shared<AnimController>();
  c->name = "spin";
  c->defaultState = "spin";
  c->states.push_back(AnimState{"spin", 1.2f, true, {{"rotation.z", {{0.0f, 0.0f}, {1.2f, -360.0f}}}}, {}});
  return c;
}

// The loading indicator: visible while the race loads, fading out on "hide".
AnimControllerRef indicatorController() {
  auto c = std::make_shared<AnimController>();
  c->name = "load_indicator";
  c->defaultState = "loading";
  c->states.push_back(AnimState{"loading", 0.0f, false, {{"alpha", {{0.0f, 1.0f}}}}, {}});
  c->states.push_back(AnimState{"hidden", 0.4f, false, {{"alpha", {{0.0f, 1.0f}, {0.4f, 0.0f}}}}, {}});
  c->transitions = {{"*", "hidden", "hide"}};
  return c;
}

// The highlight put on a button that has a free offer: a slow pulse of its size.
AnimControllerRef highlightController() {
  auto c = std::make_shared<AnimController>();
  c->name = "highlight";
  c->defaultState = "pulse";
  c->states.push_back(AnimState{"pulse", 1.0f, true, {{"scale", {{0.0f, 1.0f}, {0.5f, 1.08f}, {1.0f, 1.0f}}}}, {}});
  return c;
}

AnimControllerRef buttonController() {
  auto c = std::make_shared<AnimController>();
  c->name = "button";
  c->defaultState = "normal";
  c->states.push_back(AnimState{"normal", 0.0f, false, {{"scale", {{0.0f, 1.0f}}}}, {}});
  return c;
}

// A badge: "show" when it is activated, "hide" fades it.
AnimControllerRef badgeController() {
  auto c = std::make_shared<AnimController>();
  c->name = "badge";
  c->defaultState = "show";
  c->states.push_back(AnimState{"show", 0.6f, true, {{"scale", {{0.0f, 1.0f}, {0.3f, 1.15f}, {0.6f, 1.0f}}}}, {}});
  c->states.push_back(AnimState{"hidden", 0.3f, false, {{"scale", {{0.0f, 1.0f}, {0.3f, 0.0f}}}}, {}});
  c->transitions = {{"*", "hidden", "hide"}};
  return c;
}

GameObject& badge(GameObject& parent, const char* name, const char* textId, float x, float y, glm::vec2 size) {
  GameObject& b = parent.createChild(name);
  ui::place(b, x, y, size);
  b.addComponent<UiImage>(kBadge, "rounded");
  b.addComponent<Animator>(badgeController());
  if (textId != nullptr) localized(b, "Label", textId, 0, 0, 18).bold = true;
  return b;
}

constexpr glm::vec4 kBlue{0.23f, 0.35f, 0.72f, 0.95f};  // the follow-us buttons
constexpr float kSideStep = 84.0f;

UiButton& sideButton(GameObject& column, const char* name, const char* textId, MenuGame& game, const char* operation,
                     glm::vec4 color) {
  UiButton& b = button(column, name, textId, 0, 0, game, operation, {260, 66});
  tint(b, color);
  if (GameObject* caption = b.gameObject().findChild("Label")) caption->getComponent<UiText>()->size = 26.0f;
  return b;
}

// Stacks a column's shown buttons from the top of its panel and fits the panel around them; a
// column with none goes away. The two follow-us buttons share one place: the language shows one.
void stackColumn(GameObject& column) {
  std::vector<GameObject*> placed;
  GameObject* russian = nullptr;
  for (const auto& child : column.children()) {
    if (child->getComponent<UiButton>() == nullptr) continue;
    if (child->name() == "FollowRus") russian = child.get();
    else if (child->activeSelf() || child->name() == "FollowEng") placed.push_back(child.get());
  }
  const float height = kSideStep * static_cast<float>(placed.size()) + 24.0f;
  float y = -height * 0.5f + 12.0f + kSideStep * 0.5f;
  for (GameObject* b : placed) {
    b->getComponent<RectTransform>()->anchoredPosition.y = y;
    if (b->name() == "FollowEng" && russian != nullptr) russian->getComponent<RectTransform>()->anchoredPosition.y = y;
    y += kSideStep;
  }
  if (GameObject* panel = column.findChild("Panel")) panel->getComponent<RectTransform>()->sizeDelta.y = height;
  column.setActive(!placed.empty());
}

}  // namespace

void buildLoadingPage(MenuScene& menu, LoadManager& loader, LoadingInfo& tips) {
  GameObject& page = *menu.page[MenuGame::kLoadingPage];
  GameObject& shade = page.createChild("Shade");
  shade.addComponent<RectTransform>().stretch();
  shade.addComponent<UiImage>(glm::vec4(0.03f, 0.05f, 0.09f, 0.88f)).raycastTarget = true;
  GameObject& f = frame(page);
  backdrop(f, 0, 0, {1040, 400}, ui::kPanel);
  localized(f, "Heading", "menu_tip", 0, -160, 34).color = kGold;
  GameObject& tipCard = f.createChild("Tip");
  ui::place(tipCard, -330, 0, {260, 260});
  tipCard.addComponent<UiImage>(glm::vec4(0.16f, 0.22f, 0.32f, 1.0f), "rounded");
  tips.image = &image(tipCard, "Picture", "star", 0, 0, kGold, {190, 190});
  UiText& text = localized(f, "TipText", "hl01", 120, 0, 26);
  reshape(text.gameObject(), 120, 0, {640, 300});
  text.align = TextAlign::Left;
  tips.text = &text;
  // The tip pictures: a shape and a colour each.
  const char* shapes[] = {"star", "circle", "ring", "glow", "arrow", "rounded"};
  const glm::vec4 colours[] = {{1.0f, 0.82f, 0.25f, 1}, {0.35f, 0.75f, 1.0f, 1}, {0.45f, 0.95f, 0.45f, 1},
                               {1.0f, 0.55f, 0.25f, 1}, {0.85f, 0.45f, 1.0f, 1}, {1.0f, 0.4f, 0.45f, 1}};
  for (int i = 0; i < LoadingInfo::kTips; ++i)
    tips.helpSprites[static_cast<std::size_t>(i)] = {shapes[i % 6], colours[(i / 6 + i) % 6]};
  tips.helpSprites[LoadingInfo::kFollowUsPosition].sprite = "follow_eng";

  GameObject& indicator = f.createChild("Indicator");
  ui::place(indicator, -120, 260, {340, 60});
  indicator.addComponent<CanvasGroup>(1.0f);
  loader.load_indicator = &indicator.addComponent<Animator>(indicatorController());
  GameObject& ring = indicator.createChild("Ring");
  ui::place(ring, 60, 30, {44, 44});  // inside the indicator's own group: from its top-left corner
  ring.addComponent<UiImage>(kGold, "ring");
  ring.addComponent<Animator>(spinController()).setUnscaledTime(true);
  UiText& caption = localized(indicator, "Label", "loading", 200, 30, 28);
  caption.color = kIce;
  UiButton& go = button(f, "Continue", "Continue", 330, 260, loader, "load", {280, 76});
  tint(go, kAccent);
  go.interactable = false;
  loader.but_continue = &go;
}

void buildTitlePage(MenuScene& menu, MenuGame& game) {
  GameObject& page = *menu.page[MenuGame::kTitlePage];
  GameObject& f = frame(page);
  GameObject& banner = f.createChild("Banner");
  ui::place(banner, 0, -216, {760, 160});
  banner.addComponent<UiImage>(glm::vec4(0.05f, 0.08f, 0.14f, 0.72f), "rounded");
  UiText& eng = localized(f, "LogoEng", "menu_logo", 0, -234, 92);
  UiText& rus = localized(f, "LogoRus", "menu_logo", 0, -234, 92);
  for (UiText* logo : {&eng, &rus}) {
    logo->bold = true;
    logo->color = kGold;
  }
  rus.gameObject().setActive(false);
  localized(f, "Subtitle", "menu_subtitle", 0, -168, 28).color = kIce;
  UiButton& start = button(f, "Start", "menu_play", 0, 180, game, "start_game", {320, 84});
  tint(start, kAccent);
  if (menu.scene.engine().hasScene("intro")) {
    UiButton& intro = button(f, "Intro", "menu_intro", 0, 262, game, "playIntro", {300, 56});
    intro.gameObject().findChild("Label")->getComponent<UiText>()->size = 24.0f;
  }
}

void buildHubPage(MenuScene& menu, MenuGame& game) {
  GameObject& page = *menu.page[MenuGame::kHubPage];
  // The right-hand column below the status bar's 96 px; its buttons are stacked once the parts
  // are built (stackHubButtons), so an absent one leaves no gap.
  GameObject& side = frame(page, "Side", {1.0f, 0.5f}, {320, 720});
  side.getComponent<RectTransform>()->anchoredPosition = {-16.0f, 0.0f};
  backdrop(side, 0, 0, {300, 300}, glm::vec4(0.05f, 0.08f, 0.13f, 0.72f));
  UiButton& video = sideButton(side, "Video", "menu_video", game, "showAdsVideo", kTeal);
  image(video.gameObject(), "Coin", "circle", -112, 0, kGold, {26, 26});
  // The caption sits right of the coin, so longer translations clear it.
  GameObject& caption = *video.gameObject().findChild("Label");
  caption.getComponent<UiText>()->size = 22.0f;
  caption.getComponent<RectTransform>()->anchoredPosition.x = 14.0f;
  game.but_video = &video;
  sideButton(side, "Goals", "menu_goals", game, "showGoals", kTeal);
  UiButton& follow = sideButton(side, "FollowEng", "menu_follow", game, "openFollowUsEng", kBlue);
  UiButton& followRus = sideButton(side, "FollowRus", "menu_follow", game, "openFollowUsRus", kBlue);
  followRus.gameObject().setActive(false);  // the language decides which one shows
  for (UiButton* b : {&follow, &followRus}) {
    GameObject& reward = badge(b->gameObject(), "Reward", nullptr, 100, -30, {84, 34});
    image(reward, "Coin", "circle", -24, 0, kGold, {22, 22});
    label(reward, "Amount", 12, 0, 18).bold = true;
    (b == &follow ? game.followUsEng_text : game.followUsRus_text) = &reward;
  }
  // The cards and upgrades buttons with their free-offer teasers (shown only with their pages).
  GameObject& left = frame(page, "Shop", {0.0f, 0.5f}, {320, 720});
  left.getComponent<RectTransform>()->anchoredPosition = {16.0f, 0.0f};
  backdrop(left, 0, 0, {300, 210}, glm::vec4(0.05f, 0.08f, 0.13f, 0.72f));
  UiButton& cards = sideButton(left, "Cards", "menu_cards", game, "showCart", kTeal);
  UiButton& upgrades = sideButton(left, "Upgrades", "menu_shop", game, "showUpgrade", kTeal);
  sideButton(left, "Balls", "menu_balls", game, "showColor", kTeal);
  const auto normal = buttonController();
  game.but_improve = &cards.gameObject().addComponent<Animator>(normal);
  game.but_upgrade = &upgrades.gameObject().addComponent<Animator>(normal);
  game.animContHighlight = highlightController();
  game.try_for_free = &badge(cards.gameObject(), "TryForFree", "menu_try_free", 70, -36, {150, 32});
  game.try_for_free_upg = &badge(upgrades.gameObject(), "TryForFree", "menu_try_free", 70, -36, {150, 32});
  game.try_for_free->setActive(false);
  game.try_for_free_upg->setActive(false);
}

void buildQuitPage(GameObject& page, MenuGame& game) {
  GameObject& shade = page.createChild("Shade");
  shade.addComponent<RectTransform>().stretch();
  shade.addComponent<UiImage>(glm::vec4(0.0f, 0.0f, 0.0f, 0.55f));
  GameObject& f = frame(page);
  backdrop(f, 0, 0, {620, 300});
  localized(f, "Question", "quit_title", 0, -60, 44).color = kIce;
  UiButton& yes = button(f, "Yes", "confirm_yes", -140, 70, game, "AppQuit", {220, 72});
  tint(yes, glm::vec4(0.75f, 0.2f, 0.2f, 0.95f));
  UiButton& no = button(f, "No", "confirm_no", 140, 70, game, "CancelAppQuit", {220, 72});
  tint(no, kTeal);
}

void buildGoldPopup(MenuScene& menu) {
  GameObject& popup = menu.canvas.createChild("GoldPopup");
  popup.addComponent<RectTransform>(glm::vec2(0.5f, 0.0f), glm::vec2(0.0f, 150.0f), glm::vec2(320.0f, 80.0f));
  auto& group = popup.addComponent<CanvasGroup>(0.0f);
  auto c = std::make_shared<AnimController>();
  c->name = "gold_popup";
  c->defaultState = "idle";
  c->states.push_back(AnimState{"idle", 0.0f, false, {}, {}});
  for (const char* state : {"show_gold", "deduct_gold"})
    c->states.push_back(AnimState{state, 1.6f, false,
                                  {{"alpha", {{0.0f, 0.0f}, {0.2f, 1.0f}, {1.2f, 1.0f}, {1.6f, 0.0f}}}},
                                  {}});
  auto& anim = popup.addComponent<Animator>(c);
  anim.setUnscaledTime(true);
  auto& disable = popup.addComponent<AnimDisable>();
  // Inside the pop-up's own group, positions are from its top-left corner.
  image(popup, "Coin", "circle", 90, 40, kGold, {44, 44});
  UiText& text = label(popup, "Text", 0, 0, 44);
  reshape(text.gameObject(), 210, 40, {200, 64});
  text.align = TextAlign::Left;
  text.bold = true;
  text.color = kGold;
  auto& gold = menu.flow.addComponent<gold_scores>();
  gold.text = &text;
  gold.anim = &anim;
  gold.anim_dis = &disable;
  gold.canv_group = &group;
}

void hideButtonsOfEmptyPages(MenuScene& menu) {
  GameObject* hub = menu.page[MenuGame::kHubPage];
  const auto built = [&menu](int number) {
    const GameObject* page = menu.page[static_cast<std::size_t>(number)];
    return page != nullptr && !page->children().empty();
  };
  if (GameObject* cards = hub->findChild("Shop/Cards")) cards->setActive(built(MenuGame::kCardsPage));
  if (GameObject* upgrades = hub->findChild("Shop/Upgrades")) upgrades->setActive(built(MenuGame::kUpgradePage));
  if (GameObject* balls = hub->findChild("Shop/Balls")) balls->setActive(built(MenuGame::kColorPage));
  if (GameObject* goals = hub->findChild("Side/Goals")) goals->setActive(built(MenuGame::kGoalsPage));
  for (const char* column : {"Side", "Shop"})
    if (GameObject* c = hub->findChild(column)) {
      stackColumn(*c);
      if (MenuGame* game = menu.flow.getComponent<MenuGame>()) game->hub_columns.push_back(c);
    }
}

}  // namespace rb
