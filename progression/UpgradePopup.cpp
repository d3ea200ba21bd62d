/*
 * Shows one shop item and decides whether it can be bought. setInfo stores the item in the
 * records, fills in the texts and calls refreshPopup, which turns the answer of decide into
 * visible parts. purchaseAllowed runs the same decide on the stored values, so the shop's check at
 * purchase time follows the rules the popup displayed. Nothing here changes gold or stock.
 */
#include "progression/UpgradePopup.h"

#include "localization/LocalizationSupport.h"
#include "localization/TextIds.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "progression/ShopItems.h"
#include "race/flow/RaceText.h"
#include "store/Records.h"
#include "store/SavingManager.h"
#include "store/ValueSeparator.h"

namespace rb {

namespace {

// Takes the base type so that texts, images and buttons can all be passed.
void setShown(Component* part, bool shown) {
  if (part != nullptr) part->gameObject().setActive(shown);
}

// A price in gold with its digits grouped ("5,000"); "free" as it stands.
std::string shownPrice(std::string_view cost) {
  // The test for empty is needed because an empty text also has no character outside the digits.
  const bool digits = !cost.empty() && cost.find_first_not_of("0123456789") == std::string_view::npos;
  return digits ? ValueSeparator::getSeparatedValue(cost) : std::string(cost);
}

}  // namespace

UpgradePopup::UpgradePopup() {
  bindWithArgs("setInfo", [this](const CallArgs& a) { setInfo(a.text(0), a.text(1), a.integer(2)); });
  bindWithArgs("refreshPopup", [this](const CallArgs& a) { refreshPopup(a.text(0), a.integer(1)); });
  bind("showCancel", [this] { showCancel(); });
}

void UpgradePopup::awake() { registerInstance(*this); }

void UpgradePopup::setInfo(std::string_view header, std::string_view cost, int level) {
  // Stored before refreshPopup runs: decide reads the header from the records and would otherwise
  // judge the previous item.
  Records::setText(key::profile::popupHeader, header);
  Records::setText(key::profile::popupPrice, cost);
  Records::setInt(key::profile::popupLevel, level);
  if (header_item != nullptr) setTextId(*header_item, header);
  if (item_desc_text != nullptr) setTextId(*item_desc_text, shopDescriptionId(header));
  refreshPopup(cost, level);
}

// The first reason that applies wins, so a player short of both level and gold is told about the
// level. Stock is refused only above the limit, so a stock equal to it still allows a purchase.
// Level and gold need only match: 500 gold buys an item at 500.
UpgradePopup::State UpgradePopup::decide(std::string_view cost, int level) const {
  const std::string header = Records::getText(key::profile::popupHeader);
  if (const shop::Card* card = shop::cardOfHeader(header); card != nullptr && shop::cardStock(card->card) > shop::kCardStockLimit)
    return State::StockFull;
  if (shop::closedReason(header)) return State::Closed;
  if (SavingManager::getCurrentLevel() < level) return State::NeedsLevel;
  // A free offer is recognised by its price text, which must equal the localized word "free". It
  // skips the gold test, as that word is not a number.
  const bool free = cost == LocalizationSupport::text("free");
  if (!free && Records::getInt(key::profile::gold) < Records::parseInt(cost)) return State::NeedsGold;
  return State::Purchase;
}

bool UpgradePopup::purchaseAllowed() const {
  return decide(Records::getText(key::profile::popupPrice), Records::getInt(key::profile::popupLevel)) == State::Purchase;
}

void UpgradePopup::refreshPopup(std::string_view cost, int level) {
  state_ = decide(cost, level);
  // Handled before the price is written, as this state shows no price.
  if (state_ == State::StockFull) {
    showCancel();
    return;
  }
  if (item_cost != nullptr) item_cost->text = shownPrice(cost);
  switch (state_) {
    case State::Closed:
      showOnly(but_cancel2, false);
      // Has a value here, because decide returned Closed on account of this same header.
      showReason(*shop::closedReason(Records::getText(key::profile::popupHeader)));
      break;
    case State::NeedsLevel:
      showOnly(but_cancel2, false);
      if (item_level_text != nullptr) {
        setTextId(*item_level_text, "Level_needed");
        // Appended after setTextId has put in the localized text; a required level of 5 adds " 5".
        item_level_text->text += " " + std::to_string(level);
      }
      break;
    case State::NeedsGold:
      // The one refusal that keeps the price visible, and the one that uses but_cancel.
      showOnly(but_cancel, true);
      showReason("Level3");
      break;
    default:
      // Reached for Purchase, as StockFull has already returned. It shows again whatever showOnly
      // hid for an earlier item.
      setShown(item_level_text, false);
      for (Component* part : {static_cast<Component*>(item_cost), static_cast<Component*>(image_gold),
                              static_cast<Component*>(item_desc_text), static_cast<Component*>(but_no),
                              static_cast<Component*>(but_yes)})
        setShown(part, true);
      setShown(but_cancel, false);
      setShown(but_cancel2, false);
      break;
  }
}

// The stock of that card is full: only the way back.
void UpgradePopup::showCancel() {
  // Set here too, because showCancel can be called directly, without refreshPopup.
  state_ = State::StockFull;
  showOnly(but_cancel2, false);
  showReason("Level2");
}

// Everything but the level line, the named cancel button and, when shown, the price.
void UpgradePopup::showOnly(UiButton* cancel, bool priceShown) {
  setShown(item_level_text, true);
  setShown(item_cost, priceShown);
  setShown(image_gold, priceShown);
  setShown(item_desc_text, false);
  setShown(but_no, false);
  setShown(but_yes, false);
  // The argument is compared with both buttons, so showing one hides the other.
  setShown(but_cancel, cancel == but_cancel);
  setShown(but_cancel2, cancel == but_cancel2);
}

void UpgradePopup::showReason(std::string_view textId) {
  if (item_level_text != nullptr) setTextId(*item_level_text, textId);
}

}  // namespace rb
