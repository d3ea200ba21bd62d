#pragma once
// The upgrade shop of the menu (page 3, with the cards on page 6 and the popup on page 5):
// shows the upgrade levels, prices each item and carries out a purchase. The popup
// (UpgradePopup) decides whether an item may be bought; a purchase changes the records and
// commits the whole stored state at once, then refreshes every place that shows what it
// changed: the bars, the status bar's cards, the ball page.
//
// Items and their records: progression/ShopItems.h.
#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"

namespace rb {

class UiButton;
class UiImage;
class UiSlider;
class UiText;

class UpgradeManager : public Component, public SingleInstance<UpgradeManager> {
  RB_COMPONENT(UpgradeManager)

 public:
  // Scene content: the level bars (percent) of upgrades 1-5 and their "N%" texts.
  UiSlider* slip_force = nullptr;
  UiSlider* turning_speed = nullptr;
  UiSlider* moving_force = nullptr;
  UiSlider* starting_speed = nullptr;
  UiSlider* ability_power = nullptr;
  UiText* slip_force_lvl = nullptr;
  UiText* turning_speed_lvl = nullptr;
  UiText* moving_force_lvl = nullptr;
  UiText* starting_speed_lvl = nullptr;
  UiText* ability_power_lvl = nullptr;
  UiText* abil_text = nullptr;      // localized: the ability of the ball in use
  UiImage* abil_icon = nullptr;
  std::array<std::string, 4> sprites{};  // ability icons: protection, jump, acceleration, slow time
  UiButton* but1 = nullptr;
  UiButton* but2 = nullptr;
  UiButton* but3 = nullptr;
  UiButton* but4 = nullptr;
  UiButton* but5 = nullptr;
  // The price of each next purchase beside its button (items 1-5, then cards 1-3).
  std::array<UiText*, 5> upgrade_price{};
  std::array<UiText*, 3> card_price{};
  std::array<UiText*, 3> card_stock{};
  // The free first offers: the ability's on the shop page, the cards' on the cards page.
  UiButton* but_free_upg = nullptr;
  std::array<UiButton*, 3> but_free_card{};

  // State.
  int magValue = 0;
  int xValue = 0;
  bool isFree = false;

  void selectItem(int x);
  void buyItem();
  void buyItemFree();
  void backToGameMenu();
  void updateValues();

  UpgradeManager();
  void awake() override;
  void start() override;

 private:
  void buyUpgrade(const std::string& header);
  bool buyAbility(const std::string& header, bool free);
  bool buyCards(const std::string& header, bool free);
  void buyBall(const std::string& header);
  void pay(int price);
  void afterPurchase();
  void showBars();
  void showAbilityRow();
  void showPrices();
  void showFreeOffers();
};

}  // namespace rb
