#include "race/flow/IngameScoresShow.h"

#include <string>

#include "platform/anim/Animator.h"
#include "race/flow/IngameScores.h"

namespace rb {

namespace {

std::string goldHide(int slot) { return "resetGold" + std::to_string(slot + 1); }
std::string expHide(int slot) { return "resetExp" + std::to_string(slot + 1); }

void showAnim(Animator* anim) {
  if (anim == nullptr) return;
  anim->setEnabled(true);
  anim->play("show");
}

}  // namespace

void IngameScoresShow::awake() {
  registerInstance(*this);
  for (int slot = 0; slot < kGoldSlots; ++slot) bind(goldHide(slot), [this, slot] { hideGold(slot); });
  for (int slot = 0; slot < kExpSlots; ++slot) bind(expHide(slot), [this, slot] { hideExp(slot); });
  bind("setGold", [this] { setGold(); });
  bindWithArgs("setExp", [this](const CallArgs& args) { setExp(args.integer(0)); });
  bind("resetAllScores", [this] { resetAllScores(); });
}

void IngameScoresShow::setGold() {
  if (++goldCount >= kGoldSlots) goldCount = 0;
  const int slot = goldCount;
  cancelInvoke(goldHide(slot));
  setImageShown(gold[slot].sprite, true);
  setImageShown(gold[slot].spriteA, true);
  showAnim(gold[slot].anim);
  invoke(goldHide(slot), kGoldSeconds);
}

void IngameScoresShow::setExp(int value) {
  if (++expCount >= kExpSlots) expCount = 0;
  const int slot = expCount;
  cancelInvoke(expHide(slot));
  ExpSlot& s = exp[static_cast<std::size_t>(slot)];
  if (s.anim != nullptr) s.anim->setEnabled(true);
  // Pop-ups show at most three digits: 1000 and more show their first three.
  const std::string digits = std::to_string(value < 0 ? 0 : value);
  const std::size_t used = value < 10 ? 1 : value < 100 ? 2 : 3;
  setImageShown(s.label, true);
  for (std::size_t k = 0; k < s.digits.size(); ++k) {
    // A restarted slot may still show a longer number: its extra digits go off.
    setImageShown(s.digits[k], k < used);
    if (k < used) showDigit(s.digits[k], digits, k);
  }
  if (s.anim != nullptr) s.anim->play("show");
  invoke(expHide(slot), kExpSeconds);
}

void IngameScoresShow::hideGold(int slot) {
  GoldSlot& s = gold[static_cast<std::size_t>(slot)];
  setImageShown(s.sprite, false);
  setImageShown(s.spriteA, false);
  if (s.anim != nullptr) s.anim->setEnabled(false);
}

void IngameScoresShow::hideExp(int slot) {
  ExpSlot& s = exp[static_cast<std::size_t>(slot)];
  setImageShown(s.label, false);
  for (UiImage* digit : s.digits) setImageShown(digit, false);
  if (s.anim != nullptr) s.anim->setEnabled(false);
}

void IngameScoresShow::resetAllScores() {
  for (int slot = 0; slot < kExpSlots; ++slot) {
    cancelInvoke(expHide(slot));
    hideExp(slot);
  }
  for (int slot = 0; slot < kGoldSlots; ++slot) {
    cancelInvoke(goldHide(slot));
    hideGold(slot);
  }
}

}  // namespace rb
