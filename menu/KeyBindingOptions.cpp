/*
 * Rebinds one command at a time through a small state held in waiting_. captureKey() sets it and
 * starts a capture in KeyBindings, update() polls for the captured key, and finish() applies it;
 * stopWaiting() is the way out without a key. show() redraws the captions and wipes the message,
 * so each path calls it before writing its own prompt or result.
 */
#include "menu/KeyBindingOptions.h"

#include <string>

#include "audio/AudioManager.h"
#include "localization/LocalizationSupport.h"
#include "localization/ShowTextId.h"
#include "menu/DesktopPrefs.h"
#include "platform/core/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiText.h"

namespace rb {

namespace {

constexpr const char* kCancelKey = "Escape";

// Two keys "A" and "Left" give "A / Left"; a command without keys gives an empty caption.
std::string keysText(const KeyBindings::KeyList& keys) {
  std::string text;
  for (const std::string& key : keys) text += (text.empty() ? "" : " / ") + key;
  return text;
}

std::size_t rowOf(InputAction action) {
  for (std::size_t i = 0; i < KeyBindings::kRemappable.size(); ++i)
    if (KeyBindings::kRemappable[i] == action) return i;
  // An action outside kRemappable would land on row 0; captureKey() passes only what
  // remappableNamed() accepted.
  return 0;
}

}  // namespace

KeyBindingOptions::KeyBindingOptions() {
  bindWithArgs("captureKey", [this](const CallArgs& a) { captureKey(a.text(0)); });
}

void KeyBindingOptions::awake() { registerInstance(*this); }

void KeyBindingOptions::start() { show(); }

KeyBindings* KeyBindingOptions::keys() const { return engine().services().find<KeyBindings>(); }

const char* KeyBindingOptions::commandTextId(InputAction action) {
  switch (action) {
    case InputAction::Left: return "keys_left";
    case InputAction::Right: return "keys_right";
    case InputAction::Ability: return "keys_ability";
    case InputAction::Menu: return "keys_menu";
    case InputAction::Up: return "keys_up";
    case InputAction::Down: return "keys_down";
    case InputAction::Back: return "keys_back";
    // Actions without a case of their own share this id, so a key's holder can be named in the
    // "taken" message whatever it is.
    default: return "keys_platform";
  }
}

void KeyBindingOptions::show() {
  const KeyBindings* k = keys();
  if (k == nullptr) return;
  for (std::size_t i = 0; i < key_texts.size(); ++i)
    if (key_texts[i] != nullptr) key_texts[i]->text = keysText(k->keysOf(KeyBindings::kRemappable[i]));
  if (message != nullptr) {
    message->text.clear();
    message->textId.clear();
  }
}

void KeyBindingOptions::captureKey(std::string_view command) {
  KeyBindings* k = keys();
  const auto action = KeyBindings::remappableNamed(command);
  if (k == nullptr || !action) return;
  if (auto* audio = AudioManager::Instance()) audio->playSelect();
  // Tapping a second row while the first still waits puts the first row's keys back in place of
  // its "...". This has to come before the new prompt, which show() would erase.
  show();
  waiting_ = *action;
  k->beginCapture();
  if (UiText* row = key_texts[rowOf(*action)]) row->text = "...";
  say("keys_prompt", LocalizationSupport::text(commandTextId(*action)));
}

void KeyBindingOptions::update() {
  KeyBindings* k = keys();
  if (!waiting_ || k == nullptr) return;
  // The captured key is looked at first, so a key that arrived in the same frame as the page was
  // hidden still counts.
  if (auto key = k->takeCaptured()) finish(*key);
  // The page was turned or the options closed: the prompt goes with it.
  else if (CanvasGroup::effectiveAlpha(gameObject()) <= 0.0f) stopWaiting();
}

void KeyBindingOptions::onDisable() { stopWaiting(); }

void KeyBindingOptions::stopWaiting() {
  // With no prompt open, disabling the component leaves the capture and the shown message
  // untouched.
  if (!waiting_) return;
  if (KeyBindings* k = keys()) k->cancelCapture();
  waiting_.reset();
  show();
}

void KeyBindingOptions::finish(const std::string& key) {
  // Copied before the reset, since the rebind below still needs the action. keys() is used
  // unchecked further down because update() has already tested it.
  const InputAction action = *waiting_;
  waiting_.reset();
  show();
  if (key == kCancelKey) {
    if (auto* audio = AudioManager::Instance()) audio->playCancel();
    return;
  }
  auto* prefs = engine().services().find<DesktopPrefs>();
  const KeyBindings::Result result = prefs != nullptr ? prefs->rebind(action, key) : keys()->rebind(action, key);
  // The captions were drawn before the rebind, so they are drawn again to show the new key; the
  // message follows because this clears it.
  show();
  switch (result.outcome) {
    case KeyBindings::Outcome::Bound:
    case KeyBindings::Outcome::Unchanged:
      if (auto* audio = AudioManager::Instance()) audio->playSelect();
      say("keys_bound", key);
      break;
    case KeyBindings::Outcome::Taken:
      // The detail reads like "A (Left)": the refused key, then its holder's name in the current
      // language.
      say("keys_taken", key + " (" + LocalizationSupport::text(commandTextId(result.holder)) + ")");
      break;
    case KeyBindings::Outcome::Reserved: say("keys_reserved", key); break;
  }
}

// The message: the id's text in the current language and, after it, what it is about.
void KeyBindingOptions::say(const char* textId, std::string_view detail) {
  if (message == nullptr) return;
  showTextId(*message, textId);
  if (!detail.empty()) message->text += " " + std::string(detail);
  // Shown with its detail, so a language switch must not put the bare id text back.
  message->textId.clear();
}

}  // namespace rb
