#pragma once
// The pause key of a keyboard or a gamepad (Escape, P, Start; the back key too): in the race it
// presses the race's menu button, so the pause menu opens exactly when a tap could open it; with
// the pause menu or one of its confirmations up it steps back the way their cancel buttons do,
// so a second press resumes the race as the resume button does. In the last level's closing
// credits it skips them, when the player may.
#include "platform/core/Component.h"

namespace rb {

class PauseKey : public Component {
  RB_COMPONENT(PauseKey)

 public:
  void update() override;
};

}  // namespace rb
