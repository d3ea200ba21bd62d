#pragma once
// The device's back key in the menu. On a page opened from the hub it presses that page's close
// button, so the player goes back to where the page was opened from; on the hub or the title
// page it asks whether to quit, with input open on the question, and a cancel restores the
// input state the question found.
namespace rb {

class MenuActions;
class MenuInputBlock;

class MenuBackKey {
 public:
  // The quit question's state: the menu's fields isQuit, boolEvent and boolBlockImg.
  struct QuitState {
    bool& asking;
    bool& inputWasEnabled;
    bool& blockerWasUp;
  };

  MenuBackKey(MenuActions& actions, MenuInputBlock& input, QuitState state)
      : actions_(actions), input_(input), state_(state) {}

  // Every frame the menu's input is not blocked.
  void update();
  void cancelQuit();
  void quit();

 private:
  // Presses the close button of the page on top, if one is reachable now.
  bool pressCloseButton();
  void askToQuit();

  MenuActions& actions_;
  MenuInputBlock& input_;
  QuitState state_;
};

}  // namespace rb
