#include "race/flow/KeyHint.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/KeyBindings.h"
#include "platform/ui/UiText.h"

namespace rb {

namespace {

constexpr std::pair<std::string_view, InputAction> kPlaceholders[] = {
    {"{1}", InputAction::Left}, {"{2}", InputAction::Right}, {"{3}", InputAction::Ability},
    {"{4}", InputAction::Back}, {"{5}", InputAction::Menu}};

}  // namespace

std::string KeyHint::withKeys(std::string_view text, const KeyBindings& keys) {
  std::string filled(text);
  for (const auto& [placeholder, action] : kPlaceholders) {
    const auto& bound = action == InputAction::Back ? keys.fixedKeysOf(action) : keys.keysOf(action);
    if (bound.empty()) continue;
    for (auto at = filled.find(placeholder); at != std::string::npos; at = filled.find(placeholder, at + bound.front().size()))
      filled.replace(at, placeholder.size(), bound.front());
  }
  return filled;
}

void KeyHint::update() {
  auto* text = gameObject().getComponent<UiText>();
  const auto* keys = engine().services().find<KeyBindings>();
  if (text == nullptr || keys == nullptr || text->text.find('{') == std::string::npos) return;
  text->text = withKeys(text->text, *keys);
}

}  // namespace rb
