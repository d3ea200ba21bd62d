/*
 * Handles the choice of the racing ball: a tap goes through choose(), which refuses a ball below
 * its level, sends an unbought one to the shop, or stores the ball's record number and redraws the
 * page. The redraw reads the choice back from the store, so storing comes first. UpdateSelection()
 * runs before UpdateStatus(), since the second overrides button states the first sets. The change
 * of look is spread over time by delayed calls, which find their methods through the names bound
 * in the constructor.
 */
#include "progression/ball_selection.h"

#include "audio/AudioManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "progression/GoalsManager.h"
#include "progression/InfoPopup.h"
#include "progression/MenuCalls.h"
#include "progression/ShopItems.h"
#include "progression/UpgradeManager.h"
#include "race/flow/RaceText.h"
#include "store/Records.h"
#include "store/SavingManager.h"
#include "store/ValueSeparator.h"

namespace rb {

namespace {

// Balls 2 and 3: what they need before they race.
struct LockedBall {
  GameKey bought;
  const char* lockedInfo;
  int shopItem;
  int goal;  // reached once the ball is bought and chosen
};

// Null for balls 1 and 4, which callers take as no level or purchase to check.
const LockedBall* lockedBall(int ball) {
  static const LockedBall kBall2{key::flags::ball2Bought, "info_b1", 10, 22};
  static const LockedBall kBall3{key::flags::ball3Bought, "info_b2", 11, 23};
  return ball == 2 ? &kBall2 : ball == 3 ? &kBall3 : nullptr;
}

void playSound(Component& from, void (AudioManager::*play)()) { menu_calls::sound(from, play); }

}  // namespace

ball_selection::ball_selection() {
  bind("selectBall1", [this] { selectBall1(); });
  bind("selectBall2", [this] { selectBall2(); });
  bind("selectBall3", [this] { selectBall3(); });
  bind("selectBall4", [this] { selectBall4(); });
  for (int upgrade = 1; upgrade <= 5; ++upgrade)
    bind("blockAnimUpd" + std::to_string(upgrade), [this, upgrade] { blockAnimUpd(upgrade); });
  bindWithArgs("particle_color", [this](const CallArgs& a) { particle_color(a.integer(0)); });
  // This name and particle_color_go are the ones particle_color() passes to invoke(), so both
  // spellings have to stay the same there.
  bind("player_col_anim", [this] {
    if (player_anim != nullptr) player_anim->play("pump");
  });
  bind("particle_color_go", [this] { colourGo(); });
}

void ball_selection::awake() { registerInstance(*this); }

void ball_selection::start() {
  setEnabled(false);
  UpdateSelection();
  UpdateStatus();
}

int ball_selection::ballOfRecord(int record) {
  // With kPlayerBall at 28, record 29 gives 29 - 28 + 1 = 2, while 31, 0 or 40 falls through to
  // ball 4.
  return record >= record::kPlayerBall && record < record::kPlayerBall + 3 ? record - record::kPlayerBall + 1 : kBalls;
}

int ball_selection::selectedBall() const { return ballOfRecord(shop::ballInUse()); }

// --- choosing --------------------------------------------------------------------------------------

void ball_selection::choose(int ball) {
  if (ball == selectedBall()) return;
  playSound(*this, &AudioManager::playSelect);
  if (const LockedBall* locked = lockedBall(ball)) {
    const int needed = ball == 2 ? ball_yellow : ball_blue;
    // The level is tested before the purchase, so a bought ball is still refused below its level.
    if (SavingManager::getCurrentLevel() < needed) {
      if (InfoPopup* info = InfoPopup::Instance()) info->showInfo(locked->lockedInfo);
      return;
    }
    const std::string bought = Records::getText(locked->bought);
    if (bought == "0") {
      if (UpgradeManager* shop = UpgradeManager::Instance()) shop->selectItem(locked->shopItem);
      return;
    }
    // The first choice after buying moves "1" to "2", so the goal is refreshed once and later
    // choices skip this.
    if (bought == "1") {
      Records::setText(locked->bought, "2");
      if (GoalsManager* goals = GoalsManager::Instance()) goals->refreshGoalsStatus(locked->goal);
    }
  }
  Records::setInt(key::flags::ballInUse, record::ball(ball));
  UpdateSelection();
  UpdateStatus();
  if (ball == 1) playSound(*this, &AudioManager::playSelect);
  playSound(*this, &AudioManager::playColor);
  if (UpgradeManager* shop = UpgradeManager::Instance()) shop->updateValues();
}

// --- showing -----------------------------------------------------------------------------------------

void ball_selection::UpdateSelection() {
  for (Animator* button : but_ball)
    if (button != nullptr) button->setTrigger("active");
  if (ball_index != nullptr) ball_index->text = Records::getText(key::flags::ballInUse);
  const int selected = selectedBall();
  // Every button got "active" above, so the chosen one has to drop it or both triggers would be
  // pending.
  if (Animator* button = but_ball[static_cast<std::size_t>(selected - 1)]) {
    button->resetTrigger("active");
    button->setTrigger("selected");
  }
  particle_color(selected);
  showChoice();
  showStats();
}

// Balls 2 and 3 before they can race: "locked" below their level, "buy" until bought. Every
// button's caption says what a tap does.
void ball_selection::UpdateStatus() {
  const int level = SavingManager::getCurrentLevel();
  const int selected = selectedBall();
  for (int ball = 1; ball <= kBalls; ++ball) {
    Animator* button = but_ball[static_cast<std::size_t>(ball - 1)];
    const LockedBall* locked = lockedBall(ball);
    // Balls 1 and 4 also get ball_blue here, but the locked test below keeps it from being used.
    const int needed = ball == 2 ? ball_yellow : ball_blue;
    const auto play = [button](const char* state) {
      if (button == nullptr) return;
      // Clears the trigger UpdateSelection() has just set, which could otherwise move the button
      // out of the state played here.
      button->resetTrigger("active");
      button->play(state);
    };
    if (locked != nullptr && level < needed) {
      play("locked");
      showState(ball, "Level_needed", " " + std::to_string(needed));
    } else if (locked != nullptr && Records::getText(locked->bought) == "0") {
      play("buy");
      // Relies on ballOfItem() having an offer for shop items 10 and 11, the two in the
      // lockedBall() table.
      const shop::BallOffer& offer = *shop::ballOfItem(locked->shopItem);
      showState(ball, "ball_buy", " " + ValueSeparator::getSeparatedValue(Records::getText(offer.price)));
    } else {
      showState(ball, ball == selected ? "ball_selected" : "ball_choose");
    }
  }
}

void ball_selection::showState(int ball, std::string_view textId, const std::string& extra) {
  UiText* text = ball_state[static_cast<std::size_t>(ball - 1)];
  if (text == nullptr) return;
  setTextId(*text, textId);
  text->text += extra;
}

void ball_selection::showChoice() {
  static constexpr const char* kAbilityText[] = {"Protection_time", "Jump_force", "Acceleration_force", "slow_time"};
  const auto at = static_cast<std::size_t>(selectedBall() - 1);
  if (ability_text != nullptr) setTextId(*ability_text, kAbilityText[at]);
  if (ability_icon != nullptr && !ability_sprites[at].empty()) ability_icon->sprite = ability_sprites[at];
}

void ball_selection::showStats() {
  const auto& upgrades = shop::upgrades();
  // Multiplying by 100 before dividing keeps whole-number levels from dropping to 0: level 2 of a
  // cap of 5 gives 200 / 5 = 40%. These levels come from the kPlayerBall record whichever ball is
  // chosen, while the ability below follows the ball in use.
  for (std::size_t i = 0; i < upgrades.size(); ++i)
    if (stats[i] != nullptr)
      stats[i]->text = std::to_string(Records::getInt(upgrades[i].level.in(record::kPlayerBall)) * 100 / upgrades[i].cap) + "%";
  if (stats[4] != nullptr)
    stats[4]->text = std::to_string(Records::getInt(key::ball::abilityLevel.in(shop::ballInUse())) * 100 / shop::kAbilityCap) + "%";
}

void ball_selection::blockAnimUpd(int upgrade) {
  showStats();
  if (abil_anim != nullptr && upgrade >= 1 && upgrade <= 5) {
    abil_anim->setEnabled(true);
    abil_anim->play("upd_" + std::to_string(upgrade));
  }
}

// --- the colour change ------------------------------------------------------------------------------

void ball_selection::particle_color(int index) {
  if (index < 1 || index > kBalls) return;
  // A second pick within 0.65 s drops the earlier look change: picks at 0 and 0.5 s leave one
  // change, at 1.15 s.
  cancelInvoke("particle_color_go");
  for (ParticleSystem* sparks : {spr1, spr2}) {
    if (sparks == nullptr) continue;
    sparks->clear();
    sparks->startColor = color[static_cast<std::size_t>(index - 1)];
  }
  if (spr1 != nullptr) spr1->play();
  invoke("player_col_anim", kPumpDelay);
  invoke("particle_color_go", kMaterialDelay);
}

void ball_selection::colourGo() {
  if (spr2 != nullptr) spr2->play();
  const int ball = ballOfRecord(ball_index != nullptr ? Records::parseInt(ball_index->text) : shop::ballInUse());
  // Ball 3 gives 2 * 3 - 2 = 4, so the first pair takes mat[4] and the plain pair mat[5];
  // ballOfRecord() stays within 1 to 4, which keeps the index inside mat.
  const auto skinned = static_cast<std::size_t>(2 * ball - 2);
  for (MeshRenderer* model : {player_intro, player_ads})
    if (model != nullptr) model->material = mat[skinned];
  for (MeshRenderer* model : {player_intro_normal, player_ads_normal})
    if (model != nullptr) model->material = mat[skinned + 1];
}

}  // namespace rb
