/*
 * Runs two popups on one animator: a plain information text and a goal's reward present. The
 * opening call sets the flags isInfo and goalOpen_, and closeInfo reads them to decide whether to
 * just hide the popup or to pay the goal's gold. After paying, a delayed call hands the next goal
 * number to GoalsManager, so the goal walk goes on only once the present has been closed.
 */
#include "progression/InfoPopup.h"

#include <string>

#include "audio/AudioManager.h"
#include "localization/TextIds.h"
#include "pages/AnimDisable.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/UiText.h"
#include "progression/GoalsManager.h"
#include "progression/MenuCalls.h"
#include "race/flow/RaceText.h"
#include "store/RecordKeys.h"
#include "store/Records.h"

namespace rb {

InfoPopup::InfoPopup() {
  bindWithArgs("showInfo", [this](const CallArgs& a) { showInfo(a.text(0)); });
  bindWithArgs("showInfo2", [this](const CallArgs& a) { showInfo2(a.integer(0)); });
  bind("showPresent", [this] { showPresent(); });
  bind("openPresent", [this] { openPresent(); });
  bind("closeInfo", [this] { closeInfo(); });
  bind("disableAnim", [this] {
    if (anim_present != nullptr) anim_present->setEnabled(false);
  });
  bind("continueRefrehsing", [this] {
    // item_no still holds the goal just paid, so closing goal 7 resumes the walk at goal 8.
    if (GoalsManager* goals = GoalsManager::Instance()) goals->setRefresh(item_no + 1);
  });
}

void InfoPopup::awake() {
  registerInstance(*this);
  if (closeButton != nullptr) closeButton->setEnabled(false);
}

void InfoPopup::showInfo(std::string_view body) {
  // closeInfo chooses its branch by these two flags, so both openers set both of them.
  isInfo = true;
  goalOpen_ = false;
  showLayout(true);
  if (body_item != nullptr) setTextId(*body_item, body);
  if (anim_dis != nullptr) anim_dis->stopAnim();
  if (anim != nullptr) {
    anim->setEnabled(true);
    anim->play("show");
  }
  if (closeButton != nullptr) closeButton->setEnabled(true);
  // Touches wait while the popup comes up; then its close button must take one (the shade
  // behind it keeps the rest of the menu out of reach).
  menu_calls::blockInput(*this);
  menu_calls::releaseInputLater(*this);
}

void InfoPopup::showInfo2(int item) {
  // Closing the previous present left disableAnim due a second later; if it were still pending, it
  // could switch the box's animator off while this present is showing.
  cancelInvoke("disableAnim");
  if (closeButton != nullptr) closeButton->setEnabled(true);
  menu_calls::sound(*this, &AudioManager::playPresentShow);
  isInfo = false;
  goalOpen_ = true;
  // Kept until the popup closes: the reward key and the goal to resume at both come from it.
  item_no = item;
  showLayout(false);
  if (body_item2 != nullptr) setTextId(*body_item2, goalTextId(item));
  if (anim_dis != nullptr) anim_dis->stopAnim();
  if (anim != nullptr) anim->setEnabled(true);
  showPresent();
  if (anim != nullptr) anim->play("unlock_show");
  menu_calls::cameraPose(*this, "present");
  // The goal walk keeps the menu's input blocked; the present must still take its tap.
  menu_calls::releaseInputNow(*this);
}

void InfoPopup::showLayout(bool info) {
  if (info_panel != nullptr) info_panel->setActive(info);
  if (goal_panel != nullptr) goal_panel->setActive(!info);
}

void InfoPopup::showPresent() {
  if (anim_present != nullptr) {
    anim_present->setEnabled(true);
    anim_present->play("present");
  }
  if (spr_present != nullptr) spr_present->play();
}

// Swaps the sparkles for the burst and plays the opening. The box's animator stays on for
// kPresentOffSeconds so that the animation can run, then disableAnim switches it off.
void InfoPopup::openPresent() {
  if (spr_present != nullptr) spr_present->stop();
  if (spr_present2 != nullptr) spr_present2->play();
  if (anim_present != nullptr) {
    anim_present->setEnabled(true);
    anim_present->play("unlock");
  }
  invoke("disableAnim", kPresentOffSeconds);
}

void InfoPopup::closeInfo() {
  menu_calls::sound(*this, &AudioManager::playSelect);
  // The information popup is tested first and pays nothing; input returns at once because no walk
  // is waiting on it.
  if (isInfo) {
    if (closeButton != nullptr) closeButton->setEnabled(false);
    menu_calls::releaseInputNow(*this);
    if (anim_dis != nullptr) anim_dis->stopAnimHide();
    if (anim != nullptr) anim->play("hide");
  } else if (goalOpen_) {
    // A goal pays once: a repeated close finds the popup closed.
    goalOpen_ = false;
    menu_calls::sound(*this, &AudioManager::playPresent);
    if (closeButton != nullptr) closeButton->setEnabled(false);
    menu_calls::blockInput(*this);  // until the walk resumes
    if (anim_dis != nullptr) anim_dis->stopAnimHide();
    if (anim != nullptr) anim->play("unlock_hide");
    openPresent();
    // The reward is read and paid on closing, not when the popup opens. With 120 gold and a reward
    // of 50 the profile stores 170, while the gold popup is given only the 50.
    const long long reward = Records::getInt(GameKey{record::kGoalRewards, GoalsManager::goalKey(item_no)});
    const long long gold = Records::getInt(key::profile::gold) + reward;
    Records::setInt(key::profile::gold, gold);
    menu_calls::goldPopUp(*this, reward);
    // Without this call the walk would stay paused at this goal.
    invoke("continueRefrehsing", kResumeSeconds);
  }
  isInfo = false;
}

}  // namespace rb
