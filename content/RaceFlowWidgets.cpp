#include "content/RaceFlowWidgets.h"

#include <memory>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "race/flow/GameScores.h"
#include "race/flow/GameTimer.h"
#include "race/flow/IngameScores.h"
#include "race/flow/IngameScoresShow.h"
#include "race/flow/MenuInGame.h"
#include "race/flow/NumbersManager.h"
#include "race/flow/RaceText.h"

namespace rb {

namespace {

GameObject& child(GameObject& parent, const std::string& name, float x, float y) {
  GameObject& object = parent.createChild(name);
  object.transform().position = {x, y, 0.0f};
  return object;
}

UiImage& image(GameObject& parent, const std::string& name, const char* sprite, float x, float y, bool shown = true) {
  GameObject& object = child(parent, name, x, y);
  object.setActive(shown);
  return object.addComponent<UiImage>(glm::vec4(1.0f), sprite);
}

UiText& text(GameObject& parent, const std::string& name, float x, float y, float size, const char* id = nullptr) {
  auto& widget = child(parent, name, x, y).addComponent<UiText>(std::string(), size);
  if (id != nullptr) authorTextId(widget, id);
  return widget;
}

// States that play once and fall back to idle.
AnimControllerRef oneShots(const char* name, std::initializer_list<const char*> states, float seconds) {
  auto controller = std::make_shared<AnimController>();
  controller->name = name;
  controller->defaultState = "idle";
  controller->states.push_back(AnimState{"idle", 1.0f, true, {}, {}});
  for (const char* state : states) {
    controller->states.push_back(AnimState{state, seconds, false, {}, {}});
    controller->transitions.push_back({state, "idle", ""});
  }
  return controller;
}

GameScores::Button resultButton(GameObject& page, const char* name, const char* id, float x, float y,
                                Component& target, const char* operation) {
  GameObject& object = child(page, name, x, y);
  object.setActive(false);  // shown with the results
  GameScores::Button button;
  button.image = &object.addComponent<UiImage>(glm::vec4(1.0f), "button");
  object.addComponent<UiButton>().onClick(target, operation);
  button.shadow = &image(page, std::string(name) + "_s", "button_shadow", x + 4, y + 6, false);
  button.icon = &image(object, "Icon", id, -70, 0);
  button.text = &text(object, "Label", 10, 0, 30, id);
  return button;
}

}  // namespace

NumbersManager& addDigitSprites(GameObject& flow) {
  auto& numbers = flow.addComponent<NumbersManager>();
  for (int digit = 0; digit <= 9; ++digit) numbers.SprImages.push_back("num_" + std::to_string(digit));
  return numbers;
}

GameTimer& addRaceClock(GameObject& flow, GameObject& hud, glm::vec2 clockAt, glm::vec2 goalAt) {
  auto& timer = flow.addComponent<GameTimer>();
  GameObject& clock = child(hud, "Clock", clockAt.x, clockAt.y);
  timer.min = &clock.addComponent<UiImage>(glm::vec4(1.0f), "num_0");
  timer.dot = &image(clock, "Dot", "num_colon", 24, 0);
  timer.sec1 = &image(clock, "Sec1", "num_0", 48, 0);
  timer.sec2 = &image(clock, "Sec2", "num_0", 80, 0);
  timer.anim_timer = &clock.addComponent<Animator>(oneShots("race_clock", {"update_timer", "last_time", "timer_hide"}, 0.5f));
  GameObject& goal = child(hud, "Goal", goalAt.x, goalAt.y);
  timer.goal_min = &image(goal, "Min", "num_0", 0, 0);
  timer.goal_sep1 = &image(goal, "Sep1", "num_colon", 20, 0);
  timer.goal_sec1 = &image(goal, "Sec1", "num_0", 40, 0);
  timer.goal_sec2 = &image(goal, "Sec2", "num_0", 66, 0);
  timer.goal_sep2 = &image(goal, "Sep2", "num_dot", 86, 0);
  timer.goal_dot = &image(goal, "Dot", "num_0", 104, 0);
  return timer;
}

IngameScores& addRaceCounters(GameObject& flow, GameObject& hud, glm::vec2 at) {
  auto& scores = flow.addComponent<IngameScores>();
  GameObject& exp = child(hud, "Exp", at.x, at.y);
  image(exp, "Icon", "icon_exp", -44, 0);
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
  const auto pop = oneShots("popup", {"show"}, 1.0f);
  for (int slot = 0; slot < IngameScoresShow::kGoldSlots; ++slot) {
    GameObject& object = child(popups, "Gold" + std::to_string(slot + 1), -120.0f + 60.0f * slot, -40);
    auto& s = show.gold[static_cast<std::size_t>(slot)];
    s.sprite = &image(object, "Coin", "icon_gold", 0, 0, false);
    s.spriteA = &image(object, "Plus", "num_plus", -22, 0, false);
    s.anim = &object.addComponent<Animator>(pop);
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

GameScores& addResultsPanel(GameObject& flow, GameObject& page, MenuInGame& menu) {
  auto& scores = flow.addComponent<GameScores>();
  text(page, "Title", 640, 90, 48, "res_title");
  scores.medals_image = &image(page, "Medal", "medal_none", 520, 190);
  scores.medals_image2 = &image(page, "Medal2", "medal_none", 760, 190);
  scores.enm_image = &image(page, "EnemyIcon", "icon_enemy", 640, 190, false);
  scores.spec_image = &image(page, "SpecIcon", "icon_mission", 640, 190, false);
  scores.spec_text = scores.spec_text_text = &text(page, "SpecResult", 640, 250, 30, "empty");
  scores.spec_text2 = scores.spec_text2_text = &text(page, "SpecResult2", 640, 285, 24, "empty");

  // One row per experience category: a localized caption and the amount.
  struct Row {
    const char* name;
    const char* id;
    UiText** value;
  };
  const Row rows[] = {{"Trees", "res_air", &scores.broken_trees}, {"Jumps", "res_jumps", &scores.jump},
                      {"Pickups", "res_pickups", &scores.speed},   {"Stars", "res_stars", &scores.stars},
                      {"MedalExp", "res_medal", &scores.medal}};
  float y = 330;
  for (const Row& row : rows) {
    GameObject& line = child(page, row.name, 640, y);
    text(line, "Caption", -120, 0, 24, row.id);
    *row.value = &text(line, "Value", 140, 0, 26);
    y += 36;
  }
  // The medal row's caption in a special mission.
  scores.spec_medal_text = &text(*page.findChild("MedalExp"), "MissionCaption", -120, 0, 24);
  scores.spec_medal_text->gameObject().setActive(false);
  scores.x2_exp = &text(page, "X2", 900, 330, 30, "res_x2");
  scores.x2_exp->gameObject().setActive(false);

  GameObject& totals = child(page, "Totals", 640, 520);
  for (std::size_t i = 0; i < scores.total_exp_box.size(); ++i)
    scores.total_exp_box[i] = &image(totals, "ExpBox" + std::to_string(i + 1), "box_exp", -80, 0, false);
  text(totals, "ExpCaption", -80, -34, 22, "res_exp");
  scores.total_exp = &text(totals, "Exp", -80, 0, 32);
  text(totals, "GoldCaption", 100, -34, 22, "res_gold");
  scores.total_gold = &text(totals, "Gold", 100, 0, 32);

  scores.best_time_box = &child(page, "BestRow", 1000, 250);
  text(*scores.best_time_box, "Caption", 0, -30, 22, "res_best");
  scores.best_time = &text(*scores.best_time_box, "Value", 0, 0, 30);
  text(page, "TimeCaption", 1000, 156, 22, "res_time");
  scores.total_time = &text(page, "Time", 1000, 190, 40);
  scores.new_best_time = &text(page, "NewBest", 1000, 300, 26, "res_new_best");
  scores.new_best_time->gameObject().setActive(false);

  scores.but_again = resultButton(page, "Again", "res_again", 420, 630, menu, "yesAgain");
  scores.but_continue = resultButton(page, "Continue", "res_menu", 860, 630, menu, "finishToMenu");
  scores.but_continue_lang = scores.but_continue.text;
  scores.but_gp = resultButton(page, "Leaderboard", "res_leaders", 640, 630, scores, "showLeaderboardLevel");
  return scores;
}

}  // namespace rb
