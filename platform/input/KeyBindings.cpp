/*
 * Keeps the tables that say which key name gives which command, and guards changes to them. load
 * reads and checks the JSON config, then fromDefaults fills the player's table, its default copy,
 * the fixed table and the reserved list. Lookups try the player's table before the fixed one.
 * rebind and restore change only the player's table, and both refuse a key that holderOf or
 * reserved reports as unavailable. Capture is a separate one-key slot: beginCapture opens it,
 * offerToCapture fills and closes it, and takeCaptured empties it.
 */
#include "platform/input/KeyBindings.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace rb {

namespace {

// Sizes are compared first because std::equal reads as many characters of b as a has. Only A to Z
// are folded, so "SPACE" equals "Space", but accented letters must match byte for byte.
bool sameKey(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
           return lower(x) == lower(y);
         });
}

bool listHas(const KeyBindings::KeyList& keys, std::string_view key) {
  return std::any_of(keys.begin(), keys.end(), [&](const std::string& k) { return sameKey(k, key); });
}

constexpr std::pair<InputAction, std::string_view> kNames[] = {
    {InputAction::Left, "left"}, {InputAction::Right, "right"}, {InputAction::Ability, "ability"},
    {InputAction::Menu, "menu"}, {InputAction::Up, "up"},       {InputAction::Down, "down"},
    {InputAction::Back, "back"}};

std::optional<InputAction> actionNamed(std::string_view name) {
  for (const auto& [action, text] : kNames)
    if (text == name) return action;
  return std::nullopt;
}

KeyBindings::KeyList keyList(const nlohmann::json& value, const std::string& where) {
  if (!value.is_array()) throw std::runtime_error(where + ": expected a list of key names");
  KeyBindings::KeyList keys;
  for (const auto& key : value) {
    if (!key.is_string() || key.get<std::string>().empty()) throw std::runtime_error(where + ": expected key names");
    keys.push_back(key.get<std::string>());
  }
  return keys;
}

}  // namespace

KeyBindings KeyBindings::load(const std::filesystem::path& file) {
  const std::string name = file.string();
  std::ifstream in(file);
  if (!in) throw std::runtime_error(name + ": cannot open the key bindings");
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(in);
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(name + ": " + e.what());
  }
  // value() throws on anything but an object, so other documents become null here and fail the
  // check below with the file's name in the message.
  const nlohmann::json keys = doc.is_object() ? doc.value("keys", nlohmann::json()) : nlohmann::json();
  if (!keys.is_object()) throw std::runtime_error(name + ": expected a \"keys\" object");
  Remap remappable;
  for (InputAction action : kRemappable) {
    const std::string actionText(actionName(action));
    if (!keys.contains(actionText)) throw std::runtime_error(name + ": keys." + actionText + " is missing");
    remappable[action] = keyList(keys[actionText], name + ": keys." + actionText);
  }
  Remap fixed;
  // Kept in a variable because items() only refers to the object it walks.
  const nlohmann::json fixedKeys = keys.value("fixed", nlohmann::json::object());
  for (const auto& [text, list] : fixedKeys.items()) {
    const auto action = actionNamed(text);
    if (!action) throw std::runtime_error(name + ": keys.fixed." + text + " is no command");
    fixed[*action] = keyList(list, name + ": keys.fixed." + text);
  }
  return fromDefaults(std::move(remappable), std::move(fixed), keyList(keys.value("reserved", nlohmann::json::array()), name + ": keys.reserved"));
}

KeyBindings KeyBindings::fromDefaults(Remap remappable, Remap fixed, KeyList reserved) {
  KeyBindings b;
  b.defaults_ = std::move(remappable);
  b.keys_ = b.defaults_;
  b.fixed_ = std::move(fixed);
  b.reserved_ = std::move(reserved);
  return b;
}

std::string_view KeyBindings::actionName(InputAction action) {
  for (const auto& [a, text] : kNames)
    if (a == action) return text;
  return "none";
}

std::optional<InputAction> KeyBindings::remappableNamed(std::string_view name) {
  const auto action = actionNamed(name);
  if (!action || std::find(kRemappable.begin(), kRemappable.end(), *action) == kRemappable.end()) return std::nullopt;
  return action;
}

InputAction KeyBindings::actionFor(std::string_view key) const {
  for (const Remap* table : {&keys_, &fixed_})
    for (const auto& [action, keys] : *table)
      if (listHas(keys, key)) return action;
  return InputAction::None;
}

const KeyBindings::KeyList& KeyBindings::keysOf(InputAction action) const {
  static const KeyList kNone;
  const auto it = keys_.find(action);
  return it == keys_.end() ? kNone : it->second;
}

const KeyBindings::KeyList& KeyBindings::fixedKeysOf(InputAction action) const {
  static const KeyList kNone;
  const auto it = fixed_.find(action);
  return it == fixed_.end() ? kNone : it->second;
}

// `except` is skipped only in the player's table. A key fixed to that same command is still
// reported: with Return fixed to the ability, asking for Return except Ability gives Ability.
InputAction KeyBindings::holderOf(std::string_view key, InputAction except) const {
  for (const auto& [action, keys] : keys_)
    if (action != except && listHas(keys, key)) return action;
  for (const auto& [action, keys] : fixed_)
    if (listHas(keys, key)) return action;
  return InputAction::None;
}

// An empty name counts as reserved, so a key without a name cannot be bound.
bool KeyBindings::reserved(std::string_view key) const { return key.empty() || listHas(reserved_, key); }

KeyBindings::Result KeyBindings::rebind(InputAction action, std::string_view key) {
  if (!keys_.contains(action) || reserved(key)) return {Outcome::Reserved};
  const InputAction holder = holderOf(key, action);
  // A fixed key of the same command (Return for the ability) cannot be taken from it either.
  if (holder == action) return {Outcome::Reserved};
  if (holder != InputAction::None) return {Outcome::Taken, holder};
  KeyList& keys = keys_[action];
  // Only a lone matching key is Unchanged. With "Left" and "A" bound, choosing "A" goes on and
  // drops "Left".
  if (keys.size() == 1 && sameKey(keys.front(), key)) return {Outcome::Unchanged};
  keys = {std::string(key)};
  return {Outcome::Bound};
}

// Merges first and checks afterwards, so a stored set that swaps the keys of Left and Right
// passes, where checking one command at a time would see a clash. Commands missing from the set or
// stored with an empty list keep their current keys.
bool KeyBindings::restore(const Remap& stored) {
  const Remap before = keys_;
  for (const auto& [action, keys] : stored)
    if (keys_.contains(action) && !keys.empty()) keys_[action] = keys;
  // Every key of the set must be free of the others, the fixed keys and the reserved ones.
  for (const auto& [action, keys] : keys_)
    for (const std::string& key : keys)
      if (reserved(key) || holderOf(key, action) != InputAction::None) {
        // This assignment invalidates the iterators and `key` of the loops around it, so the
        // return must follow at once.
        keys_ = before;
        return false;
      }
  return true;
}

// Drops a key left from an earlier capture, so takeCaptured cannot hand it to the new prompt.
void KeyBindings::beginCapture() {
  capturing_ = true;
  captured_.reset();
}

void KeyBindings::cancelCapture() { capturing_ = false; }

bool KeyBindings::offerToCapture(std::string_view key) {
  if (!capturing_) return false;
  capturing_ = false;
  captured_ = std::string(key);
  return true;
}

std::optional<std::string> KeyBindings::takeCaptured() {
  auto key = std::move(captured_);
  // A moved-from optional still holds a value, so without the reset the next call would return a
  // leftover string.
  captured_.reset();
  return key;
}

}  // namespace rb
