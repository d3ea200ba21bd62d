/*
 * Keeps each group's highlight on the button of its value. start feeds the stored values through
 * the same three update methods that the menu's setters call, and each passes its group and its
 * remembered value to move, which releases the old button, plays the new one and remembers the new
 * value.
 */
#include "menu/SettingsSelection.h"

#include "platform/anim/Animator.h"
#include "store/Records.h"

namespace rb {

namespace {

constexpr const char* kSelected = "selected";
constexpr const char* kUnselect = "unselect";

}  // namespace

SettingsSelection::SettingsSelection() {
  bindWithArgs("updateLighting", [this](const CallArgs& a) { updateLighting(a.text(0)); });
  bindWithArgs("updateVisibility", [this](const CallArgs& a) { updateVisibility(a.text(0)); });
  bindWithArgs("updateControl", [this](const CallArgs& a) { updateControl(a.text(0)); });
}

void SettingsSelection::awake() { registerInstance(*this); }

void SettingsSelection::start() {
  updateLighting(Records::getText(key::settings::quality));
  updateVisibility(Records::getText(key::settings::shadows));
  updateControl(Records::getText(key::settings::control));
}

template <std::size_t N>
Animator* SettingsSelection::Group<N>::buttonOf(std::string_view value) const {
  // Only the listed texts count: "02", " 1" or "7" select nothing.
  if (value.size() != 1) return nullptr;
  // In the control group first is 1, so "2" gives index 1 and but_cont2, while "0" gives -1 and no
  // button.
  const int index = value[0] - '0' - first;
  if (index < 0 || index >= static_cast<int>(N)) return nullptr;
  // The group holds the addresses of the fields, so buttons set after construction are found; the
  // result is null for one that is missing.
  return *buttons[static_cast<std::size_t>(index)];
}

template <std::size_t N>
void SettingsSelection::move(const Group<N>& group, std::string& shown, std::string_view value) {
  Animator* before = group.buttonOf(shown);
  Animator* after = group.buttonOf(value);
  // Every button but the new one lets go, so a highlight left from scene content cannot stay.
  for (Animator** button : group.buttons)
    if (*button != nullptr && *button != after && ((*button)->currentState() == kSelected || *button == before))
      (*button)->play(kUnselect);
  if (after != nullptr) after->play(kSelected);
  // Kept even when no button matches, so the getters return the text as given.
  shown = std::string(value);
}

void SettingsSelection::updateLighting(std::string_view value) { move(lighting_, quality_, value); }
void SettingsSelection::updateVisibility(std::string_view value) { move(visibility_, shadows_, value); }
void SettingsSelection::updateControl(std::string_view value) { move(control_group_, control_, value); }

}  // namespace rb
