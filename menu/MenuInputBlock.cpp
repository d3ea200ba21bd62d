/*
 * Keeps UI input, the touch blocker and the owner's enabled flag in step, and ends a block through
 * a delayed call on the owner.
 */
#include "menu/MenuInputBlock.h"

#include <string>

#include "menu/MenuActions.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/UiTouchBlocker.h"

namespace rb {

void MenuInputBlock::setEnabled(bool enabled) {
  if (auto* input = actions_.uiInput()) input->enabled = enabled;
  setBlockerUp(!enabled);
  actions_.owner().setEnabled(enabled);
}

void MenuInputBlock::releaseLater() {
  // Without the cancel, an earlier release would cut a newer block short: blocks at 0 s and 0.4 s
  // must end at 1.0 s, not 0.6 s. The call has to fire while the owner is disabled.
  actions_.owner().cancelInvoke(kReleaseCall);
  actions_.owner().invoke(kReleaseCall, kBlockSeconds);
}

void MenuInputBlock::release() {
  if (auto* input = actions_.uiInput()) input->enabled = true;
  actions_.owner().setEnabled(true);
  setBlockerUp(false);
}

void MenuInputBlock::setBlockerUp(bool up) {
  if (blocker_ != nullptr) blocker_->setEnabled(up);
}

bool MenuInputBlock::blockerUp() const { return blocker_ != nullptr && blocker_->enabled(); }

void MenuInputBlock::blockBriefly() {
  setEnabled(false);
  releaseLater();
}

void MenuInputBlock::sceneEnded() {
  if (auto* input = actions_.uiInput()) input->enabled = true;
}

}  // namespace rb
