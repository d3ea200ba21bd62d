// The options pages over the menu: graphics (lighting quality and visibility) on the first,
// sound, music and steering on the second, the language on the third, the window on the fourth,
// the keys on the fifth, the stick and tilt (with "reset to defaults") on the sixth, with the
// close and paging controls above them; and the options buttons of the title page and the hub.
#include <memory>
#include <string>

#include "content/menu/MenuParts.h"
#include "content/menu/MenuScene.h"
#include "content/ui/Widgets.h"
#include "localization/LangSelection.h"
#include "menu/DisplayOptions.h"
#include "menu/KeyBindingOptions.h"
#include "menu/MenuGame.h"
#include "menu/SettingsReset.h"
#include "menu/SettingsSelection.h"
#include "menu/StickOptions.h"
#include "pages/AnimDisable.h"
#include "pages/CanvSwitchOptions.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiText.h"

namespace rb {

namespace {

using ui::backdrop;
using ui::button;
using ui::localized;

// Resting colour of a choice button. choiceController starts "selected" from it and ends
// "unselect" on it, and the builders paint it on the image, so button and fades stay in step when
// it changes.
constexpr glm::vec4 kChoice = ui::kButton;
constexpr glm::vec4 kChosen{0.98f, 0.55f, 0.16f, 0.95f};  // the highlight of a stored choice
constexpr glm::vec4 kTeal{0.12f, 0.52f, 0.58f, 0.95f};
constexpr glm::vec4 kIce{0.82f, 0.9f, 1.0f, 1.0f};
constexpr float kFadeSeconds = 0.3f;
constexpr glm::vec2 kChoiceSize{230, 64};

// Two keys make one channel's blend. "seconds" has to equal the length of the state that holds the
// track, or the blend ends early or is cut off.
AnimTrack colorTrack(const char* channel, float from, float to, float seconds) {
  return AnimTrack{channel, {{0.0f, from}, {seconds, to}}};
}

// A choice button: "selected" turns it to the highlight colour and "unselect" back.
AnimControllerRef choiceController() {
  constexpr float t = 0.15f;
  auto c = std::make_shared<AnimController>();
  c->name = "choice";
  c->defaultState = "idle";
  c->states.push_back(AnimState{"idle", 0.0f, false, {}, {}});
  // Red, green and blue move but alpha does not, so a highlighted button keeps the alpha of
  // kChoice and not the 0.95 of kChosen. Red, for example, ends at 0.98 after 0.15 s.
  c->states.push_back(AnimState{"selected", t, false,
                                {colorTrack("color.r", kChoice.r, kChosen.r, t), colorTrack("color.g", kChoice.g, kChosen.g, t),
                                 colorTrack("color.b", kChoice.b, kChosen.b, t)},
                                {}});
  c->states.push_back(AnimState{"unselect", t, false,
                                {colorTrack("color.r", kChosen.r, kChoice.r, t), colorTrack("color.g", kChosen.g, kChoice.g, t),
                                 colorTrack("color.b", kChosen.b, kChoice.b, t)},
                                {}});
  return c;
}

// An options page fades in and out where it is when it opens or closes; paged, it slides in
// from the side it comes from and out to the other: paging right, the page goes left and its
// neighbour comes in from the right ("left_hide", "right_show"), and the other way round.
AnimControllerRef optionsPageController() {
  constexpr float kSlide = 160.0f;  // reference pixels
  // Each state drives both alpha and x, even where x stays at 0: a page that "left_hide" left at
  // -160 is put back in the middle by the next "show".
  const auto state = [](const char* name, float alphaFrom, float alphaTo, float xFrom, float xTo) {
    return AnimState{name, kFadeSeconds, false,
                     {{"alpha", {{0.0f, alphaFrom}, {kFadeSeconds, alphaTo}}},
                      {"anchoredPosition.x", {{0.0f, xFrom}, {kFadeSeconds, xTo}}}},
                     {}};
  };
  auto c = std::make_shared<AnimController>();
  c->name = "options_page";
  c->defaultState = "idle";
  // Without tracks, a page at rest keeps the alpha 0 that optionsPage gives its CanvasGroup, so it
  // stays invisible until one of the "show" states plays.
  c->states.push_back(AnimState{"idle", 0.0f, false, {}, {}});
  c->states.push_back(state("show", 0.0f, 1.0f, 0.0f, 0.0f));
  c->states.push_back(state("hide", 1.0f, 0.0f, 0.0f, 0.0f));
  c->states.push_back(state("right_show", 0.0f, 1.0f, kSlide, 0.0f));
  c->states.push_back(state("left_show", 0.0f, 1.0f, -kSlide, 0.0f));
  c->states.push_back(state("left_hide", 1.0f, 0.0f, 0.0f, -kSlide));
  c->states.push_back(state("right_hide", 1.0f, 0.0f, 0.0f, kSlide));
  return c;
}

// A 1280 by 720 box anchored at the middle of the page. Widgets in it are placed as offsets from
// the centre with y growing downwards: the title sits at y -200 and the Close button at 200.
GameObject& centredFrame(GameObject& page) {
  GameObject& f = page.createChild("Frame");
  f.addComponent<RectTransform>(glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(1280, 720), glm::vec2(0.5f));
  return f;
}

// Returns the inner Frame, not the page. The CanvasGroup and Animator sit on the page, one level
// up, so code that needs them goes through parent(), as buildOptionsPages does. The fades run on
// unscaled time, so a slowed or stopped game clock does not hold them up.
GameObject& optionsPage(GameObject& options, const char* name, const AnimControllerRef& fade) {
  GameObject& page = options.createChild(name);
  page.addComponent<RectTransform>().stretch();
  page.addComponent<CanvasGroup>(0.0f);
  page.addComponent<Animator>(fade).setUnscaledTime(true);
  page.addComponent<AnimDisable>();
  GameObject& f = centredFrame(page);
  // Centred at y 10 and 500 high, it reaches from -240 to 260. That also takes in the shared title
  // and arrows at -200 and the Close button, whose lower edge is at 200 + 32 = 232.
  backdrop(f, 0, 10, {940, 500});
  return f;
}

UiText& heading(GameObject& f, const char* name, const char* textId, float y) {
  UiText& text = localized(f, name, textId, 0, y, 30);
  text.color = ui::kGold;
  text.gameObject().getComponent<RectTransform>()->sizeDelta = {800, 44};
  return text;
}

// Returns the Animator and not the button, because that is the pointer SettingsSelection keeps and
// the place where "selected" and "unselect" are played. The tap reaches the game as an operation
// name with its arguments as text.
Animator* choice(GameObject& f, const char* name, const char* textId, float x, float y, MenuGame& game, const char* operation,
                 const CallArgs& args, const AnimControllerRef& look) {
  UiButton& b = button(f, name, textId, x, y, game, operation, args, kChoiceSize);
  b.gameObject().getComponent<UiImage>()->color = kChoice;
  return &b.gameObject().addComponent<Animator>(look);
}

// Caption and bar share a row: the caption's box runs from x -380 to -120, the bar from -100 to
// 320. Moving the slider calls the named operation on the game; no starting value is set here.
UiSlider& volumeSlider(GameObject& f, const char* name, const char* textId, float y, MenuGame& game, const char* operation) {
  UiText& caption = localized(f, (std::string(name) + "Label").c_str(), textId, -250, y, 28);
  caption.gameObject().getComponent<RectTransform>()->sizeDelta = {260, 44};
  caption.color = kIce;
  GameObject& bar = f.createChild(name);
  ui::place(bar, 110, y, {420, 30});
  auto& slider = bar.addComponent<UiSlider>();
  slider.fillColor = ui::kGold;
  slider.onValueChanged(game, operation);
  return slider;
}

void buildGraphicsPage(GameObject& f, MenuGame& game, SettingsSelection& selection) {
  const auto look = choiceController();
  heading(f, "Lighting", "opt_quality", -128);
  const char* quality[] = {"opt_low", "opt_medium", "opt_high"};
  const char* lightNames[] = {"LightLow", "LightMedium", "LightHigh"};
  // Addresses of the named fields in SettingsSelection, so that one loop can fill them. The order
  // low, medium, high must stay, since the index is also the level sent to the game.
  Animator** lightButtons[] = {&selection.but_light_low, &selection.but_light_medium, &selection.but_light_high};
  const char* vision[] = {"opt_near", "opt_middle", "opt_far"};
  const char* visNames[] = {"VisNear", "VisMiddle", "VisFar"};
  Animator** visButtons[] = {&selection.but_vis_near, &selection.but_vis_middle, &selection.but_vis_far};
  heading(f, "Visibility", "opt_visibility", 38);
  for (int i = 0; i < 3; ++i) {
    // The columns land at x -260, 0 and 260; buttons 230 wide leave gaps of 30.
    const float x = -260.0f + 260.0f * static_cast<float>(i);
    // The index travels as text and serves both rows: i = 2 makes LightHigh call setQuality with
    // "2" and VisFar call setVision with "2".
    const CallArgs level({std::to_string(i)});
    *lightButtons[i] = choice(f, lightNames[i], quality[i], x, -62, game, "setQuality", level, look);
    *visButtons[i] = choice(f, visNames[i], vision[i], x, 104, game, "setVision", level, look);
  }
}

void buildSoundPage(GameObject& f, MenuGame& game, SettingsSelection& selection) {
  game.volume_sound = &volumeSlider(f, "SoundVolume", "opt_sound", -124, game, "changeVolumeSound");
  game.volume_music = &volumeSlider(f, "MusicVolume", "opt_music", -50, game, "changeVolumeMusic");
  const auto look = choiceController();
  heading(f, "Control", "opt_control", 38);
  selection.but_cont1 = choice(f, "Control1", "opt_control1", -140, 104, game, "setControl1", {}, look);
  selection.but_cont2 = choice(f, "Control2", "opt_control2", 140, 104, game, "setControl2", {}, look);
}

// The language: the two buttons of LangSelection, which shows the one in use.
void buildLanguagePage(GameObject& f, LangSelection& language) {
  const auto look = choiceController();
  heading(f, "Language", "opt_language", -60);
  // Same look as choice(), which cannot be used because its target must be a MenuGame, while these
  // taps go to LangSelection.
  const auto languageButton = [&](const char* name, const char* textId, float x, const char* lang) {
    UiButton& b = button(f, name, textId, x, 20, language, "changeLanguage", CallArgs({lang}), kChoiceSize);
    b.gameObject().getComponent<UiImage>()->color = kChoice;
    return &b.gameObject().addComponent<Animator>(look);
  };
  language.but_en_us = languageButton("English", "lang_english", -140, "English");
  language.but_ru = languageButton("Russian", "lang_russian", 140, "Russian");
}

// A row's caption on the left half of a page.
UiText& rowCaption(GameObject& f, const char* name, const char* textId, float y) {
  UiText& caption = localized(f, name, textId, -250, y, 28);
  caption.gameObject().getComponent<RectTransform>()->sizeDelta = {330, 44};
  caption.color = kIce;
  return caption;
}

// A smaller choice() that takes other components as target. At the x of 40 and 260 used on the
// window page, buttons 200 wide cover -60 to 140 and 160 to 360, clear of the caption, which ends
// at -85.
Animator* smallChoice(GameObject& f, const char* name, const char* textId, float x, float y, Component& target,
                      const char* operation, const CallArgs& args, const AnimControllerRef& look) {
  UiButton& b = button(f, name, textId, x, y, target, operation, args, {200, 56});
  b.gameObject().getComponent<UiImage>()->color = kChoice;
  return &b.gameObject().addComponent<Animator>(look);
}

// The window: a window or full screen, the size, vsync.
void buildDisplayPage(GameObject& f) {
  auto& display = f.addComponent<DisplayOptions>();
  const auto look = choiceController();
  heading(f, "Display", "opt_display", -150);
  rowCaption(f, "ModeLabel", "opt_mode", -80);
  display.but_window = smallChoice(f, "Window", "opt_window", 40, -80, display, "setFullscreen", CallArgs({"0"}), look);
  display.but_fullscreen = smallChoice(f, "Fullscreen", "opt_fullscreen", 260, -80, display, "setFullscreen", CallArgs({"1"}), look);
  rowCaption(f, "SizeLabel", "opt_size", 0);
  // The text id is null because the sign is a plain label added below, the same in every language.
  // The row runs from this button at -32 to 32, over the size text at 40 to 260, to the other
  // button at 268 to 332.
  UiButton& smaller = button(f, "Smaller", nullptr, 0, 0, display, "smallerSize", {64, 56});
  UiButton& larger = button(f, "Larger", nullptr, 300, 0, display, "largerSize", {64, 56});
  ui::label(smaller.gameObject(), "Label", 0, 0, 30).text = "<";
  ui::label(larger.gameObject(), "Label", 0, 0, 30).text = ">";
  UiText& size = ui::label(f, "Size", 150, 0, 28);
  size.gameObject().getComponent<RectTransform>()->sizeDelta = {220, 44};
  display.size_text = &size;
  rowCaption(f, "VsyncLabel", "opt_vsync", 80);
  display.but_vsync_on = smallChoice(f, "VsyncOn", "opt_on", 40, 80, display, "setVsync", CallArgs({"1"}), look);
  display.but_vsync_off = smallChoice(f, "VsyncOff", "opt_off", 260, 80, display, "setVsync", CallArgs({"0"}), look);
}

// The keys: a button per command shows its keys and, tapped, waits for a new one.
void buildKeysPage(GameObject& f) {
  auto& keys = f.addComponent<KeyBindingOptions>();
  heading(f, "Keys", "opt_keys", -150);
  // Names for the objects; the visible captions come from commandTextId. The loop is bounded by
  // KeyBindings::kRemappable, so this list and key_texts need an entry for each of its commands,
  // or the index runs past the end.
  const char* rows[] = {"Left", "Right", "Ability", "Menu"};
  for (std::size_t i = 0; i < KeyBindings::kRemappable.size(); ++i) {
    const InputAction action = KeyBindings::kRemappable[i];
    // Four rows give y -90, -34, 22 and 78; the step of 56 leaves 8 between buttons 48 high.
    const float y = -90.0f + 56.0f * static_cast<float>(i);
    rowCaption(f, (std::string(rows[i]) + "Label").c_str(), KeyBindingOptions::commandTextId(action), y);
    UiButton& b = button(f, (std::string(rows[i]) + "Key").c_str(), nullptr, 170, y, keys, "captureKey",
                         CallArgs({std::string(KeyBindings::actionName(action))}), {400, 48});
    keys.key_texts[i] = &ui::label(b.gameObject(), "Label", 0, 0, 26);
    keys.key_texts[i]->gameObject().getComponent<RectTransform>()->sizeDelta = {390, 44};
  }
  UiText& message = ui::label(f, "Message", 0, 128, 24);
  message.gameObject().getComponent<RectTransform>()->sizeDelta = {880, 60};
  message.color = ui::kGold;
  keys.message = &message;
}

UiSlider& tuningSlider(GameObject& f, const char* name, const char* textId, float y, StickOptions& stick, const char* operation) {
  rowCaption(f, (std::string(name) + "Label").c_str(), textId, y);
  GameObject& bar = f.createChild(name);
  ui::place(bar, 150, y, {400, 30});
  auto& slider = bar.addComponent<UiSlider>();
  slider.fillColor = ui::kGold;
  slider.onValueChanged(stick, operation);
  return slider;
}

// The stick and tilt: dead zone, sensitivity, the live reading and its calibration; the reset.
void buildStickPage(GameObject& f, SettingsReset& reset) {
  auto& stick = f.addComponent<StickOptions>();
  heading(f, "Stick", "opt_stick", -150);
  stick.dead_zone = &tuningSlider(f, "DeadZone", "opt_dead_zone", -90, stick, "changeDeadZone");
  stick.sensitivity = &tuningSlider(f, "Sensitivity", "opt_sensitivity", -30, stick, "changeSensitivity");
  rowCaption(f, "LiveLabel", "opt_stick_now", 30);
  UiText& live = ui::label(f, "Live", 150, 30, 28);
  live.gameObject().getComponent<RectTransform>()->sizeDelta = {400, 44};
  stick.live_text = &live;
  UiButton& centre = button(f, "SetCentre", "opt_set_centre", -170, 110, stick, "setCentre", {300, 56});
  centre.gameObject().getComponent<UiImage>()->color = kChoice;
  // This calls askReset; confirmReset hangs on the Yes button of the question, so a tap here does
  // not yet confirm anything.
  UiButton& ask = button(f, "Reset", "opt_reset", 170, 110, reset, "askReset", {300, 56});
  ask.gameObject().getComponent<UiImage>()->color = kTeal;
  reset.page_content = &f;
}

// The question before a reset, over the pages (built before the controls, so that the back key
// answers it before it closes the options).
void buildResetQuestion(GameObject& options, SettingsReset& reset) {
  GameObject& panel = options.createChild("ResetQuestion");
  panel.addComponent<RectTransform>().stretch();
  panel.addComponent<CanvasGroup>(1.0f);
  GameObject& f = centredFrame(panel);
  backdrop(f, 0, 0, {760, 300}, glm::vec4(0.04f, 0.05f, 0.08f, 0.97f));
  UiText& question = localized(f, "Question", "opt_reset_ask", 0, -50, 30);
  question.gameObject().getComponent<RectTransform>()->sizeDelta = {700, 90};
  UiButton& yes = button(f, "Yes", "opt_yes", -150, 70, reset, "confirmReset", {240, 64});
  yes.gameObject().getComponent<UiImage>()->color = kTeal;
  UiButton& no = button(f, "No", "opt_no", 150, 70, reset, "cancelReset", {240, 64});
  // The back key then answers No, so backing out of the question takes the cancelReset path.
  no.closesPage = true;
  reset.confirm_panel = &panel;
}

// Close and paging, over every page while the options are open.
void buildControls(GameObject& options, CanvSwitchOptions& paging) {
  // A sibling of the pages and not part of one, so title, Close and arrows stay put while the
  // pages fade and slide.
  GameObject& controls = options.createChild("Controls");
  controls.addComponent<RectTransform>().stretch();
  controls.addComponent<CanvasGroup>(1.0f);
  GameObject& f = centredFrame(controls);
  heading(f, "Title", "opt_title", -200).size = 38;
  UiButton& close = button(f, "Close", "prog_close", 0, 200, paging, "hide_options", {240, 64});
  close.gameObject().getComponent<UiImage>()->color = kTeal;
  close.closesPage = true;  // the back key presses it
  UiButton& left = button(f, "Left", nullptr, -420, -200, paging, "left_options", {72, 64});
  UiButton& right = button(f, "Right", nullptr, 420, -200, paging, "right_options", {72, 64});
  ui::label(left.gameObject(), "Label", 0, 0, 34).text = "<";
  ui::label(right.gameObject(), "Label", 0, 0, 34).text = ">";
  paging.left_control = &left.gameObject();
  paging.right_control = &right.gameObject();
  paging.controls = &controls;
  // The pages start hidden by alpha 0, the controls by being inactive; paging.controls is the
  // pointer that lets CanvSwitchOptions reach them.
  controls.setActive(false);
}

// Hands show_options the number of the page the button stands on, as text: kTitlePage from the
// title, kMapPage from the hub.
UiButton& optionsButton(GameObject& parent, float x, float y, CanvSwitchOptions& paging, int fromPage, glm::vec2 size) {
  UiButton& b = button(parent, "Options", "menu_options", x, y, paging, "show_options", CallArgs({std::to_string(fromPage)}), size);
  b.gameObject().getComponent<UiImage>()->color = kTeal;
  return b;
}

}  // namespace

// Works in stages: the root and the shared components, six empty pages, their widgets, then
// paging, which collects the pages. The widgets take references to SettingsSelection and
// SettingsReset, so both must exist before the pages are filled. The two entry buttons come last
// because they call paging.
void buildOptionsPages(MenuScene& menu, MenuGame& game) {
  GameObject& options = menu.canvas.createChild("Options");
  options.addComponent<RectTransform>().stretch();
  auto& selection = options.addComponent<SettingsSelection>();
  const auto fade = optionsPageController();
  GameObject& graphics = optionsPage(options, "Graphics", fade);
  GameObject& sound = optionsPage(options, "Sound", fade);
  GameObject& language = optionsPage(options, "Language", fade);
  GameObject& display = optionsPage(options, "Display", fade);
  GameObject& keys = optionsPage(options, "Keys", fade);
  GameObject& stick = optionsPage(options, "Stick", fade);
  auto& reset = options.addComponent<SettingsReset>();
  buildGraphicsPage(graphics, game, selection);
  buildSoundPage(sound, game, selection);
  // LangSelection sits on the flow object. If it is not there, the page keeps its backdrop but
  // gets no buttons, and it still takes part in paging.
  if (auto* languages = menu.flow.getComponent<LangSelection>()) buildLanguagePage(language, *languages);
  buildDisplayPage(display);
  buildKeysPage(keys);
  buildStickPage(stick, reset);
  auto& paging = options.addComponent<CanvSwitchOptions>();
  // The variables hold Frames, hence parent() to get to the CanvasGroup. The order of this list
  // becomes the index in canv_groups, from Graphics at 0 to Stick at 5.
  for (GameObject* page : {graphics.parent(), sound.parent(), language.parent(), display.parent(), keys.parent(), stick.parent()})
    paging.canv_groups.push_back(page->getComponent<CanvasGroup>());
  buildResetQuestion(options, reset);
  buildControls(options, paging);

  // Looked up by path, so renaming "Title" or "Frame" would drop the button without an error; the
  // same holds for "Hub/Side" below.
  if (GameObject* title = menu.canvas.findChild("Title/Frame")) optionsButton(*title, 0, 322, paging, MenuHost::kTitlePage, {260, 52});
  if (GameObject* side = menu.canvas.findChild("Hub/Side")) {
    UiButton& b = optionsButton(*side, 0, 0, paging, MenuHost::kMapPage, {260, 66});
    if (GameObject* caption = b.gameObject().findChild("Label")) caption->getComponent<UiText>()->size = 26.0f;
  }
}

}  // namespace rb
