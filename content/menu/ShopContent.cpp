// The shop's pages of the menu: the upgrade shop (page 3), its popup (page 5), the booster
// cards (page 6) and the ball page (page 1) with the colour change on the menu's ball.
//
// The pages stand in for the world map below the hub's status bar: their panels run from
// y 88 to 708 of the 1280x720 reference canvas, as the goals page's do.
#include <memory>
#include <string>

#include "content/menu/MenuParts.h"
#include "content/menu/MenuScene.h"
#include "content/ui/Widgets.h"
#include "menu/MenuBallDisplay.h"
#include "menu/MenuGame.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiText.h"
#include "progression/UpgradeManager.h"
#include "progression/UpgradePopup.h"
#include "progression/ball_selection.h"
#include "race/shared/BallLooks.h"

namespace rb {

namespace {

using ui::backdrop;
using ui::button;
using ui::image;
using ui::label;
using ui::localized;
using ui::place;

// Page panels use kPage. Strips, cards and ball buttons use kRow, which is also the colour of the
// "active" state in ballButtonController, so a ball button's starting image and its resting state
// stay the same only while both read this constant.
constexpr glm::vec4 kPage{0.05f, 0.07f, 0.11f, 0.96f};
constexpr glm::vec4 kRow{0.10f, 0.13f, 0.19f, 0.92f};
constexpr glm::vec4 kBuy{0.16f, 0.50f, 0.28f, 0.95f};
constexpr glm::vec4 kFree{0.92f, 0.18f, 0.22f, 0.95f};
constexpr glm::vec4 kDim{0.72f, 0.78f, 0.88f, 1.0f};
// The ability icons of the shop's ability row: protection, jump, acceleration, slow time.
const std::array<std::string, 4> kAbilityIcons{"abil_protect", "abil_jump", "abil_speed", "abil_slowtime"};

// Recolours the image on the button's own object. A button without a UiImage is left as it is.
void tint(UiButton& b, glm::vec4 color) {
  if (auto* look = b.gameObject().getComponent<UiImage>()) look->color = color;
}

// A button whose caption fits its own box (captions wrap to the box, never spill past it).
UiButton& fitted(GameObject& parent, const char* name, const char* textId, float x, float y, Component& target,
                 const char* operation, const CallArgs& args, glm::vec2 size, float textSize = 26.0f) {
  // The ball buttons pass a null textId and add their own texts, so the "Label" child is looked up
  // and its absence is accepted.
  UiButton& b = button(parent, name, textId, x, y, target, operation, args, size);
  if (GameObject* caption = b.gameObject().findChild("Label")) {
    // Leaves 8 units free on each side: a button 170 wide gets a caption box 154 wide.
    caption->getComponent<RectTransform>()->sizeDelta = {size.x - 16.0f, size.y};
    caption->getComponent<UiText>()->size = textSize;
  }
  return b;
}

// Wraps an item number as the single string argument of "selectItem". The numbers used on these
// pages are 1 to 5 for the upgrades, 6 to 8 for the cards, 13 for the free upgrade and 14 to 16
// for the free cards; they have to agree with what UpgradeManager expects.
CallArgs item(int x) { return CallArgs{{std::to_string(x)}}; }

// A left-aligned text whose box starts at `left`.
UiText& leftText(GameObject& parent, const char* name, const char* textId, float left, float y, float width, float size) {
  // Widgets are placed by their centre, so the left edge is turned into one by adding half the
  // width: left -480 with width 330 gives centre -315 and a box from -480 to -150. A null textId
  // makes a plain label whose text is filled in later.
  UiText& text = textId != nullptr ? localized(parent, name, textId, left + width * 0.5f, y, size)
                                   : label(parent, name, left + width * 0.5f, y, size);
  text.gameObject().getComponent<RectTransform>()->sizeDelta = {width, size * 1.6f};
  text.align = TextAlign::Left;
  return text;
}

// A slider used as a read-only gauge from 0 to 100 in whole steps. It is not interactable, so the
// player cannot drag a level.
UiSlider& levelBar(GameObject& parent, float x, float y, float width) {
  GameObject& object = parent.createChild("Bar");
  place(object, x, y, {width, 22});
  auto& bar = object.addComponent<UiSlider>();
  bar.minValue = 0;
  bar.maxValue = 100;
  bar.wholeNumbers = true;
  bar.interactable = false;
  bar.fillColor = ui::kGold;
  bar.trackColor = {0.22f, 0.27f, 0.36f, 1.0f};
  // Zero alpha hides the handle, leaving just the track and its fill.
  bar.handleColor = glm::vec4(0.0f);
  return bar;
}

// A price: a coin and the amount beside it.
UiText& price(GameObject& parent, float x, float y) {
  // The coin reaches 13 to each side of x and the amount's box starts at x + 20, which leaves a
  // gap of 7. In an upgrade row x is 250, so the box runs from 270 to 390, exactly where the buy
  // button's left edge begins; a wider box would run into it.
  image(parent, "Coin", "circle", x, y, ui::kGold, {26, 26});
  UiText& amount = leftText(parent, "Price", nullptr, x + 20, y, 120, 26);
  amount.color = ui::kGold;
  amount.bold = true;
  return amount;
}

// The close button calls the operation named by the last argument on the game, without arguments,
// and is also flagged as the one that closes its page. Each page therefore has to name its own
// hide operation.
void pageTitle(GameObject& page, const char* textId, MenuGame& game, const char* close) {
  UiText& title = localized(page, "Title", textId, 640, 124, 42);
  title.color = ui::kGold;
  title.bold = true;
  fitted(page, "Close", "prog_close", 1110, 124, game, close, {}, {170, 52}, 28).closesPage = true;
}

// --- the upgrade shop (page 3) ------------------------------------------------------------------

// A row of a list: a rounded strip; its widgets place from its centre.
GameObject& row(GameObject& page, const std::string& name, float y, float width = 1120.0f) {
  // The strip is centred at x 640, so a child at -520 appears at 120 on the canvas. The default
  // width of 1120 leaves 40 free on each side of the 1200 wide panel.
  return image(page, name.c_str(), "rounded", 640, y, kRow, {width, 70}).gameObject();
}

// Builds five rows from parallel arrays and hands each row's bar, percentage, price and button to
// the manager. The page must already exist in the menu, as its pointer is dereferenced unchecked.
void addUpgradePage(MenuScene& menu, MenuGame& game, UpgradeManager& shop) {
  GameObject& page = *menu.page[MenuHost::kUpgradePage];
  backdrop(page, 640, 398, {1200, 620}, kPage);
  pageTitle(page, "shop_title", game, "hideUpgrade");
  const char* const headers[5] = {"Upg_1", "Upg_2", "Upg_3", "Upg_4", "Protection_time"};
  const char* const icons[5] = {"arrow", "button_right", "ring", "abil_speed", "abil_protect"};
  // These arrays hold the addresses of the manager's pointer fields, so assigning through an
  // element fills the field itself. Index i must mean the same upgrade in the headers, icons,
  // bars, levels and buttons: index 2 is moving_force with but3 and item 3.
  UiSlider** bars[5] = {&shop.slip_force, &shop.turning_speed, &shop.moving_force, &shop.starting_speed,
                        &shop.ability_power};
  UiText** levels[5] = {&shop.slip_force_lvl, &shop.turning_speed_lvl, &shop.moving_force_lvl,
                        &shop.starting_speed_lvl, &shop.ability_power_lvl};
  UiButton** buttons[5] = {&shop.but1, &shop.but2, &shop.but3, &shop.but4, &shop.but5};
  for (int i = 0; i < 5; ++i) {
    // Rows stand at y 200, 280, 360, 440 and 520. At a height of 70 they leave 10 between them,
    // and the last ends at 555, clear of the free button, which starts at 605.
    GameObject& line = row(page, "Upgrade" + std::to_string(i + 1), 200.0f + 80.0f * static_cast<float>(i));
    UiImage& icon = image(line, "Icon", icons[i], -520, 0, i == 4 ? glm::vec4(1.0f) : kDim, {44, 44});
    UiText& name = leftText(line, "Name", headers[i], -480, 0, 330, 26);
    // The last row belongs to the ability, so the manager also gets its icon and name and can
    // change them. The icon it starts with, abil_protect, is the first entry of kAbilityIcons.
    if (i == 4) {
      shop.abil_icon = &icon;
      shop.abil_text = &name;
      shop.abil_text->color = ui::kGold;
    }
    *bars[i] = &levelBar(line, -10, 0, 260);
    UiText& percent = leftText(line, "Percent", nullptr, 135, 0, 90, 26);
    percent.bold = true;
    *levels[i] = &percent;
    shop.upgrade_price[static_cast<std::size_t>(i)] = &price(line, 250, 0);
    // Items count from 1 while the rows count from 0: the first row sells item 1 and the ability
    // row item 5.
    UiButton& buy = fitted(line, "Buy", "shop_buy", 470, 0, shop, "selectItem", item(i + 1), {160, 54});
    tint(buy, kBuy);
    *buttons[i] = &buy;
  }
  shop.sprites = kAbilityIcons;
  UiButton& free = fitted(page, "FreeUpgrade", "menu_try_free", 640, 634, shop, "selectItem", item(13), {340, 58});
  tint(free, kFree);
  shop.but_free_upg = &free;
}

// --- the booster cards (page 6) ----------------------------------------------------------------

void addCardsPage(MenuScene& menu, MenuGame& game, UpgradeManager& shop) {
  // Cards are numbered from 1 in object names, text ids and picture names, but the manager's
  // arrays start at 0, which is why both `card` and `at` are kept.
  GameObject& page = *menu.page[MenuHost::kCardsPage];
  backdrop(page, 640, 398, {1200, 620}, kPage);
  pageTitle(page, "cards_title", game, "hideCart");
  for (int card = 1; card <= 3; ++card) {
    const auto at = static_cast<std::size_t>(card - 1);
    const std::string name = "Card" + std::to_string(card);
    // The description's id is derived from the header's, so card 2 needs the texts "Upg_cart2" and
    // "Upg_cart2_desc".
    const std::string header = "Upg_cart" + std::to_string(card);
    // The centres are 280, 640 and 1000; with a width of 340 the cards are 20 apart.
    GameObject& panel = image(page, name.c_str(), "rounded", 280.0f + 360.0f * static_cast<float>(card - 1), 410, kRow,
                              {340, 500}).gameObject();
    image(panel, "Picture", ("card_" + std::to_string(card)).c_str(), 0, -170, glm::vec4(1.0f), {110, 110});
    UiText& stock = label(panel, "Stock", 70, -130, 30);
    stock.bold = true;
    shop.card_stock[at] = &stock;
    UiText& title = localized(panel, "Header", header.c_str(), 0, -82, 26);
    title.bold = true;
    title.gameObject().getComponent<RectTransform>()->sizeDelta = {300, 70};
    UiText& desc = localized(panel, "Description", (header + "_desc").c_str(), 0, 22, 22);
    // The lower half of the card is tightly stacked: this box ends at 84, the coin starts at 95,
    // the buy button covers 129 to 183 and the free button 194 to 238, inside the panel's edge at
    // 250. A taller box here needs the rest moved down.
    desc.gameObject().getComponent<RectTransform>()->sizeDelta = {300, 124};
    desc.color = kDim;
    shop.card_price[at] = &price(panel, -50, 108);
    // Cards 1 to 3 are items 6 to 8; their free versions below are items 14 to 16.
    UiButton& buy = fitted(panel, "Buy", "shop_buy", 0, 156, shop, "selectItem", item(5 + card), {220, 54});
    tint(buy, kBuy);
    UiButton& free = fitted(panel, "Free", "menu_try_free", 0, 216, shop, "selectItem", item(13 + card), {280, 44}, 22);
    tint(free, kFree);
    shop.but_free_card[at] = &free;
  }
}

// --- the popup (page 5) --------------------------------------------------------------------------

void addPopupPage(MenuScene& menu, UpgradeManager& shop) {
  GameObject& page = *menu.page[MenuHost::kUpgradePopupPage];
  auto& popup = page.addComponent<UpgradePopup>();
  GameObject& shade = page.createChild("Shade");
  // The shade fills the whole page and is a raycast target, so a tap beside the popup's panel
  // lands on it.
  shade.addComponent<RectTransform>().stretch();
  shade.addComponent<UiImage>(glm::vec4(0.0f, 0.0f, 0.0f, 0.5f)).raycastTarget = true;
  backdrop(page, 640, 390, {680, 400}, kPage);
  popup.header_item = &localized(page, "Header", "empty", 640, 240, 38);
  popup.header_item->color = ui::kGold;
  popup.header_item->bold = true;
  popup.header_item->gameObject().getComponent<RectTransform>()->sizeDelta = {620, 56};
  popup.item_desc_text = &localized(page, "Description", "empty", 640, 320, 26);
  popup.item_desc_text->gameObject().getComponent<RectTransform>()->sizeDelta = {600, 90};
  // Shares its place and box with the description above, so the two texts would be drawn over each
  // other if both had content at once. Both start with the id "empty".
  popup.item_level_text = &localized(page, "LevelLine", "empty", 640, 320, 28);
  popup.item_level_text->gameObject().getComponent<RectTransform>()->sizeDelta = {600, 90};
  popup.item_level_text->color = {1.0f, 0.55f, 0.45f, 1.0f};
  popup.image_gold = &image(page, "Coin", "circle", 590, 405, ui::kGold, {40, 40});
  popup.item_cost = &leftText(page, "Cost", nullptr, 620, 405, 200, 38);
  popup.item_cost->color = ui::kGold;
  popup.item_cost->bold = true;
  // The popup has two button layouts on the same line. No and Yes stand side by side, from 400 to
  // 620 and 660 to 880, while Cancel and Cancel2 both sit in the middle from 520 to 760 and
  // overlap them. Whoever opens the popup has to show just one layout.
  popup.but_no = &fitted(page, "No", "shop_cancel", 510, 515, shop, "backToGameMenu", {}, {220, 64}, 28);
  popup.but_yes = &fitted(page, "Yes", "shop_buy", 770, 515, shop, "buyItem", {}, {220, 64}, 28);
  tint(*popup.but_yes, kBuy);
  popup.but_cancel = &fitted(page, "Cancel", "Okay", 640, 515, shop, "backToGameMenu", {}, {240, 64}, 28);
  popup.but_cancel2 = &fitted(page, "Cancel2", "Okay", 640, 515, shop, "backToGameMenu", {}, {240, 64}, 28);
  // Yes is left out because it starts the purchase through "buyItem" and does not merely go back.
  for (UiButton* b : {popup.but_no, popup.but_cancel, popup.but_cancel2}) b->closesPage = true;
}

// --- the ball page (page 1) ----------------------------------------------------------------------

// A ball button: "active" and "selected" by trigger, "locked" and "buy" played.
AnimControllerRef ballButtonController() {
  auto c = std::make_shared<AnimController>();
  c->name = "ball_button";
  c->defaultState = "active";
  // Each colour track has a single key at 0.2 s and so names no starting colour, while the scale
  // is held at one value from 0 to 0.2 s.
  const auto colour = [](const char* name, glm::vec4 v, float scale) {
    return AnimState{name, 0.2f, false,
                     {{"color.r", {{0.2f, v.r}}}, {"color.g", {{0.2f, v.g}}}, {"color.b", {{0.2f, v.b}}},
                      {"scale", {{0.0f, scale}, {0.2f, scale}}}},
                     {}};
  };
  c->states.push_back(colour("active", kRow, 1.0f));
  c->states.push_back(colour("selected", {0.18f, 0.42f, 0.26f, 0.95f}, 1.05f));
  c->states.push_back(colour("locked", {0.08f, 0.09f, 0.12f, 0.95f}, 1.0f));
  c->states.push_back(colour("buy", {0.32f, 0.26f, 0.1f, 0.95f}, 1.0f));
  // An entry reads source state, target state, trigger, with "*" as any source. "locked" and "buy"
  // have no entry, so no trigger reaches them, but the two triggers lead out of them again.
  c->transitions = {{"*", "active", "active"}, {"*", "selected", "selected"}};
  return c;
}

// The stats block's "upd_N": a pulse after upgrade N was bought.
AnimControllerRef statsController() {
  auto c = std::make_shared<AnimController>();
  c->name = "ball_stats";
  c->defaultState = "idle";
  c->states.push_back(AnimState{"idle", 0.0f, false, {{"scale", {{0.0f, 1.0f}}}}, {}});
  // The five states look alike and differ just in name, so the number of the upgrade can be put
  // straight into the state's name. Each ends at scale 1, which leaves the block at its normal
  // size.
  for (int i = 1; i <= 5; ++i)
    c->states.push_back(AnimState{"upd_" + std::to_string(i), 0.5f, false,
                                  {{"scale", {{0.0f, 1.0f}, {0.15f, 1.06f}, {0.5f, 1.0f}}}}, {}});
  return c;
}

// Swells the menu's ball to 1.18 within 0.2 s and brings it back by 0.5 s. "idle" has no tracks,
// and as there are no transitions, "pump" has to be played by name.
AnimControllerRef pumpController() {
  auto c = std::make_shared<AnimController>();
  c->name = "ball_pump";
  c->defaultState = "idle";
  c->states.push_back(AnimState{"idle", 0.0f, false, {}, {}});
  c->states.push_back(AnimState{"pump", 0.5f, false, {{"scale", {{0.0f, 1.0f}, {0.2f, 1.18f}, {0.5f, 1.0f}}}}, {}});
  return c;
}

// A burst that waits to be played: it neither starts on its own nor loops. It emits at 260 a
// second for 0.3 s, about 78 particles, and the last fade 1.1 s after the start. The fixed seed
// makes each run of the program draw the same pattern.
ParticleSystem& sparks(GameObject& ball, const char* name, float speed, int seed) {
  auto& p = ball.createChild(name).addComponent<ParticleSystem>();
  p.playOnAwake = false;
  p.looping = false;
  p.additive = true;
  p.duration = 0.3f;
  p.emissionRate = 260.0f;
  p.startSize = 1.6f;
  p.startSpeed = speed;
  p.startLifetime = 0.8f;
  p.shape = EmitterShape::Sphere;
  p.shapeRadius = 7.0f;
  p.gravity = {0, -20, 0};
  p.seed = static_cast<std::uint32_t>(seed);
  return p;
}

// The patterned and the plain material of a ball differ only in the texture; colour and gloss are
// the same.
Material looks(const BallLook& look, bool patterned) {
  Material m;
  m.color = glm::vec4(look.color, 1.0f);
  if (patterned) m.texture = look.texture;
  m.glossiness = 0.7f;
  return m;
}

void addBallModels(MenuScene& menu, ball_selection& balls) {
  const BallLooks& all = BallLooks::game();
  for (int ball = 1; ball <= ball_selection::kBalls; ++ball) {
    const BallLook& look = all.ball(ball);
    // Two materials a ball, patterned first and plain second: ball 1 takes slots 0 and 1, ball 4
    // slots 6 and 7. Any reader of `mat` depends on this order.
    balls.mat[static_cast<std::size_t>(2 * ball - 2)] = looks(look, true);
    balls.mat[static_cast<std::size_t>(2 * ball - 1)] = looks(look, false);
    balls.color[static_cast<std::size_t>(ball - 1)] = glm::vec4(look.sparks, 1.0f);
    balls.ability_sprites[static_cast<std::size_t>(ball - 1)] = look.ability;
  }
  auto* display = menu.scene.findComponent<MenuBallDisplay>();
  // Without a ball on display the colours, materials and ability icons are already filled in, but
  // player_intro, player_anim, spr1 and spr2 are not set here.
  if (display == nullptr) return;
  GameObject& model = display->gameObject();
  balls.player_intro = display->body;
  balls.player_anim = &model.addComponent<Animator>(pumpController());
  balls.spr1 = &sparks(model, "ColourSparks", 18.0f, 11);
  balls.spr2 = &sparks(model, "ColourBurst", 40.0f, 12);
}

void addBallPage(MenuScene& menu, MenuGame& game, ball_selection& balls) {
  GameObject& page = *menu.page[MenuHost::kColorPage];
  // The ball itself stands in the middle of the view: the page keeps to the two sides.
  backdrop(page, 640, 124, {1200, 72}, kPage);
  pageTitle(page, "balls_title", game, "hideColor");
  // The stats block, top left: the upgrades every ball shares and the ability of this one.
  GameObject& stats = image(page, "Stats", "rounded", 210, 290, kPage, {340, 260}).gameObject();
  // The animator sits on the whole block, so a pulse scales all five lines together, whichever
  // upgrade was bought.
  balls.abil_anim = &stats.addComponent<Animator>(statsController());
  const char* const statNames[5] = {"Upg_1", "Upg_2", "Upg_3", "Upg_4", "shop_ability"};
  for (int i = 0; i < 5; ++i) {
    const std::string name = "Stat" + std::to_string(i + 1);
    GameObject& line = stats.createChild(name);
    // Lines stand 48 apart from -96 to 96 and are 44 high, so they span -118 to 118 of the block's
    // -130 to 130.
    place(line, 0, -96.0f + 48.0f * static_cast<float>(i), {320, 44});
    leftText(line, "Name", statNames[i], -150, 0, 236, 22);
    UiText& value = leftText(line, "Value", nullptr, 92, 0, 64, 22);
    value.bold = true;
    value.color = ui::kGold;
    balls.stats[static_cast<std::size_t>(i)] = &value;
  }
  // The ability of the chosen ball, top right.
  GameObject& ability = image(page, "Ability", "rounded", 1070, 290, kPage, {340, 260}).gameObject();
  localized(ability, "Heading", "shop_ability", 0, -90, 26).color = kDim;
  balls.ability_icon = &image(ability, "Icon", "abil_protect", 0, -10, glm::vec4(1.0f), {88, 88});
  balls.ability_text = &localized(ability, "Name", "empty", 0, 80, 26);
  balls.ability_text->bold = true;
  balls.ability_text->gameObject().getComponent<RectTransform>()->sizeDelta = {320, 40};
  // The four balls below them, two a side.
  const auto buttonLook = ballButtonController();
  const BallLooks& all = BallLooks::game();
  // Unlike "selectItem", choosing a ball takes no argument: the number is part of the operation's
  // name.
  const char* const select[4] = {"selectBall1", "selectBall2", "selectBall3", "selectBall4"};
  for (int ball = 1; ball <= ball_selection::kBalls; ++ball) {
    const auto at = static_cast<std::size_t>(ball - 1);
    const BallLook& look = all.ball(ball);
    const std::string name = "Ball" + std::to_string(ball);
    // Balls 1 and 2 go left and 3 and 4 right, odd numbers above even ones. Ball 3 stands at 1070,
    // 496.
    const float x = ball <= 2 ? 210.0f : 1070.0f;
    const float y = (ball % 2 == 1) ? 496.0f : 632.0f;
    UiButton& b = fitted(page, name.c_str(), nullptr, x, y, balls, select[ball - 1], {}, {340, 124});
    GameObject& object = b.gameObject();
    object.getComponent<UiImage>()->color = kRow;
    balls.but_ball[at] = &object.addComponent<Animator>(buttonLook);
    image(object, "Swatch", "circle", -128, 0, glm::vec4(look.color, 1.0f), {68, 68});
    image(object, "AbilityIcon", look.ability.c_str(), -128, 0, glm::vec4(1.0f), {36, 36});
    UiText& title = leftText(object, "Name", look.name.c_str(), -84, -26, 250, 24);
    title.bold = true;
    UiText& state = leftText(object, "State", "empty", -84, 22, 250, 22);
    // Replaces the height of about 35 that leftText gives with 56, room for a state text that
    // wraps to a second line.
    state.gameObject().getComponent<RectTransform>()->sizeDelta = {250, 56};
    state.color = kDim;
    balls.ball_state[at] = &state;
  }
  balls.ball_index = &label(page, "BallIndex", 1240, 700, 10);
  // The index text is built inactive, so ball_selection has a real text to hold while the page
  // shows nothing of it.
  balls.ball_index->gameObject().setActive(false);
}

}  // namespace

// Both managers are added first because the pages need them: the buttons take them as targets and
// the builders fill in their widget pointers. Pages 1, 3, 5 and 6 must already exist in the menu
// at this point.
void addShop(MenuScene& menu, MenuGame& game) {
  auto& shop = menu.flow.addComponent<UpgradeManager>();
  auto& balls = menu.flow.addComponent<ball_selection>();
  addUpgradePage(menu, game, shop);
  addCardsPage(menu, game, shop);
  addPopupPage(menu, shop);
  addBallModels(menu, balls);
  addBallPage(menu, game, balls);
}

}  // namespace rb
