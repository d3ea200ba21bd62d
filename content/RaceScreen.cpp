/*
 * Builds a race scene's user interface under one canvas and connects it to the components that run
 * the race. The flow object and its components come first, then one transparent page for each
 * CanvSwitchGame slot, and then the builders that fill the pages. The builders store plain
 * pointers to their widgets in MenuInGame, ReadyManager and start_place, and buttons call back
 * into those components by handler name. The page array, the page names and the MenuInGame page
 * constants share one order. The training scene gets an extra intro on top.
 */
#include "content/RaceScreen.h"

#include <memory>
#include <tuple>

#include "content/RaceFlowWidgets.h"
#include "content/course/CourseScene.h"
#include "content/ui/Widgets.h"
#include "localization/TextIds.h"
#include "pages/AnimDisable.h"
#include "pages/CanvSwitchGame.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Geometry.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "race/flow/Anim_Start_Control.h"
#include "race/flow/GameScores.h"
#include "race/flow/KeyHint.h"
#include "race/flow/LoadManagerGame.h"
#include "race/flow/MenuInGame.h"
#include "race/flow/PauseKey.h"
#include "race/flow/RaceAutoStart.h"
#include "race/flow/RaceText.h"
#include "race/flow/ReadyManager.h"
#include "race/flow/start_place.h"
#include "race/flow/training_start_intro.h"
#include "race/hazards/level_08_rock_fall.h"

namespace rb {

namespace {

using ui::backdrop;
using ui::button;
using ui::image;
using ui::label;
using ui::localized;
using ui::place;
using ui::kBronze;
using ui::kGold;
using ui::kSilver;

// The booster cards' painted icons: steering, power-ups, ability, experience, unbreakable.
std::string cardSprite(int card) { return "card_" + std::to_string(card); }

// A page is the 1280x720 reference frame centred on the screen: the fitted canvas keeps it whole
// on 4:3 and portrait screens, and on wide ones the panels stay in the middle of the view.
RectTransform& centredFrame(GameObject& page) {
  return page.addComponent<RectTransform>(glm::vec2(0.5f), glm::vec2(0.0f),
                                          glm::vec2(UiCanvas::kReferenceWidth, UiCanvas::kReferenceHeight));
}

GameObject& racePage(GameObject& canvas, CanvSwitchGame& pages, const char* name, const AnimControllerRef& fade) {
  GameObject& page = canvas.createChild(name);
  centredFrame(page);
  // Pages are appended in creation order, so a page's index in canv_groups equals its index in
  // buildRaceScreen's page array. Creating pages in another order would make a switch show the
  // wrong one.
  pages.canv_groups.push_back(&page.addComponent<CanvasGroup>(0.0f));
  // Pages animate on real time: the pause menu and the results come up while time is frozen.
  page.addComponent<Animator>(fade).setUnscaledTime(true);
  page.addComponent<AnimDisable>();
  return page;
}

AnimControllerRef steeringHintController() {
  auto controller = std::make_shared<AnimController>();
  controller->name = "steering_hint";
  controller->defaultState = "idle";
  for (const char* state : {"idle", "hide2", "rot", "but", "hide"})
    controller->states.push_back(AnimState{state, 1.0f, false, {}, {}});
  // The "*" source lets these three start from whichever state is current. None of them names
  // "idle" or "hide2"; "idle" is where the controller begins.
  controller->transitions = {{"*", "rot", "rot"}, {"*", "but", "but"}, {"*", "hide", "hide"}};
  return controller;
}

// A text's box: where it wraps, and the most it may cover.
void box(UiText& text, glm::vec2 size) { text.gameObject().getComponent<RectTransform>()->sizeDelta = size; }

// The card counts' digits: small, in a card's corner.
constexpr glm::vec2 kCountDigit{14.0f, 22.0f};

void buildHud(GameObject& hud, MenuInGame& menu) {
  GameObject& cards = hud.createChild("Cards");
  place(cards, 1000, 50, {260, 56});
  for (int card = 1; card <= MenuInGame::kCards; ++card) {
    const std::string name = "Card" + std::to_string(card);
    // Cards run from right to left: card 1 sits at x 0 of the group, card 2 at -62 and card 3 at
    // -124.
    UiImage& icon = image(cards, name.c_str(), cardSprite(card).c_str(), -62.0f * (card - 1), 0);
    icon.gameObject().setActive(false);  // shown when the card is used in this race
    // Cards are numbered from 1 in names and sprites but from 0 in the menu's arrays, hence the
    // minus one.
    menu.cart[static_cast<std::size_t>(card - 1)] = &icon;
    if (card <= MenuInGame::kCountedCards)
      for (int d = 0; d < 3; ++d) {
        const std::string digit = "Count" + std::to_string(d);
        // Slot 0 at x 12 lies midway between slots 1 and 2 at 6 and 18. That leaves room for a
        // single digit in the centre, or for a pair of digits side by side around the same centre.
        UiImage& count = image(icon.gameObject(), digit.c_str(), "num_0", d == 0 ? 12.0f : d == 1 ? 6.0f : 18.0f, 18,
                               glm::vec4(1.0f), kCountDigit);
        count.gameObject().setActive(false);
        menu.cartCount[static_cast<std::size_t>(card - 1)][static_cast<std::size_t>(d)] = &count;
      }
  }
  // Without a touch screen the race buttons are not drawn: this line says which keys do their work.
  UiText& keys = localized(hud, "KeyHint", "hud_keys", 640, 690, 24);
  keys.gameObject().addComponent<KeyHint>();  // the keys the player has bound
  box(keys, {1000.0f, 40.0f});
  GameObject& hint = hud.createChild("SteeringHint");
  place(hint, 640, 520, {300, 120});
  menu.animControls = &hint.addComponent<Animator>(steeringHintController());
  // The animator stays off after building, so the hint does not run until something enables it.
  menu.animControls->setEnabled(false);
}

void buildPause(GameObject& pause, MenuInGame& menu) {
  backdrop(pause, 640, 360, {1180, 640});
  localized(pause, "Title", "pause_title", 640, 120, 48);
  localized(pause, "ControlsLabel", "opt_control", 640, 500, 26);
  // The last argument names the MenuInGame handler as a string. The compiler does not check that
  // spelling against the class, so renaming a handler means changing it here as well.
  button(pause, "Resume", "pause_resume", 640, 250, menu, "closeMenu");
  button(pause, "Restart", "pause_restart", 640, 340, menu, "setRestart");
  button(pause, "ToMenu", "pause_menu", 640, 430, menu, "setToMenu");
  button(pause, "Control1", "opt_control1", 440, 560, menu, "setControl1");
  button(pause, "Control2", "opt_control2", 840, 560, menu, "setControl2");
  GameObject& cards = pause.createChild("Cards");
  place(cards, 1080, 330, {120, 420});
  box(localized(cards, "Label", "pause_cards", 0, -170, 24), {200, 36});
  for (int card = 1; card <= MenuInGame::kCards; ++card) {
    const std::string name = "Card" + std::to_string(card);
    // Here the cards form a column going down: card 1 at y -110, card 2 at -48, card 3 at 14.
    // Unlike the HUD's icons they stay active from the start and show their state by colour.
    UiImage& icon = image(cards, name.c_str(), cardSprite(card).c_str(), 0, -110.0f + 62.0f * (card - 1));
    icon.color = {0.4f, 0.4f, 0.4f, 1.0f};  // greyed until the card is in force
    menu.cartPanel[static_cast<std::size_t>(card - 1)] = &icon;
    if (card <= MenuInGame::kCountedCards)
      for (int d = 0; d < 3; ++d) {
        const std::string digit = "Count" + std::to_string(d);
        // The same three-slot layout as in the HUD, moved to the right of the icon: slot 0 at 40
        // is the middle of 34 and 46.
        UiImage& count = image(icon.gameObject(), digit.c_str(), "num_0", d == 0 ? 40.0f : d == 1 ? 34.0f : 46.0f, 0,
                               glm::vec4(1.0f), kCountDigit);
        count.gameObject().setActive(false);
        menu.cartPanelCount[static_cast<std::size_t>(card - 1)][static_cast<std::size_t>(d)] = &count;
      }
  }
  // Shifted left because the text is wide. The group is at x 1080, so the label is centred on 960
  // and its 360 pixels span 780 to 1140, inside the backdrop's right edge at 1230. Centred on the
  // group it would reach 1260.
  menu.cartNotAvailable = &localized(cards, "NotAvailable", "cart_not_available", -120, 230, 24);
  box(*menu.cartNotAvailable, {360, 40});
  menu.cartNotAvailable->gameObject().setActive(false);
  menu.cartEmpty = &localized(cards, "Empty", "cart_empty", 0, 140, 24);
  box(*menu.cartEmpty, {200, 40});
  menu.cartEmpty->gameObject().setActive(false);
}

// Serves both the restart and the to-menu question. The caller supplies the question's text id and
// the two handler names, which must belong to MenuInGame.
void buildConfirm(GameObject& page, const char* questionId, MenuInGame& menu, const char* yes, const char* no) {
  backdrop(page, 640, 340, {640, 320});
  localized(page, "Question", questionId, 640, 260, 40);
  button(page, "Yes", "confirm_yes", 520, 420, menu, yes);
  button(page, "No", "confirm_no", 760, 420, menu, no);
}

// The clock, goal display, counters, pop-ups and results panel are the race flow's own widgets.
void buildRaceFlowWidgets(GameObject& flow, std::array<GameObject*, CanvSwitchGame::kMaxPages>& page, RaceScreen& screen,
                          MenuInGame& menu) {
  GameObject& hud = *page[MenuInGame::kHud];
  addDigitSprites(flow);
  addRaceClock(flow, hud, {600, 96}, {600, 142});
  addRaceCounters(flow, hud, {210, 40});
  addPickupPopups(flow, hud, {640, 260});
  addRaceCountdown(flow, hud, {0, -110});
  GameScores& scores = addResultsPanel(flow, *page[MenuInGame::kResults], menu);
  addResultsLeaderboard(flow, *page[MenuInGame::kResults]);
  // These are second pointers to the widgets the results panel has just made, not copies of them.
  // They can be read only after addResultsPanel has filled the GameScores fields.
  screen.resultsTime = scores.total_time;
  screen.resultsBest = scores.best_time;
  screen.resultsGold = scores.total_gold;
  screen.resultsExp = scores.total_exp;
  screen.resultsMedal = scores.medals_image;
}

void wireStartLights(Scene& scene, start_place& gate);

void buildReady(GameObject& ready, ReadyManager& manager, start_place& gate) {
  backdrop(ready, 640, 350, {620, 520});
  manager.spec_header = &localized(ready, "Header", "empty", 640, 110, 44);
  // Both fields point to one label, so text written through either replaces what the other shows.
  manager.spec_header_text = manager.spec_header;
  manager.spec_text = &localized(ready, "Text", "empty", 640, 170, 26);
  box(*manager.spec_text, {580, 44});
  manager.spec_tel_time = &localized(ready, "MissionLine", "empty", 640, 214, 24);
  box(*manager.spec_tel_time, {580, 40});
  manager.goldImage = &image(ready, "GoldImage", "circle", 500, 280, kGold);
  manager.silverImage = &image(ready, "SilverImage", "circle", 640, 280, kSilver);
  manager.bronzeImage = &image(ready, "BronzeImage", "circle", 780, 280, kBronze);
  manager.enemySpr = "star";
  manager.specSpr = "ring";
  manager.gold_time = &label(ready, "GoldTime", 500, 340);
  manager.silver_time = &label(ready, "SilverTime", 640, 340);
  manager.bronze_time = &label(ready, "BronzeTime", 780, 340);
  // The label is localized at the scene start; the value is appended to what it shows.
  manager.best_time = &label(ready, "BestTime", 640, 420);
  manager.best_time->text = "ready_best";
  GameObject& labels = ready.createChild("GoalLabels");
  place(labels, 640, 380, {420, 32});
  // The x values are relative to the group at 640, so -140, 0 and 140 land on 500, 640 and 780,
  // under the medal images and times placed at those columns. Moving a column means changing all
  // three sets.
  for (auto [name, id, x] : {std::tuple{"Gold", "ready_gold", -140.0f}, std::tuple{"Silver", "ready_silver", 0.0f},
                             std::tuple{"Bronze", "ready_bronze", 140.0f}})
    box(localized(labels, name, id, x, 0, 24), {136, 34});
  // The manager gets the parent object, so switching that one object covers the three labels
  // together.
  manager.goal_labels = &labels;
  button(ready, "Start", "ready_start", 640, 560, manager, "setReady");
  wireStartLights(ready.scene(), gate);
}

// The countdown lights: the course's start gate lights ("light_1" .. "light_3", dark) with a lit
// copy of each beside them; a scene without a course gets plain light objects.
void wireStartLights(Scene& scene, start_place& gate) {
  // Addresses of the gate's named fields, listed by light number, let one loop fill all six
  // pointers.
  GameObject** off[] = {&gate.ready1, &gate.ready2, &gate.ready3};
  GameObject** on[] = {&gate.ready1on, &gate.ready2on, &gate.ready3on};
  const glm::vec4 lit[] = {{1.0f, 0.15f, 0.1f, 1.0f}, {1.0f, 0.15f, 0.1f, 1.0f}, {0.2f, 1.0f, 0.3f, 1.0f}};
  // The course must already be built at this point; otherwise its gate is not found and the plain
  // objects are used instead.
  GameObject* courseGate = scene.find("start_gate");
  GameObject* lights = courseGate != nullptr ? courseGate : &scene.createObject("StartLights");
  for (int i = 0; i < 3; ++i) {
    const std::string name = "light_" + std::to_string(i + 1);
    GameObject* dark = lights->findChild(name);
    // A gate lacking one of the lights gets an empty object in its place. It has no mesh, and
    // neither will its lit copy, but both gate pointers are still set.
    if (dark == nullptr) dark = &lights->createChild(name);
    GameObject& bright = lights->createChild(name + "_on");
    bright.transform() = dark->transform();
    if (const auto* renderer = dark->getComponent<MeshRenderer>()) {
      // The material is copied before it is tinted, so the dark light keeps its own colour. For i
      // = 2, "light_3_on" gets the green entry, while the first two are red.
      Material material = renderer->material;
      material.color = lit[i];
      bright.addComponent<MeshRenderer>(renderer->mesh, material);
    }
    // The lit copies start inactive, which leaves the dark lights showing until the start sequence
    // switches them.
    bright.setActive(false);
    *off[static_cast<std::size_t>(i)] = dark;
    *on[static_cast<std::size_t>(i)] = &bright;
  }
}

void buildDesc(GameObject& desc, ReadyManager& manager) {
  backdrop(desc, 640, 360, {820, 520});
  manager.header_text = &localized(desc, "Header", "empty", 640, 200, 40);
  // The tutorial's paragraphs wrap in the panel at a size that reads on a small window too.
  manager.desc_text = &localized(desc, "Body", "empty", 640, 340, 30);
  manager.desc_text->gameObject().addComponent<KeyHint>();  // the training's texts name the bound keys
  box(*manager.desc_text, {760, 250});
  box(*manager.header_text, {760, 60});
  // The button is made without a text id because its label is added separately below, where the
  // manager can keep a pointer to it and change the wording. The label's 0, 0 is relative to the
  // button.
  UiButton& ok = button(desc, "Button", nullptr, 640, 520, manager, "stopDescription");
  manager.but_text = &localized(ok.gameObject(), "Label", "Okay", 0, 0, 30);
}

void buildTraining(Scene& scene, RaceScreen& screen) {
  GameObject& intro = scene.createObject("TrainingStart");
  auto& control = intro.addComponent<Anim_Start_Control>();
  control.anim = &intro.addComponent<Animator>();
  // The course's falling rocks that the start sequence lets go ("training_start": true).
  scene.forEachObject([&](GameObject& object) {
    const auto* placed = object.getComponent<CoursePlaced>();
    auto* rock = object.getComponent<level_08_rock_fall>();
    // A rock joins the list only if it has both placed data and the flag set; a missing flag
    // counts as false. The list holds plain pointers, so it relies on the rocks still existing
    // when they are let go.
    if (placed != nullptr && rock != nullptr && placed->placed.params.value("training_start", false))
      control.rocks.push_back(rock);
  });
  // The caption hangs directly on the canvas and is not added to canv_groups, so it is not one of
  // the switchable pages and has its own fade.
  GameObject& caption = screen.canvas->createChild("Caption");
  centredFrame(caption);
  caption.addComponent<CanvasGroup>(0.0f);
  control.canv_text = &caption.addComponent<Animator>(makeFadeController(0.4f));
  control.canv_disable = &caption.addComponent<AnimDisable>();
  control.lang_text = &localized(caption, "Text", "empty", 640, 600, 34);
  box(*control.lang_text, {1100, 110});
  auto& swap = intro.addComponent<training_start_intro>();
  // The intro ball lies where the racing ball starts: a grey stone until it comes alive.
  GameObject* ball = scene.findWithTag("Player");
  // Without an object tagged "Player" no stone is made, and the mesh, material and effect fields
  // of the intro keep their defaults.
  if (ball != nullptr) {
    swap.player_mesh = ball->getComponentInChildren<MeshRenderer>();
    GameObject& stone = scene.createObject("IntroBall");
    // The position is copied once and the stone is a separate object, so it does not follow the
    // ball if that moves later.
    stone.transform().position = ball->transform().position;
    Material grey;
    grey.color = {0.45f, 0.44f, 0.42f, 1.0f};
    // The stone takes its radius from the ball's sphere collider so that the two match in size; a
    // ball without one gives a radius of 5.
    swap.player_intro = &stone.addComponent<MeshRenderer>(geometry::sphere(ball->getComponent<SphereCollider>() != nullptr
                                                                             ? ball->getComponent<SphereCollider>()->radius
                                                                             : 5.0f,
                                                                         16, 10),
                                                          grey);
    // A separate copy of the material: recolouring it here leaves the stone grey, and the warm
    // colour appears only once the intro applies it.
    swap.mat = grey;
    swap.mat.color = {0.95f, 0.75f, 0.35f, 1.0f};
    // The loop walks the addresses of the two fields, so each new effect is stored straight into
    // its own: spr1 gets "Dust" and spr2 gets "Sparks". Neither loops nor plays on awake, so each
    // waits to be started.
    for (ParticleSystem** effect : {&swap.spr1, &swap.spr2}) {
      GameObject& burst = stone.createChild(effect == &swap.spr1 ? "Dust" : "Sparks");
      *effect = &burst.addComponent<ParticleSystem>();
      (*effect)->looping = false;
      (*effect)->playOnAwake = false;
    }
  }
}

}  // namespace

// Expects a scene without a race screen, since each call creates a new flow object and canvas. The
// returned struct holds plain pointers into the scene and must not be used after the scene is
// gone.
RaceScreen buildRaceScreen(Scene& scene) {
  RaceScreen screen;
  GameObject& flow = scene.createObject("RaceFlow");
  // These references are used throughout the function while more components join the same object,
  // so adding a component must not move the ones already there.
  auto& ready = flow.addComponent<ReadyManager>();
  auto& gate = flow.addComponent<start_place>();
  auto& menu = flow.addComponent<MenuInGame>();
  flow.addComponent<PauseKey>();
  flow.addComponent<LoadManagerGame>();
  flow.addComponent<RaceAutoStart>();

  screen.canvas = &scene.createObject("RaceCanvas");
  screen.canvas->addComponent<UiCanvas>();
  auto& pages = screen.canvas->addComponent<CanvSwitchGame>();
  const auto fade = makeFadeController(0.25f);
  // The order must match the MenuInGame page constants that index the array below. The loop reads
  // one name for each of the kMaxPages slots, so raising that constant above nine needs more names
  // here, or it reads past the end.
  const char* names[] = {"Hud", "Pause", "Restart", "ToMenu", "Info", "Results", "Banner", "Ready", "Desc"};
  std::array<GameObject*, CanvSwitchGame::kMaxPages> page{};
  for (std::size_t i = 0; i < page.size(); ++i) page[i] = &racePage(*screen.canvas, pages, names[i], fade);

  buildHud(*page[MenuInGame::kHud], menu);
  buildPause(*page[MenuInGame::kPause], menu);
  buildConfirm(*page[MenuInGame::kRestartAsk], "confirm_restart", menu, "yesRestart", "noRestart");
  buildConfirm(*page[MenuInGame::kMenuAsk], "confirm_menu", menu, "yesToMenu", "closeToMenu");
  // The level by its name in the player's language, not by its scene name.
  // Over the clock and clear of the cards: a long name shrinks to its width.
  screen.infoLevel = &localized(*page[MenuInGame::kInfo], "Level", mapLevelNameId(MenuInGame::levelIndexOf(scene.name())).c_str(),
                                610, 40, 26);
  // At x 610 a width of 220 spans 500 to 720.
  screen.infoLevel->gameObject().getComponent<RectTransform>()->sizeDelta = {220.0f, 40.0f};
  screen.infoMode = &localized(*page[MenuInGame::kInfo], "Mode", "empty", 640, 76, 24);
  // Runs after the page loop because it puts widgets on the HUD and results pages, and it also
  // fills the results pointers of the returned struct.
  buildRaceFlowWidgets(flow, page, screen, menu);
  screen.banner = &localized(*page[MenuInGame::kBanner], "Text", "hud_finish", 640, 300, 72);
  // The menu and the returned struct share one banner label, so a text set by the menu is also
  // what the caller sees.
  menu.bannerText = screen.banner;
  buildReady(*page[MenuInGame::kReady], ready, gate);
  buildDesc(*page[MenuInGame::kDesc], ready);
  // Comes last because it needs the canvas stored in screen, and it adds its caption after the
  // pages.
  if (scene.name() == ReadyManager::kTrainingScene) buildTraining(scene, screen);
  return screen;
}

}  // namespace rb
