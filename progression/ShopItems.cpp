/*
 * Holds the shop's fixed tables and turns an item number into an offer with its header, price
 * text, required level and free mark. offerOf finds the kind of item and reads the records at each
 * call, so a price follows the current upgrade level or ball in use. closedReason works from the
 * header instead and answers when something is at its top level or already bought. Nothing here
 * writes a record; buying is left to the caller.
 */
#include "progression/ShopItems.h"

#include "localization/LocalizationSupport.h"
#include "store/Records.h"

namespace rb::shop {

namespace {

namespace pk = key::profile;
namespace bk = key::ball;

// Each row belongs to one ball record, 28 to 31. The last row also serves balls that have no row.
constexpr std::array<Ability, 4> kAbilities{{
    {28, "Upg_5a", pk::priceStep5a, pk::upgradeStep5a},
    {29, "Upg_5b", pk::priceStep5b, pk::upgradeStep5b},
    {30, "Upg_5c", pk::priceStep5c, pk::upgradeStep5c},
    {31, "Upg_5d", pk::priceStep5d, pk::upgradeStep5d},
}};

// card() takes the row at number - 1, so the rows have to stay in the order of their numbers.
constexpr std::array<Card, 3> kCards{{
    {1, "Upg_cart1", pk::cardPackPrice1},
    {2, "Upg_cart2", pk::cardPackPrice2},
    {3, "Upg_cart3", pk::cardPackPrice3},
}};

constexpr std::array<BallOffer, 2> kBalls{{
    {10, 2, "Upg_ball1", pk::ballPrice2, key::flags::ball2Bought, 3},
    {11, 3, "Upg_ball2", pk::ballPrice3, key::flags::ball3Bought, 6},
}};

GameKey inPlayerBall(BallKey k) { return k.in(record::kPlayerBall); }

std::string freeText() { return LocalizationSupport::text("free"); }

// The required level of the next purchase at `level`; the last entry once at the top.
template <std::size_t N>
int requiredAt(const std::array<int, N>& table, int level, int cap) {
  // Keeps the index within 0 to cap - 1, so cap must not exceed the table's size. With the list 0,
  // 1, 3, 6, 12 and cap 5, level 2 gives 3, level 5 gives 12 and a negative level gives 0.
  const int at = level < 0 ? 0 : level < cap ? level : cap - 1;
  return table[static_cast<std::size_t>(at)];
}

Offer upgradeOffer(const Upgrade& u) {
  const int level = Records::getInt(inPlayerBall(u.level));
  // The price grows by one step per level: with a step of 100 the first purchase costs 100 and the
  // one at level 3 costs 400.
  return {std::string(u.header), std::to_string(Records::getInt(u.priceStep) * (level + 1)),
          requiredAt(u.requiredLevel, level, u.cap), false};
}

Offer abilityOffer(bool free) {
  // The same item sells a different ability, with its own level and price step, depending on the
  // ball in use.
  const Ability& a = abilityOfBall(ballInUse());
  const int level = Records::getInt(bk::abilityLevel.in(a.record));
  // A free ability drops the level requirement to 0, while a free card in cardOffer keeps its own.
  if (free) return {std::string(a.header), freeText(), 0, true};
  return {std::string(a.header), std::to_string(Records::getInt(a.priceStep) * (level + 1)),
          requiredAt(kAbilityRequiredLevel, level, kAbilityCap), false};
}

Offer cardOffer(int number, bool free) {
  const Card& c = card(number);
  return {std::string(c.header), free ? freeText() : std::to_string(Records::getInt(c.price)), kCardRequiredLevel, free};
}

}  // namespace

const std::array<Upgrade, 4>& upgrades() {
  // The lists with five levels fill only the front of the array and the rest is zero. Their cap of
  // 5 keeps requiredAt from reading those zeros, so cap and list length have to change together.
  static constexpr std::array<Upgrade, 4> kUpgrades{{
      {1, "Upg_1", pk::priceStep1, bk::dragLevel, bk::drag, pk::upgradeStep1, -1.0, 10, {0, 1, 2, 4, 6, 8, 10, 12, 14, 15}, 8},
      {2, "Upg_2", pk::priceStep2, bk::steeringLevel, bk::steering, pk::upgradeStep2, 1.0, 5, {0, 1, 3, 6, 12}, 7},
      {3, "Upg_3", pk::priceStep3, bk::guardRadiusLevel, bk::guardRadius, pk::upgradeStep3, 1.0, 5, {0, 1, 2, 5, 10}, 5},
      {4, "Upg_4", pk::priceStep4, bk::startPushLevel, bk::startPush, pk::upgradeStep4, 1.0, 10, {0, 1, 2, 4, 6, 8, 10, 12, 14, 15}, 6},
  }};
  return kUpgrades;
}

// The pointer leads into the static table, so it stays valid and is not the caller's to free; null
// means the item is no upgrade.
const Upgrade* upgradeOfItem(int item) {
  for (const Upgrade& u : upgrades())
    if (u.item == item) return &u;
  return nullptr;
}

const Upgrade* upgradeOfHeader(std::string_view header) {
  for (const Upgrade& u : upgrades())
    if (u.header == header) return &u;
  return nullptr;
}

// An unknown ball record gets the last ability, so the caller always has a valid row.
const Ability& abilityOfBall(int record) {
  for (const Ability& a : kAbilities)
    if (a.record == record) return a;
  return kAbilities.back();
}

const Ability* abilityOfHeader(std::string_view header) {
  for (const Ability& a : kAbilities)
    if (a.header == header) return &a;
  return nullptr;
}

const Card* cardOfHeader(std::string_view header) {
  for (const Card& c : kCards)
    if (c.header == header) return &c;
  return nullptr;
}

// Valid numbers are 1 to 3. Others throw std::out_of_range, 0 included, since 0 - 1 becomes a huge
// index.
const Card& card(int number) { return kCards.at(static_cast<std::size_t>(number - 1)); }

int cardStock(int number) { return Records::getInt(GameKey{record::kProfile, key::profile::cardStock(number)}); }

const BallOffer* ballOfItem(int item) {
  for (const BallOffer& b : kBalls)
    if (b.item == item) return &b;
  return nullptr;
}

const BallOffer* ballOfHeader(std::string_view header) {
  for (const BallOffer& b : kBalls)
    if (b.header == header) return &b;
  return nullptr;
}

int ballInUse() { return Records::getInt(key::flags::ballInUse); }

std::optional<Offer> offerOf(int item) {
  if (const Upgrade* u = upgradeOfItem(item)) return upgradeOffer(*u);
  if (item == 5) return abilityOffer(false);
  // Once the free upgrade is taken, the item remains on offer at the normal price; the free cards
  // below work the same way.
  if (item == kFreeAbility) return abilityOffer(!Records::getFlag(key::flags::freeUpgradeTaken));
  // Items 6 to 8 are cards 1 to 3, so item 7 gives 7 - 5 = 2.
  if (item >= 6 && item <= 8) return cardOffer(item - 5, false);
  if (item >= kFirstFreeCard && item < kFirstFreeCard + 3)
    return cardOffer(item - kFirstFreeCard + 1, !Records::getFlag(key::flags::freeCardTaken));
  if (const BallOffer* b = ballOfItem(item)) return Offer{std::string(b->header), Records::getText(b->price), b->requiredLevel, false};
  return std::nullopt;
}

// Cards have no limit here, so their headers give nullopt, as unknown headers do.
std::optional<std::string_view> closedReason(std::string_view header) {
  if (const Upgrade* u = upgradeOfHeader(header))
    if (Records::getInt(inPlayerBall(u->level)) >= u->cap) return "Level4";
  if (const Ability* a = abilityOfHeader(header))
    if (Records::getInt(bk::abilityLevel.in(a->record)) >= kAbilityCap) return "Level4";
  // Any stored text other than "0" counts as bought.
  if (const BallOffer* b = ballOfHeader(header))
    if (Records::getText(b->bought) != "0") return "Level5";
  return std::nullopt;
}

}  // namespace rb::shop
