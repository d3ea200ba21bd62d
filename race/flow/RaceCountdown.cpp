/*
 * Shows one step per call on a single text and keeps no count of its own, so the caller sets the
 * pace. Both methods are also bound by name, which the delayed hide relies on.
 */
#include "race/flow/RaceCountdown.h"

#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UiText.h"
#include "race/flow/RaceText.h"

namespace rb {

void RaceCountdown::awake() {
  registerInstance(*this);
  bindWithArgs("showStep", [this](const CallArgs& args) { showStep(args.integer(0)); });
  bind("hideCount", [this] { hideCount(); });
}

void RaceCountdown::showStep(int secondsLeft) {
  if (text == nullptr) return;
  // A hide still pending from an earlier "Go" would otherwise blank the new number within 0.8 s.
  cancelInvoke("hideCount");
  text->gameObject().setActive(true);
  if (secondsLeft > 0) {
    text->text = std::to_string(secondsLeft);
    if (tick != nullptr) tick->play();
    return;
  }
  setTextId(*text, "hud_go");
  if (go != nullptr) go->play();
  invoke("hideCount", kGoSeconds);
}

void RaceCountdown::hideCount() {
  cancelInvoke("hideCount");
  if (text != nullptr) text->gameObject().setActive(false);
}

}  // namespace rb
