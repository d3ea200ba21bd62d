#pragma once
// The menu's input blocking: while page animations run, the UI input system is off, the touch
// blocker is up and the menu's own frame work (the back key) is off. Every menu component
// blocks through MenuGame.setupEvent(false) and releases 0.6 s later with setupEventDelay; the
// release is the owner's named delayed call kReleaseCall, so a new block restarts its wait.
#include <string_view>

namespace rb {

class MenuActions;
class UiTouchBlocker;

class MenuInputBlock {
 public:
  static constexpr double kBlockSeconds = 0.6;
  static constexpr std::string_view kReleaseCall = "setupEventDelayAction";

  // `blocker` is the scene's touch blocker field, read when used (it is set after construction).
  MenuInputBlock(MenuActions& actions, UiTouchBlocker*& blocker) : actions_(actions), blocker_(blocker) {}

  // false blocks, true releases at once.
  void setEnabled(bool enabled);
  // Releases after kBlockSeconds, counted from the latest request.
  void releaseLater();
  void release();
  void setBlockerUp(bool up);
  bool blockerUp() const;
  // Blocks now and releases after kBlockSeconds: the sub-pages' slide.
  void blockBriefly();
  // The UI input system outlives the scene: a block must not outlast it.
  void sceneEnded();

 private:
  MenuActions& actions_;
  UiTouchBlocker*& blocker_;
};

}  // namespace rb
