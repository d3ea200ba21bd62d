#pragma once
// The shop's confirmation popup (menu page 5): an item's header, description, price and the
// player level it needs, and which buttons it offers. It is the shop's one check: the yes
// button is offered only when the player may buy the item now; every other state says why not
// and offers only a way back.
//
// The item on display is kept in game record 1: "pop_h" header id, "pop_c" price text, "pop_l"
// required level.
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"

namespace rb {

class UiButton;
class UiImage;
class UiText;

class UpgradePopup : public Component, public SingleInstance<UpgradePopup> {
  RB_COMPONENT(UpgradePopup)

 public:
  // What the popup offers, in the order refreshPopup decides it.
  enum class State { StockFull, Closed, NeedsLevel, NeedsGold, Purchase };

  // Scene content.
  UiText* item_cost = nullptr;
  UiText* item_level_text = nullptr;  // localized: "Level" and the level, or why the item cannot be bought
  UiText* item_desc_text = nullptr;   // localized: the header id followed by "_desc"
  UiImage* image_gold = nullptr;
  UiText* header_item = nullptr;      // localized: the header id
  UiButton* but_no = nullptr;
  UiButton* but_yes = nullptr;
  UiButton* but_cancel = nullptr;     // not enough gold
  UiButton* but_cancel2 = nullptr;    // stock full, level too low, nothing left to buy

  void setInfo(std::string_view header, std::string_view cost, int level);
  void refreshPopup(std::string_view cost, int level);
  void showCancel();

  State state() const { return state_; }
  // The item in "pop_h" may be bought now (the popup's own checks, read from the records).
  bool purchaseAllowed() const;

  UpgradePopup();
  void awake() override;

 private:
  State decide(std::string_view cost, int level) const;
  void showOnly(UiButton* cancel, bool priceShown);
  void showReason(std::string_view textId);

  State state_ = State::Purchase;
};

}  // namespace rb
