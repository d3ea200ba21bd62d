// Menus by keys and gamepad: the focus ring moves between the buttons a player could tap now,
// and confirm taps the focused one.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/UiNavigation.h"
#include "platform/ui/UiTouchBlocker.h"

namespace rb {
namespace {

class Taps : public Component {
  RB_COMPONENT(Taps)

 public:
  std::string last;
  Taps() {
    for (const char* name : {"play", "shop", "quit", "hidden"})
      bind(name, [this, name] { last = name; });
  }
};

// Play and Shop side by side on a row, Quit below Play; a hidden button and a popup canvas.
struct Menu {
  Engine engine;
  Input input;
  UiInput uiInput;
  Screen screen;
  Taps* taps = nullptr;
  GameObject* popup = nullptr;

  Menu() {
    screen.width = 1280;
    screen.height = 720;
    engine.services().provide(input);
    engine.services().provide(uiInput);
    engine.services().provide(screen);
    installUiNavigation(engine);
    engine.registerScene("menu", [this](Scene& scene) {
      GameObject& canvas = scene.createObject("Canvas");
      canvas.addComponent<UiCanvas>();
      taps = &canvas.addComponent<Taps>();
      add(canvas, "Play", {-150, 0}, "play");
      add(canvas, "Shop", {150, 0}, "shop");
      add(canvas, "Quit", {-150, 200}, "quit");
      add(canvas, "Hidden", {150, 200}, "hidden").setActive(false);
      popup = &scene.createObject("Popup");
      popup->addComponent<UiCanvas>().sortOrder = 10;
      popup->addComponent<RectTransform>().stretch();
      popup->addComponent<UiTouchBlocker>();
      popup->setActive(false);
    });
    engine.loadScene("menu");
    frame();
  }
  GameObject& add(GameObject& canvas, const char* name, glm::vec2 at, const char* operation) {
    GameObject& object = canvas.createChild(name);
    object.addComponent<RectTransform>(glm::vec2(0.5f), at, glm::vec2(200.0f, 80.0f));
    object.addComponent<UiImage>().raycastTarget = true;
    object.addComponent<UiButton>().onClick(*taps, operation);
    return object;
  }
  void frame() {
    input.beginFrame(1280, 720);
    engine.frame(16'667);
  }
  void press(InputButton button) {
    input.press(button, InputSource::Keyboard);
    frame();
    input.release(button, InputSource::Keyboard);
    frame();
  }
  UiNavigation& nav() { return *engine.currentScene().system<UiNavigation>(); }
  std::string focused() { return nav().focused() != nullptr ? nav().focused()->gameObject().name() : "none"; }
};

TEST(UiNavigation, ArrowsMoveTheRingBetweenReachableButtonsAndConfirmTaps) {
  Menu menu;
  EXPECT_EQ(menu.focused(), "none");
  // Nothing focused among several buttons: confirm taps nothing and shows the ring on the
  // top-left one, as the first arrow key would.
  menu.press(InputButton::Ability);
  EXPECT_EQ(menu.taps->last, "");
  EXPECT_EQ(menu.focused(), "Play");
  const std::pair<InputButton, const char*> steps[] = {
      {InputButton::Right, "Shop"},
      {InputButton::Down, "Quit"},   // the hidden button below Shop is not reachable
      {InputButton::Down, "Quit"},   // nothing further down
      {InputButton::Up, "Play"},
      {InputButton::Left, "Play"},
  };
  for (const auto& [key, expected] : steps) {
    menu.press(key);
    EXPECT_EQ(menu.focused(), expected);
  }
  EXPECT_TRUE(menu.nav().focused()->focused);
  menu.press(InputButton::Ability);
  EXPECT_EQ(menu.taps->last, "play");
}

TEST(UiNavigation, BlockedCoveredOrTouchedTheRingDoesNothing) {
  Menu menu;
  menu.press(InputButton::Right);
  ASSERT_EQ(menu.focused(), "Play");
  // A touch hides the ring: the player is using the screen.
  menu.input.touchDown(0, {10.0f, 10.0f});
  menu.frame();
  menu.input.touchUp(0, {10.0f, 10.0f});
  menu.frame();
  EXPECT_EQ(menu.focused(), "none");
  // While menus block input, the ring does not come up.
  menu.uiInput.enabled = false;
  menu.press(InputButton::Right);
  EXPECT_EQ(menu.focused(), "none");
  menu.uiInput.enabled = true;
  // A popup's blocker covers every button: nothing to focus, and confirm taps nothing.
  menu.press(InputButton::Right);
  ASSERT_EQ(menu.focused(), "Play");
  menu.popup->setActive(true);
  menu.press(InputButton::Ability);
  EXPECT_EQ(menu.taps->last, "");
  EXPECT_EQ(menu.focused(), "none");
}

}  // namespace
}  // namespace rb
