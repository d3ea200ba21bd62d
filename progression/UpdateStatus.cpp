/*
 * Copies the stored profile values into the status bar's texts and icons. start fills the whole
 * bar once; afterwards a single update is called when its record has changed. The updates read the
 * records afresh, so a record must be written before its update runs. A gold change goes through
 * goldAnim instead, which plays the counter's animation and refreshes the number by a delayed
 * call. The two icon taps open hub pages, but only while the bare map is showing.
 */
#include "progression/UpdateStatus.h"

#include <string>

#include "localization/LocalizationSupport.h"
#include "pages/CanvSwitch.h"
#include "pages/MenuHost.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "store/Records.h"
#include "store/SavingManager.h"
#include "store/ValueSeparator.h"
#include "store/intParse.h"

namespace rb {

UpdateStatus::UpdateStatus() {
  bind("updateGold", [this] { updateGold(); });
  bind("updateExp", [this] { updateExp(); });
  bind("updateLvl", [this] { updateLvl(); });
  bind("updateCart1", [this] { updateCart1(); });
  bind("updateCart2", [this] { updateCart2(); });
  bind("updateCart3", [this] { updateCart3(); });
  bind("updateCart4", [this] { updateCart4(); });
  bind("updateCart5", [this] { updateCart5(); });
  bind("updateGoldDeduct", [this] { updateGoldDeduct(); });
  bind("updateGoldGet", [this] { updateGoldGet(); });
  // A second name for updateGold, used for the delayed call alone, so that goldAnim can cancel a
  // pending refresh by this name.
  bind("updateGoldInvoke", [this] { updateGold(); });
  bind("openGold", [this] { openGold(); });
  bind("openLevel", [this] { openLevel(); });
  bind("stopUpdateGoldAnim", [this] {
    if (anim != nullptr) anim->setEnabled(false);
  });
}

void UpdateStatus::awake() {
  registerInstance(*this);
  // Bounded by cart, which has three entries, not by the five icons: cards 4 and 5 show no number.
  // An icon without a text child leaves nullptr, which updateCounted skips.
  for (std::size_t i = 0; i < cart.size(); ++i)
    if (cart_img[i] != nullptr) cart[i] = cart_img[i]->gameObject().getComponentInChildren<UiText>();
}

// updateExp has to come before updateLvl, which copies the experience text already on screen into
// its own line.
void UpdateStatus::start() {
  updateGold();
  updateExp();
  updateLvl();
  updateCart1();
  updateCart2();
  updateCart3();
  updateCart4();
  updateCart5();
}

void UpdateStatus::updateGold() {
  if (gold != nullptr) gold->text = ValueSeparator::getSeparatedValue(Records::getText(key::profile::gold));
}

void UpdateStatus::updateExp() {
  if (exp != nullptr) exp->text = ValueSeparator::getSeparatedValue(Records::getText(key::profile::experience));
}

namespace {
// The label a text shows in the current language: its strings-file entry when it has one, so
// that running the update again does not repeat the number.
std::string labelOf(const UiText& text) {
  if (!text.textId.empty())
    if (auto localized = LocalizationSupport::GetString(text.textId)) return *localized;
  return text.text;
}
}  // namespace

void UpdateStatus::updateLvl() {
  if (current_level != nullptr)
    current_level->text = labelOf(*current_level) + " " + std::to_string(SavingManager::getCurrentLevel());
  if (next_level != nullptr) {
    // With the texts "1,200" for experience and a goal of 2000, the line becomes its label
    // followed by "1,200 / 2,000". The record is read directly only when the bar has no experience
    // text.
    const std::string shownExp = exp != nullptr ? exp->text : ValueSeparator::getSeparatedValue(Records::getText(key::profile::experience));
    next_level->text = labelOf(*next_level) + " " + shownExp + " / " +
                       ValueSeparator::getSeparatedValue(SavingManager::getLevelExpGoal());
  }
}

// For cards 1 to 3 only, as card - 1 indexes the three-entry cart. At stock 0 both icon and number
// are hidden and the old number stays in the hidden text; at stock 4 both appear and the text
// reads "4".
void UpdateStatus::updateCounted(int card) {
  const auto at = static_cast<std::size_t>(card - 1);
  const std::string stock = Records::getText(GameKey{record::kProfile, key::profile::cardStock(card)});
  const bool shown = intParse::ParseFast(stock) > 0;
  if (cart_img[at] != nullptr) cart_img[at]->gameObject().setActive(shown);
  if (cart[at] != nullptr) {
    cart[at]->gameObject().setActive(shown);
    if (shown) cart[at]->text = stock;
  }
}

// For the cards without a number. The icon shows only when the stored text is exactly "1"; another
// value, "2" included, hides it.
void UpdateStatus::updateHeld(int card) {
  const auto at = static_cast<std::size_t>(card - 1);
  if (cart_img[at] == nullptr) return;
  const bool held = Records::getText(GameKey{record::kProfile, key::profile::cardStock(card)}) == "1";
  cart_img[at]->gameObject().setActive(held);
}

void UpdateStatus::updateCart1() { updateCounted(1); }
void UpdateStatus::updateCart2() { updateCounted(2); }
void UpdateStatus::updateCart3() { updateCounted(3); }
void UpdateStatus::updateCart4() { updateHeld(4); }
void UpdateStatus::updateCart5() { updateHeld(5); }

void UpdateStatus::goldAnim(const char* state) {
  // Both pending calls are dropped so that a second change restarts the timing. With changes at 0
  // s and 2 s, the first stop would otherwise fire at 2.5 s and cut the second animation short;
  // now it stops at 4.5 s.
  cancelInvoke("updateGoldInvoke");
  cancelInvoke("stopUpdateGoldAnim");
  if (anim != nullptr) {
    // The previous run ended by disabling the animator, so it is enabled again before it plays.
    anim->setEnabled(true);
    anim->play(state);
  }
  // Runs without an animator too, so the number is still refreshed. updateGold reads the record
  // when it fires, 0.8 s into the animation, and so shows the gold stored by then.
  invoke("updateGoldInvoke", kGoldTextDelay);
  invoke("stopUpdateGoldAnim", kGoldAnimSeconds);
}

void UpdateStatus::updateGoldDeduct() { goldAnim("gold_deduct"); }
void UpdateStatus::updateGoldGet() { goldAnim("gold_get"); }

// The icons open a page of the hub only from the world map itself: a sub-page or a level's
// details already stand in its place.
bool UpdateStatus::mapIsUp() const {
  const auto* pages = scene().findComponent<CanvSwitch>();
  if (pages == nullptr || !pages->pageShown(MenuHost::kMapPage)) return false;
  // The map page can be shown together with a level's page, so each of the twenty is checked as
  // well. The pageCount test keeps the loop from asking for pages the hub does not have.
  for (int page = MenuHost::kFirstLevelPage; page < MenuHost::kFirstLevelPage + kLevelPages; ++page)
    if (page < pages->pageCount() && pages->pageShown(page)) return false;
  return true;
}

// Gold is spent in the upgrade shop; without the shop in this build, the goals are where more
// is earned.
void UpdateStatus::openGold() {
  MenuHost* game = MenuHost::of(scene());
  if (game == nullptr || !mapIsUp()) return;
  if (game->pageBuilt(MenuHost::kUpgradePage)) game->showUpgrade();
  else game->showGoals();
}

// The player level grows with experience, which the goals list tracks.
void UpdateStatus::openLevel() {
  MenuHost* game = MenuHost::of(scene());
  if (game != nullptr && mapIsUp()) game->showGoals();
}

}  // namespace rb
