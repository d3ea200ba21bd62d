// Touches on UI elements: taps, sliders, blockers, groups and the UI input switch.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiTouchBlocker.h"

namespace rb {
namespace {

class Counter : public Component {
  RB_COMPONENT(Counter)

 public:
  int taps = 0;
  std::string lastValue;
  Counter() {
    bind("hit", [this] { ++taps; });
    bindWithArgs("changed", [this](const CallArgs& a) { lastValue = a.text(0); });
  }
};

struct Menu {
  Engine engine;
  UiEventSystem events;
  Counter* counter = nullptr;
  GameObject* play = nullptr;     // a button centred at (640, 360), 200x100
  GameObject* volume = nullptr;   // a slider from x 440 to 840 at y 600
  GameObject* popup = nullptr;    // a later canvas with a full-screen blocker, off at first

  Menu() {
    engine.registerScene("menu", [this](Scene& scene) {
      GameObject& canvas = scene.createObject("Canvas");
      canvas.addComponent<UiCanvas>();
      counter = &canvas.addComponent<Counter>();
      play = &canvas.createChild("Play");
      play->addComponent<RectTransform>(glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(200.0f, 100.0f));
      play->addComponent<UiImage>();
      play->addComponent<UiButton>().onClick(*counter, "hit");
      play->createChild("Icon").addComponent<UiImage>().raycastTarget = true;  // a picture on the button
      volume = &canvas.createChild("Volume");
      volume->addComponent<RectTransform>(glm::vec2(0.5f, 0.0f), glm::vec2(0.0f, 600.0f), glm::vec2(400.0f, 40.0f), glm::vec2(0.5f, 0.5f));
      volume->addComponent<UiSlider>().onValueChanged(*counter, "changed");
      popup = &scene.createObject("Popup");
      popup->addComponent<UiCanvas>().sortOrder = 10;
      popup->addComponent<UiTouchBlocker>();
      popup->setActive(false);
    });
    engine.loadScene("menu");
  }
  void touch(int finger, glm::vec2 at, TouchPhase phase, bool enabled = true) {
    events.process(engine.currentScene(), {Touch{finger, at, at / glm::vec2(1280, 720), phase}}, enabled, 1280, 720);
  }
  void tapAt(glm::vec2 at, bool enabled = true) {
    touch(1, at, TouchPhase::Began, enabled);
    touch(1, at, TouchPhase::Ended, enabled);
  }
};

TEST(UiEvents, ATouchThatBeginsAndEndsOnAButtonTapsIt) {
  Menu m;
  m.tapAt({640, 360});
  EXPECT_EQ(m.counter->taps, 1);
  m.tapAt({645, 395});  // on the button's picture: the button still takes it
  EXPECT_EQ(m.counter->taps, 2);
  m.tapAt({100, 100});
  EXPECT_EQ(m.counter->taps, 2);
  // Sliding off before lifting the finger cancels the tap; the button shows held until then.
  auto& button = *m.play->getComponent<UiButton>();
  m.touch(1, {640, 360}, TouchPhase::Began);
  EXPECT_TRUE(button.held);
  m.touch(1, {900, 360}, TouchPhase::Moved);
  m.touch(1, {900, 360}, TouchPhase::Ended);
  EXPECT_EQ(m.counter->taps, 2);
  EXPECT_FALSE(button.held);
  // Beginning elsewhere and ending on the button does not tap it either.
  m.touch(2, {100, 100}, TouchPhase::Began);
  m.touch(2, {640, 360}, TouchPhase::Ended);
  EXPECT_EQ(m.counter->taps, 2);
}

TEST(UiEvents, ButtonsRefuseTapsWhenNotUsable) {
  struct Case {
    const char* what;
    std::function<void(Menu&)> block;
  };
  const Case cases[] = {
      {"UI input off", [](Menu&) {}},
      {"not interactable", [](Menu& m) { m.play->getComponent<UiButton>()->interactable = false; }},
      {"group refuses touches", [](Menu& m) { m.play->addComponent<CanvasGroup>().interactable = false; }},
      {"transparent page", [](Menu& m) { m.play->addComponent<CanvasGroup>(0.0f); }},
      {"popup blocker above", [](Menu& m) { m.popup->setActive(true); }},
      {"inactive", [](Menu& m) { m.play->setActive(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Menu m;
    c.block(m);
    m.tapAt({640, 360}, std::string(c.what) != "UI input off");
    EXPECT_EQ(m.counter->taps, 0);
  }
}

TEST(UiEvents, SlidersFollowTheTouch) {
  Menu m;
  auto& slider = *m.volume->getComponent<UiSlider>();
  m.touch(3, {540, 600}, TouchPhase::Began);
  EXPECT_NEAR(slider.value(), 0.25f, 1e-4f);
  m.touch(3, {2000, 600}, TouchPhase::Moved);  // past the end: clamped
  EXPECT_FLOAT_EQ(slider.value(), 1.0f);
  EXPECT_EQ(m.counter->lastValue.substr(0, 3), "1.0");
  m.touch(3, {440, 600}, TouchPhase::Ended);
  m.touch(4, {440, 100}, TouchPhase::Moved);  // a finger that never touched it
  EXPECT_FLOAT_EQ(slider.value(), 1.0f);
  slider.wholeNumbers = true;
  slider.maxValue = 10.0f;
  slider.setNormalizedValue(0.46f);
  EXPECT_FLOAT_EQ(slider.value(), 5.0f);
}

}  // namespace
}  // namespace rb
