/*
 * Builds the race's on-screen widgets and wires them into the components that run the race's
 * display. Each builder adds its component to `flow`, and all but the digit sprites' also create
 * widgets under the HUD or a page and store their addresses in the component, so these widgets
 * must outlive its use of them. There are two sets of helpers: `child`, `image` and `text` follow
 * the race screen's placing, while `centred`, `resultText` and `resultImage` measure from the
 * parent's centre. Widgets that only some races or moments need start hidden.
 */
#include "content/RaceFlowWidgets.h"

#include <memory>
#include <string>

#include "audio/SceneSounds.h"
#include "content/ui/Widgets.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "race/flow/GameScores.h"
#include "race/flow/GameTimer.h"
#include "race/flow/IngameScores.h"
#include "race/flow/IngameScoresShow.h"
#include "race/flow/MenuInGame.h"
#include "race/flow/NumbersManager.h"
#include "race/flow/RaceCountdown.h"
#include "race/flow/RaceLeaderboard.h"
#include "race/flow/RaceText.h"

namespace rb {

namespace {

// Positions are reference pixels of the 1280x720 canvas to the widget's centre: from the page's
// top-left corner for a page's own widgets, from the parent's centre inside a group (the race
// screen's convention).
GameObject& child(GameObject& parent, const std::string& name, float x, float y, glm::vec2 size = {160.0f, 48.0f}) {
  GameObject& object = parent.createChild(name);
  // A CanvasGroup is what marks a page, so it has to be on the page before widgets are added.
  // Without it the anchor would be the centre and the same x and y would land half a page away.
  const bool onPage = parent.getComponent<CanvasGroup>() != nullptr;
  object.addComponent<RectTransform>(onPage ? glm::vec2(0.0f) : glm::vec2(0.5f), glm::vec2(x, y), size);
  return object;
}

// Digits and marks are glyph-sized; icons square; panels and buttons wider.
glm::vec2 spriteSize(std::string_view sprite) {
  // The first matching prefix wins, and names such as "icon_gold" fall through to 34 by 34. Marks
  // such as "num_colon" match "num_" too and get a digit's size, which DigitRow narrows
  // afterwards.
  if (sprite.starts_with("num_")) return {26.0f, 40.0f};
  if (sprite.starts_with("medal")) return {96.0f, 96.0f};
  if (sprite.starts_with("button")) return {240.0f, 64.0f};
  if (sprite.starts_with("box")) return {150.0f, 48.0f};
  return {34.0f, 34.0f};
}

UiImage& image(GameObject& parent, const std::string& name, const char* sprite, float x, float y, bool shown = true) {
  GameObject& object = child(parent, name, x, y, spriteSize(sprite));
  // Done before the image is added, so a hidden image's component is created on an object that is
  // already inactive.
  object.setActive(shown);
  return object.addComponent<UiImage>(glm::vec4(1.0f), sprite);
}

// The box follows from the text size: size 30 gives 360 by 48. Callers that need another box
// overwrite sizeDelta afterwards. Without an id the text starts empty.
UiText& text(GameObject& parent, const std::string& name, float x, float y, float size, const char* id = nullptr) {
  auto& widget = child(parent, name, x, y, {size * 12.0f, size * 1.6f}).addComponent<UiText>(std::string(), size);
  if (id != nullptr) authorTextId(widget, id);
  return widget;
}

// Digits in a row at a fixed advance whatever the digit (tabular figures), separators narrower,
// so that "0:01" never reads "0:0 1". `x` is the centre of the next glyph's cell.
constexpr float kDigitAdvance = 26.0f;
constexpr float kMarkAdvance = 14.0f;

// Lays out glyphs from left to right, with `left` as the running edge. Starting at -13, a "num_0"
// is centred at 0 and moves the edge to 13; a "num_colon" after it is centred at 20 and moves the
// edge to 27. Holds a reference to the row, so it is meant for use only while that object exists.
struct DigitRow {
  GameObject& row;
  float left;  // where the next glyph's cell begins, from the row's centre

  UiImage& add(const std::string& name, const char* sprite) {
    const std::string_view s(sprite);
    // A digit is "num_" and exactly one character from 0 to 9; "num_dot" and "num_colon" are
    // longer and count as marks.
    const bool digit = s.size() == 5 && s.starts_with("num_") && s[4] >= '0' && s[4] <= '9';
    const float advance = digit ? kDigitAdvance : kMarkAdvance;
    UiImage& glyph = image(row, name, sprite, left + advance * 0.5f, 0);
    // Fits the glyph to its cell and keeps the height. Otherwise a colon would stay 26 wide in a
    // cell of 14 and overlap its neighbours.
    glyph.gameObject().getComponent<RectTransform>()->sizeDelta = {advance, spriteSize(sprite).y};
    left += advance;
    return glyph;
  }
};

// States that play once and fall back to idle.
AnimControllerRef oneShots(const char* name, std::initializer_list<const char*> states, float seconds) {
  auto controller = std::make_shared<AnimController>();
  controller->name = name;
  controller->defaultState = "idle";
  // Idle loops and is the default, so the animator rests here until one of the other states is
  // asked for.
  controller->states.push_back(AnimState{"idle", 1.0f, true, {}, {}});
  for (const char* state : states) {
    controller->states.push_back(AnimState{state, seconds, false, {}, {}});
    controller->transitions.push_back({state, "idle", ""});
  }
  return controller;
}

// The results panel sits in the middle of any screen: its widgets are anchored at the page's
// centre, positions from there, sizes explicit so that no two rows share a pixel.
GameObject& centred(GameObject& parent, const std::string& name, float x, float y, glm::vec2 size) {
  GameObject& object = parent.createChild(name);
  object.addComponent<RectTransform>(glm::vec2(0.5f), glm::vec2(x, y), size);
  return object;
}

// Unlike `text`, takes its box from the caller instead of deriving it from the text size, and sets
// the alignment.
UiText& resultText(GameObject& parent, const std::string& name, float x, float y, glm::vec2 size, float textSize,
                   const char* id = nullptr, TextAlign align = TextAlign::Center) {
  auto& widget = centred(parent, name, x, y, size).addComponent<UiText>(std::string(), textSize);
  widget.align = align;
  if (id != nullptr) authorTextId(widget, id);
  return widget;
}

UiImage& resultImage(GameObject& parent, const std::string& name, const char* sprite, float x, float y, glm::vec2 size,
                     glm::vec4 tint = glm::vec4(1.0f), bool shown = true) {
  GameObject& object = centred(parent, name, x, y, size);
  object.setActive(shown);
  return object.addComponent<UiImage>(tint, sprite);
}

constexpr glm::vec4 kDim{0.0f, 0.0f, 0.0f, 0.62f};
constexpr glm::vec4 kCaption{0.78f, 0.86f, 0.96f, 1.0f};
constexpr glm::vec4 kRowStripe{1.0f, 1.0f, 1.0f, 0.06f};
constexpr glm::vec4 kAgain{0.12f, 0.52f, 0.58f, 0.95f};     // the menu's teal
constexpr glm::vec4 kContinue{0.98f, 0.55f, 0.16f, 0.95f};  // the menu's start and continue orange
constexpr glm::vec4 kLeaders{0.25f, 0.36f, 0.7f, 0.95f};
constexpr glm::vec2 kResultButton{250.0f, 64.0f};

// The label is a child of the button and is hidden or shown with it. The shadow is a sibling, made
// first and offset by 3 and 5 pixels, so it has to be switched on separately; that is why it is
// handed back beside the image and the text.
GameScores::Button resultButton(GameObject& page, const char* name, const char* id, float x, float y, glm::vec4 colour,
                                Component& target, const char* operation) {
  GameScores::Button button;
  button.shadow = &resultImage(page, std::string(name) + "_s", "rounded", x + 3, y + 5, kResultButton,
                               {0.0f, 0.0f, 0.0f, 0.4f}, false);
  GameObject& object = centred(page, name, x, y, kResultButton);
  object.setActive(false);  // shown with the results
  button.image = &object.addComponent<UiImage>(colour, "rounded");
  button.image->raycastTarget = true;
  // The operation is bound by its name as a string, so the compiler does not notice when a method
  // of the target is renamed.
  object.addComponent<UiButton>().onClick(target, operation);
  button.text = &text(object, "Label", 0, 0, 30, id);
  // Size 30 would give a box 360 wide, more than the button's 250. This cuts it to 226 by 56,
  // inside the button's edges.
  button.text->gameObject().getComponent<RectTransform>()->sizeDelta = kResultButton - glm::vec2(24.0f, 8.0f);
  button.text->bold = true;
  return button;
}

// The panel's frame: a dimmed race behind it that also takes every touch meant for the race.
void resultsBackdrop(GameObject& page) {
  GameObject& dim = page.createChild("Dim");
  dim.addComponent<RectTransform>().fillScreen = true;
  dim.addComponent<UiImage>(kDim, "").raycastTarget = true;
  resultImage(page, "Panel", "rounded", 0, 0, {920, 630}, ui::kPanel).raycastTarget = true;
}

}  // namespace

NumbersManager& addDigitSprites(GameObject& flow) {
  auto& numbers = flow.addComponent<NumbersManager>();
  // Pushed in ascending order, so that an index into SprImages is the digit itself.
  for (int digit = 0; digit <= 9; ++digit) numbers.SprImages.push_back("num_" + std::to_string(digit));
  return numbers;
}

GameTimer& addRaceClock(GameObject& flow, GameObject& hud, glm::vec2 clockAt, glm::vec2 goalAt) {
  auto& timer = flow.addComponent<GameTimer>();
  // The clock's own object holds its minutes digit; the rest follow it in one tabular row.
  GameObject& clock = child(hud, "Clock", clockAt.x, clockAt.y, spriteSize("num_0"));
  timer.min = &clock.addComponent<UiImage>(glm::vec4(1.0f), "num_0");
  // The minutes digit fills the cell from -13 to 13 around the clock's centre, so the row goes on
  // from 13: the colon at 20, then the seconds at 40 and 66.
  DigitRow clockRow{clock, kDigitAdvance * 0.5f};
  timer.dot = &clockRow.add("Dot", "num_colon");
  timer.sec1 = &clockRow.add("Sec1", "num_0");
  timer.sec2 = &clockRow.add("Sec2", "num_0");
  timer.anim_timer = &clock.addComponent<Animator>(oneShots("race_clock", {"update_timer", "last_time", "timer_hide"}, 0.5f));
  GameObject& goal = child(hud, "Goal", goalAt.x, goalAt.y);
  // Here the minutes digit is a child like the rest, so the row starts half a digit to the left
  // and that digit lands on the centre. The six glyphs sit at 0, 20, 40, 66, 86 and 106 and read
  // like 0:00.0.
  DigitRow goalRow{goal, -kDigitAdvance * 0.5f};
  timer.goal_min = &goalRow.add("Min", "num_0");
  timer.goal_sep1 = &goalRow.add("Sep1", "num_colon");
  timer.goal_sec1 = &goalRow.add("Sec1", "num_0");
  timer.goal_sec2 = &goalRow.add("Sec2", "num_0");
  timer.goal_sep2 = &goalRow.add("Sep2", "num_dot");
  // `goal_dot` is the digit after the dot; the dot itself is `goal_sep2`.
  timer.goal_dot = &goalRow.add("Dot", "num_0");
  return timer;
}

IngameScores& addRaceCounters(GameObject& flow, GameObject& hud, glm::vec2 at) {
  auto& scores = flow.addComponent<IngameScores>();
  // Stars first, by their star; experience (the air time, tricks and pick-ups) by its arrow.
  GameObject& stars = child(hud, "Stars", at.x, at.y);
  image(stars, "Icon", "star", -44, 0).color = glm::vec4(1.0f, 0.86f, 0.3f, 1.0f);
  scores.stars_count = &text(stars, "Count", 30, 0, 34);
  scores.stars_count->align = TextAlign::Left;
  // For size 34 `text` makes a box 408 wide, and a left-aligned count would begin far left of its
  // icon. At 86 wide and centred on 30 it begins at -13, just right of the star.
  scores.stars_count->gameObject().getComponent<RectTransform>()->sizeDelta = {86.0f, 44.0f};
  scores.stars_count->bold = true;
  // `at` is a copy, so this does not reach the caller. Experience, gold and mission rows end up
  // 44, 88 and 132 below the stars.
  at.y += 44;
  GameObject& exp = child(hud, "Exp", at.x, at.y);
  image(exp, "Icon", "icon_exp", -44, 0).color = glm::vec4(0.78f, 0.6f, 1.0f, 1.0f);
  // Only the first digit of experience and of gold starts shown, so an untouched counter reads 0.
  // The comma and the further digits wait hidden until the number needs them.
  scores.ex1 = &image(exp, "Ex1", "num_0", 0, 0);
  scores.exp_comma1 = &image(exp, "Comma", "num_comma", 14, 8, false);
  scores.ex2 = &image(exp, "Ex2", "num_0", 28, 0, false);
  scores.ex3 = &image(exp, "Ex3", "num_0", 56, 0, false);
  scores.ex4 = &image(exp, "Ex4", "num_0", 84, 0, false);
  GameObject& gold = child(hud, "Gold", at.x, at.y + 44);
  image(gold, "Icon", "icon_gold", -44, 0);
  scores.gld1 = &image(gold, "Gld1", "num_0", 0, 0);
  scores.gld2 = &image(gold, "Gld2", "num_0", 28, 0, false);
  scores.gld3 = &image(gold, "Gld3", "num_0", 56, 0, false);
  GameObject& spec = child(hud, "Spec", at.x, at.y + 88);
  // Room for three digits, a slash at 80 and three digits of the goal. All of it starts hidden,
  // the icon too, so the row stays unseen until it is switched on.
  scores.spec_icon = &image(spec, "Icon", "icon_mission", -44, 0, false);
  scores.spec1 = &image(spec, "Spec1", "num_0", 0, 0, false);
  scores.spec2 = &image(spec, "Spec2", "num_0", 28, 0, false);
  scores.spec3 = &image(spec, "Spec3", "num_0", 56, 0, false);
  scores.spec_dot = &image(spec, "Dot", "num_slash", 80, 0, false);
  scores.specG1 = &image(spec, "Goal1", "num_0", 104, 0, false);
  scores.specG2 = &image(spec, "Goal2", "num_0", 132, 0, false);
  scores.specG3 = &image(spec, "Goal3", "num_0", 160, 0, false);
  return scores;
}

IngameScoresShow& addPickupPopups(GameObject& flow, GameObject& hud, glm::vec2 at) {
  auto& show = flow.addComponent<IngameScoresShow>();
  GameObject& popups = child(hud, "Popups", at.x, at.y);
  // One controller is shared by the gold and experience slots; "show" lasts one second and falls
  // back to idle.
  const auto pop = oneShots("popup", {"show"}, 1.0f);
  for (int slot = 0; slot < IngameScoresShow::kGoldSlots; ++slot) {
    // Slots step by 60 from -120, so slot 0 is at -120 and slot 1 at -60. The experience slots
    // start at -90, 50 pixels further down.
    GameObject& object = child(popups, "Gold" + std::to_string(slot + 1), -120.0f + 60.0f * slot, -40);
    auto& s = show.gold[static_cast<std::size_t>(slot)];
    s.sprite = &image(object, "Coin", "icon_gold", 0, 0, false);
    s.spriteA = &image(object, "Plus", "num_plus", -22, 0, false);
    s.anim = &object.addComponent<Animator>(pop);
    // With the animator disabled and its images hidden, a slot shows nothing until a popup uses
    // it.
    s.anim->setEnabled(false);
  }
  for (int slot = 0; slot < IngameScoresShow::kExpSlots; ++slot) {
    GameObject& object = child(popups, "Exp" + std::to_string(slot + 1), -90.0f + 60.0f * slot, 10);
    auto& s = show.exp[static_cast<std::size_t>(slot)];
    s.label = &image(object, "Label", "icon_exp", -30, 0, false);
    for (int d = 0; d < 3; ++d)
      s.digits[static_cast<std::size_t>(d)] = &image(object, "Digit" + std::to_string(d + 1), "num_0", 20.0f * d, 0, false);
    s.anim = &object.addComponent<Animator>(pop);
    s.anim->setEnabled(false);
  }
  return show;
}

RaceCountdown& addRaceCountdown(GameObject& flow, GameObject& hud, glm::vec2 at) {
  auto& countdown = flow.addComponent<RaceCountdown>();
  // In the middle of any screen, a little above the ball.
  countdown.text = &resultText(hud, "Countdown", at.x, at.y, {900.0f, 200.0f}, 150);
  countdown.text->bold = true;
  countdown.text->color = {1.0f, 0.86f, 0.3f, 1.0f};
  // Hidden from the start and made without an id, so the countdown has to both fill the text and
  // show it.
  countdown.text->gameObject().setActive(false);
  // On the flow's object, so hiding the text never cuts a sound short.
  countdown.tick = &addSceneSound(flow, "countdown_beep");
  countdown.go = &addSceneSound(flow, "countdown_go");
  return countdown;
}

// Creates the widgets under `page` and keeps pointers to them in the GameScores on `flow`. Clicks
// on the again and continue buttons go to `menu`, those on the leaderboard button to the scores
// component itself.
GameScores& addResultsPanel(GameObject& flow, GameObject& page, MenuInGame& menu) {
  auto& scores = flow.addComponent<GameScores>();
  // Goes in before the other widgets: the dim image covers the screen and takes touches, so it
  // belongs beneath the buttons.
  resultsBackdrop(page);
  resultText(page, "Title", 0, -268, {600, 56}, 46, "res_title").bold = true;

  // Left: the medal (or the enemy and mission icons in their modes); right: the times.
  scores.medals_image = &resultImage(page, "Medal", "medal_none", -290, -150, {140, 140});
  // The rival beside the medal of an enemy race: gold for beating it, silver for following it in.
  scores.enm_image = &resultImage(page, "EnemyIcon", "icon_enemy", -405, -150, {70, 70}, glm::vec4(1.0f), false);
  scores.spec_image = &resultImage(page, "SpecIcon", "icon_mission", -290, -150, {110, 110}, glm::vec4(1.0f), false);
  // The caption goes with the time (a special mission hides both).
  scores.total_time = &resultText(page, "Time", 120, -184, {400, 40}, 40);
  resultText(scores.total_time->gameObject(), "Caption", 0, -38, {400, 28}, 22, "res_time").color = kCaption;
  // An empty box whose caption and value are children, so that switching the box off hides both at
  // once.
  scores.best_time_box = &centred(page, "BestRow", 120, -136, {400, 56});
  resultText(*scores.best_time_box, "Caption", 0, -15, {400, 26}, 20, "res_best").color = kCaption;
  scores.best_time = &resultText(*scores.best_time_box, "Value", 0, 13, {400, 28}, 28);
  scores.new_best_time = &resultText(page, "NewBest", 120, -88, {400, 30}, 24, "res_new_best");
  scores.new_best_time->color = ui::kGold;
  scores.new_best_time->gameObject().setActive(false);
  // Two fields point at one widget, here and in the next line, so a change through either shows in
  // the other. The text takes the same spot as "Time", so only one of the two should be visible.
  scores.spec_text = scores.spec_text_text = &resultText(page, "SpecResult", 120, -184, {440, 40}, 30, "empty");
  scores.spec_text2 = scores.spec_text2_text = &resultText(page, "SpecResult2", 120, -140, {440, 34}, 24, "empty");

  // One row per experience category: the caption on the left, the amount on the right.
  struct Row {
    const char* name;
    const char* id;
    UiText** value;
  };
  // `value` is the address of a GameScores field, which lets the loop store each widget straight
  // into the component. Field names do not follow the captions: the "res_air" row fills
  // `broken_trees` and the "res_pickups" row fills `speed`.
  const Row rows[] = {{"Trees", "res_air", &scores.broken_trees}, {"Jumps", "res_jumps", &scores.jump},
                      {"Pickups", "res_pickups", &scores.speed},   {"Stars", "res_stars", &scores.stars},
                      {"MedalExp", "res_medal", &scores.medal}};
  constexpr float kRowWidth = 640.0f;
  constexpr float kRowHeight = 36.0f;
  // Rows step by 38, their height of 36 and a gap of 2, and so sit at -36, 2, 40, 78 and 116. The
  // last one ends at 134, clear of the totals, which begin at 154; a sixth row would run into
  // them.
  float y = -36;
  for (const Row& row : rows) {
    GameObject& line = centred(page, row.name, 0, y, {kRowWidth, kRowHeight});
    line.addComponent<UiImage>(kRowStripe, "rounded");
    resultText(line, "Caption", -120, 0, {360, 30}, 24, row.id, TextAlign::Left).color = kCaption;
    *row.value = &resultText(line, "Value", 210, 0, {180, 30}, 26, nullptr, TextAlign::Right);
    (*row.value)->bold = true;
    y += kRowHeight + 2.0f;
  }
  // A special mission renames the medal row's caption ("Mission"); the medal won sits in it.
  GameObject& medalRow = *page.findChild("MedalExp");
  // Both lookups go by name, "MedalExp" from the table and "Caption" from the loop, and their
  // results are used unchecked. Renaming either one there means renaming it here.
  scores.spec_medal_text = medalRow.findChild("Caption")->getComponent<UiText>();
  scores.medals_image2 = &resultImage(medalRow, "Medal2", "medal_none", 90, -2, {34, 34});

  // The totals: experience on its badge, gold, and the double-experience card's note.
  GameObject& totals = centred(page, "Totals", 0, 192, {kRowWidth, 76});
  // Five badges of growing width at the same spot, all hidden, so that one wide enough for the
  // number can be shown. The loop runs over `total_exp_box` and reads this array with the same
  // index, so that must not hold more than five entries.
  const float boxWidths[] = {70, 90, 110, 130, 150};
  for (std::size_t i = 0; i < scores.total_exp_box.size(); ++i)
    scores.total_exp_box[i] = &resultImage(totals, "ExpBox" + std::to_string(i + 1), "rounded", -200, 14,
                                           {boxWidths[i], 46}, ui::kGold * glm::vec4(0.85f, 0.55f, 0.1f, 1.0f), false);
  resultText(totals, "ExpCaption", -200, -24, {220, 28}, 20, "res_exp").color = kCaption;
  scores.total_exp = &resultText(totals, "Exp", -200, 14, {150, 40}, 32);
  scores.total_exp->bold = true;
  resultText(totals, "GoldCaption", 0, -24, {160, 28}, 20, "res_gold").color = kCaption;
  resultImage(totals, "GoldIcon", "circle", -36, 14, {28, 28}, ui::kGold);
  scores.total_gold = &resultText(totals, "Gold", 30, 14, {100, 40}, 32, nullptr, TextAlign::Left);
  scores.total_gold->bold = true;
  scores.x2_exp = &resultText(totals, "X2", 210, 14, {220, 36}, 24, "res_x2");
  scores.x2_exp->color = ui::kGold;
  scores.x2_exp->gameObject().setActive(false);

  scores.but_again = resultButton(page, "Again", "res_again", -290, 268, kAgain, menu, "yesAgain");
  scores.but_continue = resultButton(page, "Continue", "res_menu", 290, 268, kContinue, menu, "finishToMenu");
  // The same label as `but_continue.text`, so its wording can be changed through either field.
  scores.but_continue_lang = scores.but_continue.text;
  scores.but_gp = resultButton(page, "Leaderboard", "res_leaders", 0, 268, kLeaders, scores, "showLeaderboardLevel");
  return scores;
}

// Over the results, with a shade that takes the touches meant for them while it is up.
RaceLeaderboard& addResultsLeaderboard(GameObject& flow, GameObject& page) {
  auto& board = flow.addComponent<RaceLeaderboard>();
  GameObject& panel = page.createChild("LeaderboardScreen");
  panel.addComponent<RectTransform>().stretch();
  // Made before the frame so that it lies beneath it; the other way round it would take the
  // touches meant for the back button.
  GameObject& shade = panel.createChild("Shade");
  shade.addComponent<RectTransform>().stretch();
  shade.addComponent<UiImage>(glm::vec4(0.02f, 0.03f, 0.06f, 0.9f)).raycastTarget = true;
  GameObject& frame = centred(panel, "Frame", 0, 0, {820, 620});
  frame.addComponent<UiImage>(glm::vec4(0.08f, 0.1f, 0.16f, 0.96f), "rounded");
  resultText(frame, "Title", 0, -268, {600, 48}, 38, "menu_leaders").color = ui::kGold;
  board.board_name = &resultText(frame, "Board", 0, -218, {600, 40}, 30);
  for (int i = 0; i < RaceLeaderboard::kRows; ++i) {
    // Rows step by 36 with boxes 34 high, which leaves 2 pixels between them. With ten rows the
    // last is centred at 156 and ends at 173, above the player's own row, whose box begins at 190;
    // an eleventh would overlap it.
    UiText& row = resultText(frame, "Row" + std::to_string(i), 0, -168.0f + 36.0f * static_cast<float>(i), {720, 34},
                             26, nullptr, TextAlign::Left);
    row.color = kCaption;
    // Pushed from top to bottom, so an index into `score_rows` is the line on the screen.
    board.score_rows.push_back(&row);
  }
  board.player_row = &resultText(frame, "Mine", 0, 208, {720, 36}, 28, nullptr, TextAlign::Left);
  board.player_row->color = ui::kGold;
  GameObject& back = centred(frame, "Back", 0, 268, {220, 56});
  back.addComponent<UiImage>(kLeaders, "rounded").raycastTarget = true;
  auto& button = back.addComponent<UiButton>();
  button.onClick(board, "closeLeaderboard");
  button.closesPage = true;
  text(back, "Label", 0, 0, 28, "gs_back").bold = true;
  // Switching off the panel takes the shade with it, so the results below receive touches again
  // whenever the leaderboard is closed.
  panel.setActive(false);
  board.panel = &panel;
  return board;
}

}  // namespace rb
