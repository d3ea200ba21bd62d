// The games service's parts of the menu: the cloud-save panel (page 36) with its confirmation
// and result dialogs, busy indicator and control block; the title page's cloud button; the
// hub's leaderboard and achievement buttons; and the leaderboard and achievement screens,
// pages 30 and 31.
#include <memory>
#include <string>

#include "content/menu/MenuParts.h"
#include "content/menu/MenuScene.h"
#include "content/ui/Widgets.h"
#include "localization/LangText.h"
#include "menu/GamesServiceScreens.h"
#include "menu/GooglePlay.h"
#include "menu/MenuGame.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace rb {

namespace {

using ui::backdrop;
using ui::button;
using ui::label;
using ui::localized;

// Alpha just under 1 lets a little of what lies behind a button show through.
constexpr glm::vec4 kTeal{0.12f, 0.52f, 0.58f, 0.95f};
constexpr glm::vec4 kIce{0.82f, 0.9f, 1.0f, 1.0f};
constexpr glm::vec4 kShade{0.0f, 0.0f, 0.0f, 0.55f};
// Seconds. dialog() uses it both as a state's length and as the time of its last key, so a fade
// ends exactly when its state does.
constexpr float kFade = 0.3f;

// Children are placed from the middle of a 1280 by 720 area: titles take a negative y and closing
// buttons a positive one, so a page keeps its layout wherever its centre falls.
GameObject& centred(GameObject& parent, const char* name = "Frame") {
  GameObject& f = parent.createChild(name);
  f.addComponent<RectTransform>(glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(1280, 720));
  return f;
}

// Recolours the button's own image and leaves the button as it is if it has none.
void tint(UiButton& b, glm::vec4 color) {
  if (auto* look = b.gameObject().getComponent<UiImage>()) look->color = color;
}

// A dialog that fades in on each of `shows` and out on each of `hides`; hidden at first.
Animator& dialog(GameObject& parent, const char* name, std::initializer_list<const char*> shows,
                 std::initializer_list<const char*> hides) {
  // Every dialog gets its own controller, named after it. No transitions are added, so its states
  // have to be started by name. The Warning dialog, for example, ends up with five: hidden, show,
  // show2, hide and hide2.
  auto c = std::make_shared<AnimController>();
  c->name = name;
  c->defaultState = "hidden";
  c->states.push_back(AnimState{"hidden", 0.0f, false, {{"alpha", {{0.0f, 0.0f}}}}, {}});
  // All shows share one curve, as do all hides; the names differ only for the code that plays
  // them. A show starts from alpha 0 and a hide from 1, whatever the alpha was before.
  for (const char* state : shows)
    c->states.push_back(AnimState{state, kFade, false, {{"alpha", {{0.0f, 0.0f}, {kFade, 1.0f}}}}, {}});
  for (const char* state : hides)
    c->states.push_back(AnimState{state, kFade, false, {{"alpha", {{0.0f, 1.0f}, {kFade, 0.0f}}}}, {}});
  GameObject& d = parent.createChild(name);
  d.addComponent<RectTransform>().stretch();
  // Starts at 0 to agree with the "hidden" state, so the dialog is invisible from the moment it is
  // built.
  d.addComponent<CanvasGroup>(0.0f);
  auto& anim = d.addComponent<Animator>(c);
  // Fades run on unscaled time, so slowing or stopping game time does not hold them up.
  anim.setUnscaledTime(true);
  // Created before the caller adds the dialog's frame, so it lies beneath that content while
  // covering the page behind it.
  GameObject& shade = d.createChild("Shade");
  shade.addComponent<RectTransform>().stretch();
  shade.addComponent<UiImage>(kShade).raycastTarget = true;
  return anim;
}

// A text whose string changes at run time: it starts on the id "empty", and the returned LangText
// is what the caller keeps. The box replaces the size localized() gave, to make room for longer
// strings.
LangText& langText(GameObject& parent, const char* name, float x, float y, float size, glm::vec2 box) {
  UiText& text = localized(parent, name, "empty", x, y, size);
  text.gameObject().getComponent<RectTransform>()->sizeDelta = box;
  return text.gameObject().addComponent<LangText>("empty");
}

AnimControllerRef busyController() {
  auto c = std::make_shared<AnimController>();
  c->name = "gp_indicator";
  c->defaultState = "hidden";
  c->states.push_back(AnimState{"hidden", 0.0f, false, {{"alpha", {{0.0f, 0.0f}}}}, {}});
  // One full turn in 1.2 seconds, 300 degrees a second; -360 looks the same as 0, so the loop has
  // no visible jump.
  c->states.push_back(AnimState{"indicator_loading", 1.2f, true,
                                {{"alpha", {{0.0f, 1.0f}}}, {"rotation.z", {{0.0f, 0.0f}, {1.2f, -360.0f}}}}, {}});
  c->states.push_back(AnimState{"fading", 0.3f, false, {{"alpha", {{0.0f, 1.0f}, {0.3f, 0.0f}}}}, {}});
  // The "hide" trigger leads out of the loading state only. Nothing leads into that state, so it
  // must be played by name.
  c->transitions = {{"indicator_loading", "fading", "hide"}};
  return c;
}

// Builds the panel and hands gp raw pointers to the parts it changes later, so those objects must
// live as long as gp uses them. Order matters: the frame comes first, then the warning, the result
// and the busy ring, each over the ones before.
void buildCloudPanel(GameObject& page, MenuGame& game, GooglePlay& gp) {
  GameObject& f = centred(page);
  backdrop(f, 0, 0, {760, 420});
  localized(f, "Title", "gp_cloud", 0, -160, 40).color = ui::kGold;
  // Shares its place with the two copy lines: 80 high around -60, it spans -100 to -20, while they
  // sit at -80 and -36. Only one of the two sets should be active, and the panel starts with this
  // one.
  UiText& none = localized(f, "NoCopy", "gp_nosave", 0, -60, 28);
  none.gameObject().getComponent<RectTransform>()->sizeDelta = {680, 80};
  gp.text0 = &none;
  gp.text1 = &label(f, "CopyDate", 0, -80, 28);
  gp.text2 = &label(f, "CopyExperience", 0, -36, 28);
  for (UiText* t : {gp.text0, gp.text1, gp.text2}) t->color = kIce;
  gp.text1->gameObject().setActive(false);
  gp.text2->gameObject().setActive(false);
  // Buttons name their method and pass its argument as text, so the enum value is turned into a
  // string. The compiler does not check the method name; a rename must be made here too.
  tint(button(f, "Save", "gp_save", -200, 70, gp, "setOpeningStatus", CallArgs({std::to_string(GooglePlay::kSave)}), {240, 72}), kTeal);
  UiButton& load = button(f, "Load", "gp_load", 200, 70, gp, "setOpeningStatus", CallArgs({std::to_string(GooglePlay::kLoad)}), {240, 72});
  tint(load, kTeal);
  load.interactable = false;  // until a cloud copy is known
  gp.gp_Load = &load;
  button(f, "Close", "prog_close", 0, 164, game, "hideCloudSave", {220, 60});

  // Over the controls while an opening runs or a dialog is up.
  GameObject& block = f.createChild("Block");
  // Same size as the backdrop and created after the buttons, so while active it covers Save, Load
  // and Close alike.
  ui::place(block, 0, 0, {760, 420});
  block.addComponent<UiImage>(glm::vec4(0.0f, 0.0f, 0.0f, 0.25f), "rounded").raycastTarget = true;
  block.setActive(false);
  gp.block_image = &block;

  // Built on the page, not in the frame, so its shade covers the whole panel.
  Animator& warning = dialog(page, "Warning", {"show", "show2"}, {"hide", "hide2"});
  GameObject& w = centred(warning.gameObject());
  backdrop(w, 0, 0, {700, 360});
  gp.warning_lang1 = &langText(w, "Title", 0, -120, 36, {640, 50});
  gp.warning_lang2 = &langText(w, "Note", 0, -40, 26, {640, 100});
  gp.warning_lang3 = &langText(w, "Action", 0, 30, 26, {640, 40});
  gp.gp_Action1 = &button(w, "Confirm", "confirm_yes", -140, 110, gp, "setConfirmAction", {220, 66});
  tint(*gp.gp_Action1, kTeal);
  gp.gp_Action2 = &button(w, "Cancel", "confirm_no", 140, 110, gp, "setCancel", {220, 66});
  gp.warning_message = &warning;

  Animator& result = dialog(page, "Result", {"good_show", "error_show"}, {"good_hide", "error_hide"});
  GameObject& r = centred(result.gameObject());
  backdrop(r, 0, 0, {700, 340});
  gp.error_lang1 = &langText(r, "Title", 0, -110, 36, {640, 50});
  gp.error_lang2 = &langText(r, "Message", 0, -40, 26, {640, 60});
  gp.error_lang3 = &langText(r, "Hint", 0, 20, 24, {640, 60});
  tint(button(r, "Close", "Okay", 0, 110, gp, "setCloseResults", {220, 66}), kTeal);
  gp.error_message = &result;

  GameObject& busy = centred(page, "Busy");
  GameObject& ring = busy.createChild("Indicator");
  ui::place(ring, 0, 0, {72, 72});
  ring.addComponent<UiImage>(ui::kGold, "ring");
  gp.indicator = &ring.addComponent<Animator>(busyController());
  gp.indicator->setUnscaledTime(true);
}

// Left-aligned in a 720 wide box centred on the frame, so text begins at x = -360, 50 inside the
// edge of the 820 wide backdrop.
UiText& row(GameObject& parent, const std::string& name, float y, float size) {
  UiText& text = label(parent, name.c_str(), 0, y, size);
  text.gameObject().getComponent<RectTransform>()->sizeDelta = {720, 36};
  text.align = TextAlign::Left;
  text.color = kIce;
  return text;
}

// A screen page: a shade over what lies under it, the frame with its title and the Back button
// the back key presses.
GameObject& screen(GameObject& page, const char* titleId, GamesServiceScreens& screens) {
  GameObject& shade = page.createChild("Shade");
  shade.addComponent<RectTransform>().stretch();
  shade.addComponent<UiImage>(glm::vec4(0.02f, 0.03f, 0.06f, 0.85f)).raycastTarget = true;
  GameObject& f = centred(page);
  backdrop(f, 0, 0, {820, 640});
  localized(f, "Title", titleId, 0, -280, 40).color = ui::kGold;
  button(f, "Back", "gs_back", 0, 280, screens, "closeScreens", {220, 56}).closesPage = true;
  return f;
}

// The buttons get no caption id, as the signs need no translation; a plain label is added to each
// instead. They are found again by name, so the frame must hold no other "Previous" or "Next".
void arrows(GameObject& f, GamesServiceScreens& screens, const char* previous, const char* next, float y) {
  button(f, "Previous", nullptr, -330, y, screens, previous, {64, 48});
  button(f, "Next", nullptr, 330, y, screens, next, {64, 48});
  label(*f.findChild("Previous"), "Arrow", 0, 0, 30).text = "<";
  label(*f.findChild("Next"), "Arrow", 0, 0, 30).text = ">";
}

// Rows are appended from the top down, so score_rows[i] is the i-th line. They are 38 apart: row 0
// at -176, row 9 at 166. A row 10 would sit at 204 and run into the player's own row at 224, so
// ten is the most that fits.
void buildLeaderboardPage(GameObject& page, GamesServiceScreens& screens) {
  GameObject& f = screen(page, "menu_leaders", screens);
  screens.board_name = &label(f, "Board", 0, -228, 30);
  arrows(f, screens, "previousBoard", "nextBoard", -228);
  for (int i = 0; i < GamesServiceScreens::kRows; ++i)
    screens.score_rows.push_back(&row(f, "Row" + std::to_string(i), -176.0f + 38.0f * static_cast<float>(i), 26));
  screens.player_row = &row(f, "Mine", 224, 28);
  screens.player_row->color = ui::kGold;
}

// Laid out like the leaderboard, with rows from -180. Row 9 lands at 162; a row 10 at 200 would
// crowd the page line at 212.
void buildAchievementPage(GameObject& page, GamesServiceScreens& screens) {
  GameObject& f = screen(page, "menu_achievements", screens);
  screens.achievement_count = &label(f, "Count", 0, -228, 28);
  arrows(f, screens, "previousAchievements", "nextAchievements", -228);
  for (int i = 0; i < GamesServiceScreens::kAchievementRows; ++i)
    screens.achievement_rows.push_back(&row(f, "Row" + std::to_string(i), -180.0f + 38.0f * static_cast<float>(i), 24));
  screens.achievement_page = &label(f, "Page", 0, 212, 24);
  screens.achievement_page->color = kIce;
}

}  // namespace

// Call it once the pages and their "Frame" and "Side" children exist, since a missing one is
// skipped silently. Both components are added regardless, so pointers belonging to a skipped page
// are never set here.
void addGamesService(MenuScene& menu, MenuGame& game) {
  auto& gp = menu.flow.addComponent<GooglePlay>();
  auto& screens = menu.flow.addComponent<GamesServiceScreens>();
  if (GameObject* cloud = menu.page[MenuGame::kCloudPage]) buildCloudPanel(*cloud, game, gp);
  if (GameObject* title = menu.page[MenuGame::kTitlePage]; title != nullptr && title->findChild("Frame") != nullptr)
    button(*title->findChild("Frame"), "Cloud", "gp_cloud", 330, 262, game, "showCloudSave", {240, 56});
  // Braced lists are evaluated left to right, so Leaders is created before Achievements.
  if (GameObject* side = menu.page[MenuGame::kHubPage] != nullptr ? menu.page[MenuGame::kHubPage]->findChild("Side")
                                                                  : nullptr) {
    // Like the column's other buttons; the column stacks them once every part is built.
    for (UiButton* b : {&button(*side, "Leaders", "menu_leaders", 0, 0, gp, "showLeaderboard", {260, 66}),
                        &button(*side, "Achievements", "menu_achievements", 0, 0, gp, "showAchievements", {260, 66})}) {
      tint(*b, kTeal);
      if (GameObject* caption = b->gameObject().findChild("Label")) caption->getComponent<UiText>()->size = 26.0f;
    }
  }
  if (GameObject* page = menu.page[MenuGame::kLeaderboardPage]) buildLeaderboardPage(*page, screens);
  if (GameObject* page = menu.page[MenuGame::kAchievementPage]) buildAchievementPage(*page, screens);
}

}  // namespace rb
