/*
 * Builds the progression side of the menu: the hub's status bar with its gold pop-up, the goals
 * page, the 3D present, the level-up page, the stage task panel and the information and goal
 * popup. The builders create objects under a page, the canvas or the world, add the component that
 * runs them and point its fields at the widgets just made; taps come back to components as
 * operation names. addProgression calls the builders in turn, and addPresent has to run before the
 * level-up page and the popup, which take their tap targets from its result. A builder whose
 * numbered page is null returns without building anything.
 */
#include <glm/gtc/matrix_transform.hpp>
#include <cmath>
#include <memory>
#include <string>

#include "content/menu/MenuScene.h"
#include "content/ui/Widgets.h"
#include "localization/TextIds.h"
#include "pages/AnimDisable.h"
#include "pages/CameraFollowMenu.h"
#include "menu/MenuGame.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/render/Geometry.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiWorldWindow.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiText.h"
#include "progression/CloseLvlBut.h"
#include "progression/GoalsManager.h"
#include "progression/GoalsPager.h"
#include "progression/InfoPopup.h"
#include "progression/NewLevel.h"
#include "progression/StageCloseInfo.h"
#include "progression/StageTasksManager.h"
#include "progression/UpdateStatus.h"
#include "race/flow/RaceText.h"
#include "race/flow/gold_scores.h"

namespace rb {

namespace {

using ui::backdrop;
using ui::button;
using ui::image;
using ui::label;
using ui::localized;
using ui::place;

constexpr glm::vec4 kRow{0.10f, 0.13f, 0.19f, 0.92f};
constexpr glm::vec4 kRowDone{0.12f, 0.36f, 0.20f, 0.95f};
constexpr glm::vec4 kLine{0.10f, 0.13f, 0.19f, 0.92f};
constexpr glm::vec4 kLineDone{0.14f, 0.42f, 0.22f, 0.95f};
constexpr glm::vec4 kLineFlash{0.55f, 0.95f, 0.45f, 1.0f};
constexpr glm::vec4 kPresentRed{0.78f, 0.12f, 0.16f, 1.0f};
// The present stands well to the side of the world's origin. The "present" camera pose is worked
// out from this same point, so moving it moves box and view together.
constexpr glm::vec3 kPresentAt{-820.0f, 0.0f, 0.0f};

// The booster cards' colours: steering, power-ups, ability, experience, unbreakable.
constexpr glm::vec4 kCardTint[UpdateStatus::kCards] = {{0.35f, 0.75f, 1.0f, 1.0f}, {0.45f, 0.95f, 0.45f, 1.0f},
                                                       {1.0f, 0.6f, 0.25f, 1.0f}, {0.85f, 0.45f, 1.0f, 1.0f},
                                                       {1.0f, 0.35f, 0.35f, 1.0f}};

AnimTrack colourTrack(const char* channel, std::initializer_list<AnimKey> keys) { return AnimTrack{channel, keys}; }

// A state that holds (or blends to) one colour.
AnimState colourState(const char* name, float length, glm::vec4 from, glm::vec4 to) {
  // With length 0 both keys fall on time 0, so "from" and "to" should be equal, as in the idle
  // states. The alpha of the two colours is ignored, since the tracks cover red, green and blue.
  return AnimState{name, length, false,
                   {colourTrack("color.r", {{0, from.r}, {length, to.r}}), colourTrack("color.g", {{0, from.g}, {length, to.g}}),
                    colourTrack("color.b", {{0, from.b}, {length, to.b}})},
                   {}};
}

// Panels that fade in and out: "show", "hide" and the named variants.
AnimControllerRef panelController(std::initializer_list<const char*> shows, std::initializer_list<const char*> hides) {
  // The names in a list all get the same 0.3 s fade, so a variant differs from "show" or "hide" by
  // name alone. {"show", "show_3"} and {"hide", "hide_3"} give five states, "idle" included.
  auto c = std::make_shared<AnimController>();
  c->name = "panel";
  c->defaultState = "idle";
  // Unlike an idle state without tracks, this one sets alpha to 0, so a panel that goes back to
  // "idle" is invisible whatever played before.
  c->states.push_back(AnimState{"idle", 0.0f, false, {{"alpha", {{0, 0}}}}, {}});
  for (const char* s : shows) c->states.push_back(AnimState{s, 0.3f, false, {{"alpha", {{0, 0}, {0.3f, 1}}}}, {}});
  for (const char* h : hides) c->states.push_back(AnimState{h, 0.3f, false, {{"alpha", {{0, 1}, {0.3f, 0}}}}, {}});
  return c;
}

// A task line: "idle" (open), "green" (done before), "yes" (done now: a flash, then green).
AnimControllerRef taskLineController() {
  auto c = std::make_shared<AnimController>();
  c->name = "task_line";
  c->defaultState = "idle";
  // Writes kLine instead of leaving the colour alone, so a line that was green turns plain again
  // when it returns to "idle".
  c->states.push_back(colourState("idle", 0.0f, kLine, kLine));
  c->states.push_back(colourState("green", 0.2f, kLine, kLineDone));
  // Red, for example, goes from 0.10 up to 0.55 at 0.1 s and down to 0.14 at 0.4 s. It ends on the
  // same kLineDone as "green", so both ways of being done look alike afterwards.
  c->states.push_back(AnimState{"yes", 0.4f, false,
                                {colourTrack("color.r", {{0, kLine.r}, {0.1f, kLineFlash.r}, {0.4f, kLineDone.r}}),
                                 colourTrack("color.g", {{0, kLine.g}, {0.1f, kLineFlash.g}, {0.4f, kLineDone.g}}),
                                 colourTrack("color.b", {{0, kLine.b}, {0.1f, kLineFlash.b}, {0.4f, kLineDone.b}})},
                                {}});
  return c;
}

// "done" starts straight at the flash colour, with no blend from kRow, and settles on kRowDone
// within half a second; "idle" puts the plain row colour back.
AnimControllerRef goalRowController() {
  auto c = std::make_shared<AnimController>();
  c->name = "goal_row";
  c->defaultState = "idle";
  c->states.push_back(colourState("idle", 0.0f, kRow, kRow));
  c->states.push_back(colourState("done", 0.5f, kLineFlash, kRowDone));
  return c;
}

// The gold counter flashes green when gold comes in and red when it is spent.
AnimControllerRef goldCounterController() {
  auto c = std::make_shared<AnimController>();
  c->name = "gold_counter";
  c->defaultState = "idle";
  // No tracks, so the counter keeps the gold colour set on its text. Both flashes end on that same
  // ui::kGold, which avoids a jump when they finish.
  c->states.push_back(AnimState{"idle", 0.0f, false, {}, {}});
  c->states.push_back(colourState("gold_get", 1.2f, {0.5f, 1.0f, 0.5f, 1}, ui::kGold));
  c->states.push_back(colourState("gold_deduct", 1.2f, {1.0f, 0.4f, 0.35f, 1}, ui::kGold));
  return c;
}

// The present box: "present" bobs and turns it slowly; "unlock" pops it open and away.
AnimControllerRef presentController() {
  auto c = std::make_shared<AnimController>();
  c->name = "present";
  c->defaultState = "idle";
  c->states.push_back(AnimState{"idle", 0.0f, false, {{"scale", {{0, 0}}}}, {}});
  // Loops without a seam because the last keys match the first: height 8, 16 and 8 again, and a
  // full turn from 0 to 360 in 4 s. The lowest height, 8, is also the y at which addPresent places
  // the box.
  c->states.push_back(AnimState{"present", 4.0f, true,
                                {{"scale", {{0, 1}}},
                                 {"position.y", {{0, 8}, {2, 16}, {4, 8}}},
                                 {"rotation.y", {{0, 0}, {4, 360}}}},
                                {}});
  // Takes over from the scale of 1 that "present" holds, swells to 1.35 at 0.2 s and shrinks to 0
  // at 0.6 s, the same hidden size as "idle".
  c->states.push_back(AnimState{"unlock", 0.6f, false, {{"scale", {{0, 1}, {0.2f, 1.35f}, {0.6f, 0}}}}, {}});
  return c;
}

// An overlay on the canvas (not a numbered page): a stretched, transparent group.
GameObject& overlay(GameObject& canvas, const char* name, AnimControllerRef controller, CanvasGroup*& group,
                    Animator*& anim, AnimDisable*& dis) {
  // Besides the new object, the caller gets its three components through the reference parameters,
  // which are overwritten whatever they held. The alpha of 0 keeps the overlay invisible until a
  // state of its controller shows it.
  GameObject& o = canvas.createChild(name);
  o.addComponent<RectTransform>().stretch();
  group = &o.addComponent<CanvasGroup>(0.0f);
  anim = &o.addComponent<Animator>(std::move(controller));
  dis = &o.addComponent<AnimDisable>();
  return o;
}

// A left-aligned text whose box starts at x.
UiText& leftText(GameObject& parent, const char* name, float left, float y, float width, float size) {
  // label() places a box by its centre, so half the width is added to the left edge. The gold
  // counter, with left 82 and width 180, is centred at 172 and covers 82 to 262.
  UiText& text = label(parent, name, left + width * 0.5f, y, size);
  text.gameObject().getComponent<RectTransform>()->sizeDelta = {width, size * 1.6f};
  text.align = TextAlign::Left;
  return text;
}

// A child group laid out in canvas coordinates (its children place from the top-left).
GameObject& subGroup(GameObject& parent, const char* name) {
  // Stretching it over the parent keeps the coordinates of the children the same as on the canvas,
  // while the group can be switched on and off as one object.
  GameObject& g = parent.createChild(name);
  g.addComponent<RectTransform>().stretch();
  g.addComponent<CanvasGroup>(1.0f);
  return g;
}

// The flow object's own MenuGame comes first, then one found anywhere in the scene. The result can
// be null, so callers have to test it.
MenuGame* menuGame(MenuScene& menu) {
  if (auto* own = menu.flow.getComponent<MenuGame>()) return own;
  return menu.scene.findComponent<MenuGame>();
}

// --- the hub's status bar -------------------------------------------------------------------

// An icon that is also a button.
void tappable(UiImage& icon, Component& target, const char* operation) {
  icon.raycastTarget = true;
  icon.gameObject().addComponent<UiButton>().onClick(target, operation);
}

void addStatusBar(MenuScene& menu) {
  GameObject* hub = menu.page[MenuGame::kHubPage];
  // Returning here also skips the gold pop-up at the end of this function, although that hangs on
  // the canvas and not on the hub.
  if (hub == nullptr) return;
  GameObject& bar = subGroup(*hub, "Status");
  auto& status = bar.addComponent<UpdateStatus>();
  backdrop(bar, 640, 42, {1240, 68});
  tappable(image(bar, "GoldIcon", "circle", 52, 42, ui::kGold, {40, 40}), status, "openGold");
  status.gold = &leftText(bar, "Gold", 82, 42, 180, 34);
  status.gold->color = ui::kGold;
  status.gold->bold = true;
  status.anim = &status.gold->gameObject().addComponent<Animator>(goldCounterController());
  status.anim->setEnabled(false);
  tappable(image(bar, "LevelIcon", "star", 300, 42, {0.55f, 0.85f, 1.0f, 1.0f}, {40, 40}), status, "openLevel");
  status.current_level = &leftText(bar, "Level", 330, 42, 170, 30);
  authorTextId(*status.current_level, "player_level");
  status.next_level = &leftText(bar, "NextLevel", 530, 42, 360, 24);
  authorTextId(*status.next_level, "next_level");
  status.next_level->color = {0.85f, 0.9f, 1.0f, 1.0f};
  // The experience total feeds the next-level line; it is not shown on its own.
  status.exp = &label(bar, "Exp", 700, 42, 20);
  status.exp->gameObject().setActive(false);
  for (int card = 1; card <= UpdateStatus::kCards; ++card) {
    const std::string name = "Card" + std::to_string(card);
    // Cards count from 1 and the arrays from 0. The icons sit at x 930, 994, 1058, 1122 and 1186;
    // the last ends at 1210, inside the bar's backdrop, which ends at 1260.
    UiImage& icon = image(bar, name.c_str(), "rounded", 930.0f + 64.0f * (card - 1), 42, kCardTint[card - 1], {48, 48});
    status.cart_img[static_cast<std::size_t>(card - 1)] = &icon;
    image(icon.gameObject(), "Mark", card == 4 ? "star" : card == 5 ? "abil_protect" : "glow", 0, 0,
          {1, 1, 1, 0.85f}, {28, 28});
    // The first three cards carry a stock label. It is not stored in status; its child name
    // "Stock" is the handle to it.
    if (card <= 3) {
      UiText& stock = label(icon.gameObject(), "Stock", 16, 14, 20);
      stock.bold = true;
    }
  }
  // The menu's gold pop-up, under the gold counter.
  if (menu.scene.findComponent<gold_scores>() == nullptr) {
    // Built just when the scene has no gold_scores yet, so that a second pop-up does not appear
    // beside an existing one.
    GameObject& pop = menu.canvas.createChild("GoldPopup");
    pop.addComponent<RectTransform>().stretch();
    auto& popup = pop.addComponent<gold_scores>();
    popup.canv_group = &pop.addComponent<CanvasGroup>(0.0f);
    auto c = std::make_shared<AnimController>();
    c->name = "gold_popup";
    c->defaultState = "idle";
    c->states.push_back(AnimState{"idle", 0.0f, false, {{"alpha", {{0, 0}}}}, {}});
    // Both names play the same curve: in within 0.15 s, held until 1.5 s, gone at 2 s. The states
    // differ in name, not in look.
    for (const char* s : {"show_gold", "deduct_gold"})
      c->states.push_back(AnimState{s, 2.0f, false, {{"alpha", {{0, 0}, {0.15f, 1}, {1.5f, 1}, {2.0f, 0}}}}, {}});
    popup.anim = &pop.addComponent<Animator>(c);
    popup.anim_dis = &pop.addComponent<AnimDisable>();
    popup.text = &label(pop, "Text", 170, 100, 34);
    popup.text->color = ui::kGold;
    popup.text->bold = true;
  }
}

// --- the goals page -------------------------------------------------------------------------

// The authored end of each counting goal's bar text (the part from the first "/" on); nullptr
// for the goals without a count, whose bar shows a localized "Not_done" / "Done".
const char* barSuffix(int goal) {
  // Indexed by the goal counted from 0, without a range check, so the table must follow the order
  // of the goals. The caller puts "0 " in front: goal index 1 gives "0 / 100", while index 0 is
  // null and gets the localized text.
  static const char* const kSuffix[GoalsManager::kGoals] = {
      nullptr,  "/ 100", "/ 500", "/ 2000", "/ 20", "/ 100", "/ 300", "/ 20", "/ 100", "/ 300",
      "/ 20",   "/ 100", "/ 300", "/ 100",   "/ 500", "/ 2000", "/ 20", "/ 100", "/ 300", "/ 3",
      "/ 10",   "/ 19",  nullptr, nullptr,   nullptr, nullptr, nullptr, nullptr, "/ 5",   "/ 12",
      "/ 19",   "/ 3",   "/ 10",  "/ 19",    nullptr, "/ 3",   "/ 10",  "/ 19",  nullptr, nullptr};
  return kSuffix[goal];
}

void addGoalsPage(MenuScene& menu) {
  GameObject* page = menu.page[MenuGame::kGoalsPage];
  if (page == nullptr) return;
  auto& goals = page->addComponent<GoalsManager>();
  auto& pager = page->addComponent<GoalsPager>();
  backdrop(*page, 640, 398, {1200, 620}, {0.05f, 0.07f, 0.11f, 0.96f});
  UiText& title = localized(*page, "Title", "goals_title", 640, 124, 42);
  title.color = ui::kGold;
  title.bold = true;
  const auto rowController = goalRowController();
  constexpr float kTop = 184.0f;
  constexpr float kStep = 56.0f;
  for (int i = 0; i < GoalsManager::kGoals; ++i) {
    const std::string name = "Goal" + std::to_string(i + 1);
    // Rows of different sets share the same places, and the pager's groups decide which set is
    // seen. The first row is at 184 and the second at 240; row number perSet starts again at 184.
    const float y = kTop + kStep * static_cast<float>(i % pager.perSet);
    GameObject& row = page->createChild(name);
    place(row, 640, y, {1100, 50});
    pager.rows.push_back(&row.addComponent<CanvasGroup>(1.0f));
    row.addComponent<UiImage>(kRow, "rounded");
    goals.goals_anim[static_cast<std::size_t>(i)] = &row.addComponent<Animator>(rowController);
    // The row is a group of its own (the pager fades it): its children place from its top-left.
    constexpr float cx = 550.0f;
    // cx and cy are half of the 1100 by 50 row. From them the number lands at x 35, the text
    // covers 70 to 770 and the bar 780 to 1080, so the columns do not touch.
    constexpr float cy = 25.0f;
    UiText& number = label(row, "Number", cx - 515, cy, 22);
    number.text = std::to_string(i + 1);
    number.color = {0.6f, 0.68f, 0.8f, 1.0f};
    UiText& text = localized(row, "Text", goalTextId(i).c_str(), cx - 130, cy, 22);
    text.gameObject().getComponent<RectTransform>()->sizeDelta = {700, 36};
    text.align = TextAlign::Left;
    GameObject& barObject = row.createChild("Bar");
    place(barObject, cx + 380, cy, {300, 26});
    auto& bar = barObject.addComponent<UiSlider>();
    bar.minValue = 0;
    // The bar is built with a range of 0 to 100 for all goals, whatever count its text names. It
    // is a display: it takes no input, and the fully transparent handle colour hides the knob.
    bar.maxValue = 100;
    bar.wholeNumbers = true;
    bar.interactable = false;
    bar.fillColor = ui::kGold;
    bar.trackColor = {0.22f, 0.27f, 0.36f, 1.0f};
    bar.handleColor = glm::vec4(0.0f);
    // A bar gets either a child "Text" with a count or a child "Lang" with a localized word, not
    // both, so code that looks one up by name must expect the other kind.
    if (const char* suffix = barSuffix(i)) {
      UiText& barText = label(barObject, "Text", 0, 0, 20);
      barText.text = std::string("0 ") + suffix;
      barText.bold = true;
    } else {
      UiText& lang = localized(barObject, "Lang", "Not_done", 0, 0, 20);
      lang.bold = true;
    }
  }
  pager.previous = &button(*page, "Previous", "prog_prev", 420, 660, pager, "previousSet", {200, 54});
  pager.label = &label(*page, "SetLabel", 640, 660, 26);
  pager.next = &button(*page, "Next", "prog_next", 860, 660, pager, "nextSet", {200, 54});
  // Without a MenuGame there is no target for hideGoals, so the page is then built without its
  // Close button.
  if (MenuGame* game = menuGame(menu))
    button(*page, "Close", "prog_close", 1110, 124, *game, "hideGoals", {170, 52}).closesPage = true;
}

// --- the 3D present ---------------------------------------------------------------------------

MeshRef presentMesh() {
  auto mesh = std::make_shared<Mesh>();
  const glm::vec4 gold = ui::kGold;
  // The body is 30 high around y 15 and so stands on y 0; the lid, 8 high around 34, continues
  // from 30 to 38. Keeping the base at 0 lets the box scale from its foot.
  geometry::append(*mesh, *geometry::box({40, 30, 40}, kPresentRed), glm::translate(glm::mat4(1), {0, 15, 0}));
  geometry::append(*mesh, *geometry::box({44, 8, 44}, kPresentRed), glm::translate(glm::mat4(1), {0, 34, 0}));
  // The bands are one unit larger than the box they wrap, 41 against 40 and 45 against 44, so they
  // stand out by half a unit. Equal sizes would put two faces in one plane and make them flicker.
  geometry::append(*mesh, *geometry::box({7, 39, 41}, gold), glm::translate(glm::mat4(1), {0, 19, 0}));
  geometry::append(*mesh, *geometry::box({41, 39, 7}, gold), glm::translate(glm::mat4(1), {0, 19, 0}));
  geometry::append(*mesh, *geometry::box({45, 9, 8}, gold), glm::translate(glm::mat4(1), {0, 34, 0}));
  geometry::append(*mesh, *geometry::box({8, 9, 45}, gold), glm::translate(glm::mat4(1), {0, 34, 0}));
  // The two loops of the bow. The matrix scales first and then moves, so the offset of 7 is not
  // stretched; with a half width of 6 * 1.2 = 7.2 the loops just meet in the middle.
  for (float side : {-1.0f, 1.0f})
    geometry::append(*mesh, *geometry::sphere(6, 10, 6, gold),
                     glm::scale(glm::translate(glm::mat4(1), {side * 7, 42, 0}), {1.2f, 0.8f, 0.7f}));
  return mesh;
}

// Carries what addPresent built to the pages that use it. The pointers own nothing: the components
// belong to their objects in the scene, so the struct itself may go once the builders have copied
// what they need.
struct Present {
  Animator* anim = nullptr;
  ParticleSystem* sparkles = nullptr;
  ParticleSystem* burst = nullptr;
  Collider* closeLevel = nullptr;
  Collider* closeInfo = nullptr;
  CloseLvlBut* levelTap = nullptr;
  StageCloseInfo* infoTap = nullptr;
};

Present addPresent(MenuScene& menu) {
  Present p;
  GameObject& root = menu.world.createChild("Present");
  root.transform().position = kPresentAt;
  GameObject& plinth = root.createChild("Plinth");
  plinth.transform().scale = {1.0f, 0.14f, 1.0f};
  plinth.addComponent<MeshRenderer>(geometry::sphere(80, 32, 12, {0.86f, 0.9f, 0.97f, 1}), Material{});
  for (int i = 0; i < 5; ++i) {
    GameObject& rock = root.createChild("Rock" + std::to_string(i));
    // 1.256 is about a fifth of a full turn, which spreads the five rocks evenly; their circle of
    // radius 95 lies outside the plinth's 80.
    const float a = 1.256f * static_cast<float>(i) + 0.4f;
    rock.transform().position = {std::cos(a) * 95.0f, 4.0f, std::sin(a) * 95.0f};
    rock.addComponent<MeshRenderer>(geometry::rock(12.0f + 3.0f * static_cast<float>(i % 3), 40u + static_cast<std::uint32_t>(i),
                                                   {0.55f, 0.58f, 0.64f, 1}),
                                    Material{});
  }
  GameObject& box = root.createChild("Box");
  box.transform().position = {0, 8, 0};
  Material shiny;
  shiny.glossiness = 0.6f;
  box.addComponent<MeshRenderer>(presentMesh(), shiny);
  p.anim = &box.addComponent<Animator>(presentController());
  box.transform().scale = glm::vec3(0.0f);  // hidden until a popup shows it
  GameObject& sparkles = root.createChild("Sparkles");
  sparkles.transform().position = {0, 20, 0};
  p.sparkles = &sparkles.addComponent<ParticleSystem>();
  p.sparkles->playOnAwake = false;
  p.sparkles->additive = true;
  p.sparkles->startColor = {1.0f, 0.85f, 0.35f, 1.0f};
  p.sparkles->startSize = 3.5f;
  p.sparkles->startSpeed = 30.0f;
  p.sparkles->startLifetime = 1.6f;
  p.sparkles->emissionRate = 24.0f;
  p.sparkles->shape = EmitterShape::Sphere;
  p.sparkles->shapeRadius = 34.0f;
  p.sparkles->gravity = {0, 10, 0};
  GameObject& burst = root.createChild("Burst");
  burst.transform().position = {0, 30, 0};
  p.burst = &burst.addComponent<ParticleSystem>();
  p.burst->playOnAwake = false;
  // One burst and no loop: 600 particles a second for 0.25 s make about 150.
  p.burst->looping = false;
  p.burst->additive = true;
  p.burst->duration = 0.25f;
  p.burst->emissionRate = 600.0f;
  p.burst->startColor = {1.0f, 0.9f, 0.5f, 1.0f};
  p.burst->startSize = 5.0f;
  p.burst->startSpeed = 160.0f;
  p.burst->shape = EmitterShape::Sphere;
  p.burst->gravity = {0, -120, 0};
  p.burst->seed = 7;
  // The tap targets: the level-up popup's and the goal popup's close buttons, both the box.
  for (const bool level : {true, false}) {
    // Both tap boxes fill the same space, a cube of 60 around y 30, roomier than the present
    // itself. They have separate colliders because each popup gets its own: NewLevel holds
    // closeLevel, InfoPopup holds closeInfo.
    GameObject& tap = root.createChild(level ? "CloseLevel" : "CloseInfo");
    tap.transform().position = {0, 30, 0};
    auto& collider = tap.addComponent<BoxCollider>();
    collider.size = {60, 60, 60};
    collider.isTrigger = true;
    if (level) {
      p.closeLevel = &collider;
      p.levelTap = &tap.addComponent<CloseLvlBut>();
    } else {
      p.closeInfo = &collider;
      p.infoTap = &tap.addComponent<StageCloseInfo>();
    }
  }
  menu.camera.addPose("present", kPresentAt + glm::vec3(0, 70, 190), kPresentAt + glm::vec3(0, 30, 0));
  return p;
}

// --- the level-up page --------------------------------------------------------------------------

// The menu stays out of reach while a present waits to be opened; the present itself still takes
// its tap through the shade.
void presentShade(GameObject& popup) {
  GameObject& shade = popup.createChild("Shade");
  shade.addComponent<RectTransform>().stretch();
  shade.addComponent<UiImage>(glm::vec4(0.0f, 0.0f, 0.0f, 0.2f)).raycastTarget = true;
  shade.addComponent<UiWorldWindow>();
}

void addNewLevelPage(MenuScene& menu, const Present& present) {
  GameObject* page = menu.page[MenuGame::kNewLevelPage];
  if (page == nullptr) return;
  auto& popup = page->addComponent<NewLevel>();
  popup.closeLvlBut = present.closeLevel;
  presentShade(*page);
  // This panel covers y 90 to 270 and the lower one 568 to 688, which leaves the middle of the
  // screen free for the 3D present.
  backdrop(*page, 640, 180, {620, 180});
  UiText& title = localized(*page, "Title", "new_level", 640, 130, 48);
  title.color = ui::kGold;
  title.bold = true;
  popup.level_text = &label(*page, "LevelText", 640, 205, 64);
  popup.level_text->bold = true;
  backdrop(*page, 640, 628, {620, 120});
  localized(*page, "Gift", inputWording(page->scene().engine(), "new_level_gift").c_str(), 640, 600, 28);
  // Calls the same CloseLvlBut that sits on the present's tap box, so the button and the box lead
  // to one handler.
  button(*page, "Open", "prog_open", 640, 650, *present.levelTap, "onTap", {240, 50});
}

// --- the stage task panel ---------------------------------------------------------------------

void addStageTasks(MenuScene& menu) {
  CanvasGroup* group = nullptr;
  Animator* anim = nullptr;
  AnimDisable* dis = nullptr;
  GameObject& panel = overlay(menu.canvas, "StageTasks", panelController({"show", "show_3"}, {"hide", "hide_3"}), group,
                              anim, dis);
  auto& tasks = panel.addComponent<StageTasksManager>();
  tasks.raycast = group;
  tasks.anim_main = anim;
  tasks.anim_dis = dis;
  // Icon and tint pairs in a fixed order. The fifth and sixth are the same white circle, so an
  // entry cannot be told by its picture and the order has to be kept.
  tasks.sprites = {{"arrow", {0.45f, 0.8f, 1.0f, 1}},     {"abil_protect", {0.5f, 1.0f, 0.6f, 1}},
                   {"button_right", {0.9f, 0.9f, 1.0f, 1}}, {"abil_speed", {0.45f, 0.7f, 1.0f, 1}},
                   {"circle", {1, 1, 1, 1}},                {"circle", {1, 1, 1, 1}},
                   {"glow", {0.6f, 0.85f, 1.0f, 1}},         {"spark", {0.85f, 0.55f, 1.0f, 1}},
                   {"circle", {1.0f, 0.88f, 0.2f, 1}},      {"circle", {0.3f, 0.5f, 1.0f, 1}}};
  // Catches taps meant for the menu behind. It has no UiWorldWindow, in contrast to presentShade,
  // because nothing in the 3D world needs to be tapped here.
  GameObject& shade = panel.createChild("Shade");
  shade.addComponent<RectTransform>().stretch();
  shade.addComponent<UiImage>(glm::vec4(0.0f, 0.0f, 0.0f, 0.3f)).raycastTarget = true;
  backdrop(panel, 640, 380, {900, 560});
  tasks.title = &label(panel, "Title", 640, 140, 44);
  tasks.title->color = ui::kGold;
  tasks.title->bold = true;
  localized(panel, "Subtitle", "stage_tasks", 640, 190, 24);
  const auto lineController = taskLineController();
  const char* const shortcut[4] = {"task1Select", "task2Select", "task3Select", "task4Select"};
  const char* const icons[4] = {"circle", "star", "ring", "arrow"};
  const glm::vec4 tints[4] = {ui::kGold, {1.0f, 0.4f, 0.35f, 1}, {0.45f, 0.8f, 1.0f, 1}, {0.45f, 0.8f, 1.0f, 1}};
  for (int i = 0; i < 4; ++i) {
    const std::string name = "Task" + std::to_string(i + 1);
    GameObject& line = panel.createChild(name);
    place(line, 640, 262.0f + 78.0f * static_cast<float>(i), {820, 64});
    line.addComponent<UiImage>(kLine, "rounded");
    tasks.anim_task[static_cast<std::size_t>(i)] = &line.addComponent<Animator>(lineController);
    UiImage& icon = image(line, "Icon", icons[i], -370, 0, tints[i], {44, 44});
    // The icons of lines two to four are handed to StageTasksManager; the first line's is not, so
    // it has no field there and is built as the gold circle.
    if (i == 1) tasks.icon2 = &icon;
    if (i == 2) tasks.icon3 = &icon;
    if (i == 3) tasks.icon4 = &icon;
    UiText& text = localized(line, "Text", "empty", -60, 0, 24);
    text.gameObject().getComponent<RectTransform>()->sizeDelta = {560, 40};
    text.align = TextAlign::Left;
    tasks.task[static_cast<std::size_t>(i)] = &text;
    tasks.but_task[static_cast<std::size_t>(i)] = &button(line, "Go", "prog_go", 330, 0, tasks, shortcut[i], {130, 48});
    if (i == 3) tasks.line4 = &line;
  }
  tasks.but_back = &button(panel, "Back", "prog_back", 500, 600, tasks, "buttonBack", {220, 64});
  // The back key presses Back and not Continue, so leaving the panel that way does not go on to
  // buttonContinue.
  tasks.but_back->closesPage = true;
  tasks.but_continue = &button(panel, "Continue", "Continue", 780, 600, tasks, "buttonContinue", {220, 64});
}

// --- the information and goal popup -----------------------------------------------------------

void addInfoPopup(MenuScene& menu, const Present& present) {
  CanvasGroup* group = nullptr;
  Animator* anim = nullptr;
  AnimDisable* dis = nullptr;
  GameObject& root = overlay(menu.canvas, "InfoPopup", panelController({"show", "unlock_show"}, {"hide", "unlock_hide"}),
                             group, anim, dis);
  auto& popup = root.addComponent<InfoPopup>();
  popup.anim = anim;
  popup.anim_dis = dis;
  popup.anim_present = present.anim;
  popup.spr_present = present.sparkles;
  popup.spr_present2 = present.burst;
  popup.closeButton = present.closeInfo;

  // Info and Goal are two contents of one overlay and share its fade. InfoPopup holds a pointer to
  // each; Info is left active and Goal is switched off at the end, so they do not start on top of
  // each other.
  GameObject& info = subGroup(root, "Info");
  GameObject& shade = info.createChild("Shade");
  shade.addComponent<RectTransform>().stretch();
  shade.addComponent<UiImage>(glm::vec4(0.0f, 0.0f, 0.0f, 0.45f)).raycastTarget = true;
  backdrop(info, 640, 360, {760, 320});
  image(info, "Icon", "glow", 640, 250, {0.55f, 0.85f, 1.0f, 1}, {64, 64});
  popup.body_item = &localized(info, "Body", "empty", 640, 340, 28);
  popup.body_item->gameObject().getComponent<RectTransform>()->sizeDelta = {680, 120};
  // Uses the same StageCloseInfo as the goal panel's Open button and the present's tap box, so the
  // popup closes through one handler in either form.
  button(info, "Close", "Okay", 640, 460, *present.infoTap, "onTap", {240, 64});
  popup.info_panel = &info;

  GameObject& goal = subGroup(root, "Goal");
  presentShade(goal);
  backdrop(goal, 640, 172, {860, 150});
  UiText& header = localized(goal, "Header", "goal_reached", 640, 136, 42);
  header.color = ui::kGold;
  header.bold = true;
  popup.body_item2 = &localized(goal, "Body", "empty", 640, 200, 26);
  popup.body_item2->gameObject().getComponent<RectTransform>()->sizeDelta = {800, 70};
  backdrop(goal, 640, 628, {620, 120});
  localized(goal, "Gift", inputWording(goal.scene().engine(), "new_level_gift").c_str(), 640, 600, 28);
  button(goal, "Open", "prog_open", 640, 650, *present.infoTap, "onTap", {240, 50});
  popup.goal_panel = &goal;
  goal.setActive(false);
}

}  // namespace

// Of the canvas overlays, the gold pop-up is created first, then the task panel and last the
// information popup. Keep that order when adding a builder, as siblings on the canvas stack by it.
void addProgression(MenuScene& menu) {
  addStatusBar(menu);
  addGoalsPage(menu);
  const Present present = addPresent(menu);
  addNewLevelPage(menu, present);
  addStageTasks(menu);
  addInfoPopup(menu, present);
}

}  // namespace rb
