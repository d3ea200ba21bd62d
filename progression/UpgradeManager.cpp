/*
 * Draws the upgrade shop from the records and carries out its purchases. selectItem looks up an
 * offer and hands it to the popup, which stores the item's header in the records. buyItem reads
 * that header back, has the popup check the purchase again, and passes it to the one buy method
 * whose lookup knows the header. The buy methods change gold and records only; afterPurchase then
 * commits them, redraws the shop and closes the popup. isFree, set on selection and cleared on
 * closing, steers a purchase to the free path.
 */
#include "progression/UpgradeManager.h"

#include "audio/AudioManager.h"
#include "pages/LoadingTips.h"
#include "pages/MenuHost.h"
#include "pages/PageSwitcher.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiText.h"
#include "progression/MenuCalls.h"
#include "progression/ShopItems.h"
#include "progression/UpdateStatus.h"
#include "progression/UpgradePopup.h"
#include "progression/ball_selection.h"
#include "race/flow/RaceText.h"
#include "race/flow/gold_scores.h"
#include "store/Records.h"
#include "store/SavingManager.h"
#include "store/ValueSeparator.h"

namespace rb {

namespace {

constexpr int kTipRetired = 3;  // a loading tip in this state leaves the rotation

void showLevel(UiSlider* bar, UiText* text, int percent) {
  if (bar != nullptr) bar->setValue(static_cast<float>(percent));
  if (text != nullptr) text->text = std::to_string(percent) + "%";
}

void setUsable(UiButton* button, bool usable) {
  if (button != nullptr) button->interactable = usable;
}

void setShown(UiButton* button, bool shown) {
  if (button != nullptr) button->gameObject().setActive(shown);
}

// Upgrade levels are kept in the player ball's record, whichever ball is in use; ability levels
// are kept per ball.
int level(const shop::Upgrade& u) { return Records::getInt(u.level.in(record::kPlayerBall)); }

// The change may be negative, which lowers the parameter.
void addTo(GameKey parameter, double change) { Records::setFloat(parameter, Records::getFloat(parameter) + change); }

void showSpent(std::string_view amount) {
  if (gold_scores* popup = gold_scores::Instance()) popup->spentGold(amount);
}

// Redraws the status bar's icon for cards 1 to 3, the ones this shop sells; another number does
// nothing.
void refreshCard(int card) {
  UpdateStatus* status = UpdateStatus::Instance();
  if (status == nullptr) return;
  if (card == 1) status->updateCart1();
  if (card == 2) status->updateCart2();
  if (card == 3) status->updateCart3();
}

void playStatsBlock(int upgrade) {
  if (ball_selection* balls = ball_selection::Instance()) balls->blockAnimUpd(upgrade);
}

}  // namespace

UpgradeManager::UpgradeManager() {
  bindWithArgs("selectItem", [this](const CallArgs& a) { selectItem(a.integer(0)); });
  bind("buyItem", [this] { buyItem(); });
  bind("buyItemFree", [this] { buyItemFree(); });
  bind("backToGameMenu", [this] { backToGameMenu(); });
  bind("updateValues", [this] { updateValues(); });
}

void UpgradeManager::awake() { registerInstance(*this); }

void UpgradeManager::start() { updateValues(); }

// --- showing the levels ------------------------------------------------------------------------

void UpgradeManager::updateValues() {
  showBars();
  showAbilityRow();
  showPrices();
  showFreeOffers();
}

void UpgradeManager::showBars() {
  const auto& u = shop::upgrades();
  // These three arrays run parallel to shop::upgrades(): entry i of each belongs to upgrade i. A
  // reordered table needs the same reordering here, and a fifth entry would run past their ends.
  UiSlider* bars[] = {slip_force, turning_speed, moving_force, starting_speed};
  UiText* texts[] = {slip_force_lvl, turning_speed_lvl, moving_force_lvl, starting_speed_lvl};
  UiButton* buttons[] = {but1, but2, but3, but4};
  for (std::size_t i = 0; i < u.size(); ++i) {
    const int l = level(u[i]);
    // Multiplied before dividing, as these are integers: level 3 with a cap of 8 gives 300 / 8 =
    // 37 percent, while 3 / 8 first would give 0.
    showLevel(bars[i], texts[i], l * 100 / u[i].cap);
    setUsable(buttons[i], l < u[i].cap);
  }
  // The ability's level belongs to the ball in use, so this bar can change with the ball. Level 4
  // is the top: each level adds 25 percent, so level 3 shows 75%, and at "4" the button is
  // disabled.
  const std::string ability = Records::getText(key::ball::abilityLevel.in(shop::ballInUse()));
  setUsable(but5, ability != "4");
  showLevel(ability_power, ability_power_lvl, static_cast<int>(Records::parseInt(ability) * 100 * 0.25));
}

void UpgradeManager::showAbilityRow() {
  static constexpr const char* kAbilityText[] = {"Protection_time", "Jump_force", "Acceleration_force", "slow_time"};
  const int record = shop::ballInUse();
  // Records 28, 29 and 30 pick entries 0, 1 and 2; any other record picks entry 3. Record 29 thus
  // shows "Jump_force" with the second sprite.
  const int index = record >= 28 && record <= 30 ? record - 28 : 3;
  if (abil_text != nullptr) setTextId(*abil_text, kAbilityText[index]);
  // An empty sprite name leaves the icon as it is.
  if (abil_icon != nullptr && !sprites[static_cast<std::size_t>(index)].empty())
    abil_icon->sprite = sprites[static_cast<std::size_t>(index)];
}

// Each button's next price; an item at its top shows none.
void UpgradeManager::showPrices() {
  for (int item = 1; item <= 5; ++item) {
    UiText* text = upgrade_price[static_cast<std::size_t>(item - 1)];
    if (text == nullptr) continue;
    const auto offer = shop::offerOf(item);
    // A price is shown only for an item that has an offer and no reason for being closed.
    const bool open = offer && !shop::closedReason(offer->header);
    text->gameObject().setActive(open);
    if (open) text->text = ValueSeparator::getSeparatedValue(offer->price);
  }
  for (int card = 1; card <= 3; ++card) {
    const auto at = static_cast<std::size_t>(card - 1);
    // Cards 1 to 3 are shop items 6 to 8, hence card + 5.
    if (card_price[at] != nullptr) card_price[at]->text = ValueSeparator::getSeparatedValue(shop::offerOf(card + 5)->price);
    if (card_stock[at] != nullptr) card_stock[at]->text = std::to_string(shop::cardStock(card));
  }
}

void UpgradeManager::showFreeOffers() {
  const MenuHost* menu = MenuHost::of(scene());
  // An offer needs both the menu's consent and an unset "taken" flag. The free purchase sets that
  // flag before updateValues runs again, so the button disappears with the same purchase.
  const bool upgrade = menu != nullptr && menu->freeUpgradeOffered() && !Records::getFlag(key::flags::freeUpgradeTaken);
  const bool cards = menu != nullptr && menu->freeCardOffered() && !Records::getFlag(key::flags::freeCardTaken);
  setShown(but_free_upg, upgrade);
  for (UiButton* b : but_free_card) setShown(b, cards);
}

// --- the popup -----------------------------------------------------------------------------------

void UpgradeManager::selectItem(int x) {
  menu_calls::sound(*this, &AudioManager::playSelect);
  const auto offer = shop::offerOf(x);
  // Item 9 may come without an offer: the popup page still opens, but its contents and isFree stay
  // as they were. Any other unknown number is logged and opens nothing.
  if (x != 9 && !offer) {
    log().info("no shop item " + std::to_string(x));
    return;
  }
  menu_calls::switchPage(*this, PageSwitcher::kNoPage, MenuHost::kUpgradePopupPage);
  if (!offer) return;
  // Remembered until the popup closes, because buyItem takes no argument and has to know which
  // path to follow.
  isFree = offer->free;
  if (UpgradePopup* popup = UpgradePopup::Instance()) popup->setInfo(offer->header, offer->price, offer->level);
}

void UpgradeManager::backToGameMenu() {
  // Cleared on every way out, so that a free offer left unused cannot make the next item free.
  isFree = false;
  menu_calls::sound(*this, &AudioManager::playCancel);
  menu_calls::switchPage(*this, MenuHost::kUpgradePopupPage, PageSwitcher::kNoPage);
}

// --- purchases -----------------------------------------------------------------------------------

// The popup offers its yes button only when the item may be bought; a purchase that reaches
// here otherwise (a stale button, the console) changes nothing.
void UpgradeManager::buyItem() {
  if (isFree) {
    buyItemFree();
    return;
  }
  const std::string header = Records::getText(key::profile::popupHeader);
  // Decided again from the records at this moment, so gold or stock that changed while the popup
  // was open counts.
  if (const UpgradePopup* popup = UpgradePopup::Instance(); popup != nullptr && !popup->purchaseAllowed()) {
    backToGameMenu();
    return;
  }
  // The first two lookups must succeed before the call, since buyUpgrade and buyBall use their
  // result unchecked. buyAbility and buyCards do their own lookup and return false for a header
  // that is not theirs, which lets the next one try.
  if (shop::upgradeOfHeader(header) != nullptr) buyUpgrade(header);
  else if (shop::ballOfHeader(header) != nullptr) buyBall(header);
  else if (!buyAbility(header, false)) buyCards(header, false);
  afterPurchase();
}

void UpgradeManager::buyItemFree() {
  const std::string header = Records::getText(key::profile::popupHeader);
  if (const UpgradePopup* popup = UpgradePopup::Instance(); popup != nullptr && !popup->purchaseAllowed()) {
    backToGameMenu();
    return;
  }
  // Only cards and abilities have a free form, so upgrades and balls are not looked up here.
  if (!buyCards(header, true)) buyAbility(header, true);
  afterPurchase();
}

// Takes the price without comparing it to the gold held; the popup's check has to come first.
void UpgradeManager::pay(int price) {
  showSpent(ValueSeparator::getSeparatedValue(std::to_string(price)));
  Records::setInt(key::profile::gold, Records::getInt(key::profile::gold) - price);
}

void UpgradeManager::buyUpgrade(const std::string& header) {
  const shop::Upgrade& u = *shop::upgradeOfHeader(header);
  magValue = Records::getInt(u.priceStep);
  xValue = level(u);
  // The price rises by one step per level: with a step of 500, going from level 2 to 3 costs 500 *
  // 3 = 1500. xValue keeps the old level throughout, so the new one is written as xValue + 1.
  pay(magValue * (xValue + 1));
  Records::setInt(u.level.in(record::kPlayerBall), xValue + 1);
  // The direction gives the step its sign, so an upgrade can lower its parameter as well as raise
  // it.
  addTo(u.parameter.in(record::kPlayerBall), u.direction * Records::getFloat(u.step));
  playStatsBlock(u.item);
  // On reaching the cap, the loading tip for this upgrade is retired.
  if (xValue + 1 == u.cap)
    if (LoadingTips* tips = LoadingTips::of(scene())) tips->setHelpIndex(u.tip, kTipRetired);
}

// Returns false, with nothing changed, when the header names no ability. Otherwise it raises the
// level and adds a step to the ability time in the record of the ability's own ball.
bool UpgradeManager::buyAbility(const std::string& header, bool free) {
  const shop::Ability* a = shop::abilityOfHeader(header);
  if (a == nullptr) return false;
  const GameKey abilityLevel = key::ball::abilityLevel.in(a->record);
  xValue = Records::getInt(abilityLevel);
  // A free purchase reports "0" and leaves the gold alone, but raises the level just as a paid one
  // does.
  if (free) {
    showSpent("0");
  } else {
    magValue = Records::getInt(a->priceStep);
    pay(magValue * (xValue + 1));
  }
  Records::setInt(abilityLevel, xValue + 1);
  addTo(key::ball::abilityTime.in(a->record), Records::getFloat(a->step));
  playStatsBlock(5);
  if (free) {
    Records::setFlag(key::flags::freeUpgradeTaken, true);
    if (MenuHost* menu = MenuHost::of(scene())) menu->hideTryForFreeUpg();
  }
  return true;
}

bool UpgradeManager::buyCards(const std::string& header, bool free) {
  const shop::Card* c = shop::cardOfHeader(header);
  if (c == nullptr) return false;
  const std::string stockKey = key::profile::cardStock(c->card);
  const GameKey stock{record::kProfile, stockKey};
  if (free) {
    showSpent("0");
  } else {
    // Set by the first paid purchase only; free cards do not count.
    if (Records::getText(key::flags::cardBought) == "0") Records::setFlag(key::flags::cardBought, true);
    magValue = Records::getInt(c->price);
    pay(magValue);
  }
  // One purchase adds a whole pack: a stock of 2 with 3 cards per purchase becomes 5. The record
  // is written before refreshCard, which reads it.
  Records::setInt(stock, Records::getInt(stock) + Records::getInt(key::profile::cardsPerPurchase));
  refreshCard(c->card);
  if (free) {
    Records::setFlag(key::flags::freeCardTaken, true);
    if (MenuHost* menu = MenuHost::of(scene())) menu->hideTryForFree();
  }
  return true;
}

// A ball has a single fixed price and no level. Once paid for and marked as bought, it is selected
// straight away.
void UpgradeManager::buyBall(const std::string& header) {
  const shop::BallOffer& b = *shop::ballOfHeader(header);
  pay(Records::getInt(b.price));
  Records::setText(b.bought, "1");
  if (ball_selection* balls = ball_selection::Instance()) {
    if (b.ball == 2) balls->selectBall2();
    else balls->selectBall3();
  }
}

// A purchase is committed at once: gold spent is never spent twice, nor an item lost, whatever
// happens to the game before the next race.
void UpgradeManager::afterPurchase() {
  // A failed commit is only logged: the records keep the purchase, and the screens below show it.
  if (!SavingManager::saveData()) log().warning("shop: the purchase could not be committed yet");
  updateValues();
  // Must follow the purchase, since it clears isFree. It also plays the cancel sound, so the
  // purchase sound is requested after it.
  backToGameMenu();
  menu_calls::sound(*this, &AudioManager::playBuySmth);
}

}  // namespace rb
