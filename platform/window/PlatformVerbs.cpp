// The console verbs of the platform layer: screenshots, injected input, UI taps, 3D and UI texts.
#include <ostream>

#include "platform/console/Console.h"
#include "platform/core/Engine.h"
#include "platform/input/InputMapping.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Bloom.h"
#include "platform/render/ColorCorrection.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiText.h"
#include "platform/window/GamePlatform.h"

namespace rb {

namespace {

using Tokens = Console::Tokens;

InputButton buttonArg(const std::string& name) {
  auto button = Input::buttonNamed(name);
  if (!button) throw ConsoleError("expected left, right, ability or menu, got \"" + name + "\"");
  return *button;
}

float numberArg(const std::string& text, const char* what) {
  try {
    std::size_t used = 0;
    const float v = std::stof(text, &used);
    if (used == text.size()) return v;
  } catch (const std::exception&) {
  }
  throw ConsoleError(std::string("expected ") + what + ", got \"" + text + "\"");
}

}  // namespace

void registerPlatformVerbs(Console& console, GamePlatform& platform) {
  GamePlatform* p = &platform;
  console.addVerb("screenshot", "screenshot FILE", [p](Console& c, const Tokens& a) {
    if (a.size() != 1) throw ConsoleError("expected: screenshot FILE");
    std::string error;
    if (!p->screenshot(a[0], error)) throw ConsoleError("screenshot failed: " + error);
    c.engine().log().info("screenshot " + a[0]);
  });
  console.addVerb("press", "press left|right|ability|menu|up|down", [p](Console&, const Tokens& a) {
    if (a.size() != 1) throw ConsoleError("expected: press NAME");
    p->input().press(buttonArg(a[0]), InputSource::Script);
  });
  console.addVerb("release", "release left|right|ability|menu|up|down", [p](Console&, const Tokens& a) {
    if (a.size() != 1) throw ConsoleError("expected: release NAME");
    p->input().release(buttonArg(a[0]), InputSource::Script);
  });
  // A key or gamepad button by name goes through the devices' tables ("key escape", "key p",
  // "key pad-start"); "back" and "pause" name the game's commands.
  console.addVerb("key", "key back|pause|escape|p|return|space|up|down|left|right|w|a|s|d|tab|m|pad-start|pad-a|...",
                  [p](Console&, const Tokens& a) {
    if (a.size() != 1) throw ConsoleError("expected: key NAME");
    InputAction action = InputAction::None;
    if (a[0] == "back") action = InputAction::Back;
    else if (a[0] == "pause") action = InputAction::Menu;
    else if (a[0] == "menu") action = InputAction::Menu;
    else if (a[0] == "ability") action = InputAction::Ability;
    else if (auto named = actionForKeyName(a[0])) action = *named;
    if (action == InputAction::None) throw ConsoleError("\"" + a[0] + "\" is a key the game does not use");
    // A key press and release between two frames: the next frame sees both.
    applyAction(p->input(), action, true, InputSource::Script);
    applyAction(p->input(), action, false, InputSource::Script);
  });
  console.addVerb("tilt", "tilt X|off", [p](Console&, const Tokens& a) {
    if (a.size() != 1) throw ConsoleError("expected: tilt X (device acceleration x in g) or tilt off");
    if (a[0] == "off") p->input().setScriptTilt(std::nullopt);
    else p->input().setScriptTilt(numberArg(a[0], "an acceleration in g"));
  });
  // A finger's touch and lift between two frames at a point given in fractions of the screen:
  // what a player with a touch screen does, so the touch controls come up.
  console.addVerb("touch", "touch X Y", [p](Console&, const Tokens& a) {
    if (a.size() != 2) throw ConsoleError("expected: touch X Y (0..1 of the screen)");
    const glm::vec2 at{numberArg(a[0], "a screen fraction"), numberArg(a[1], "a screen fraction")};
    const glm::vec2 pixels = at * glm::vec2(static_cast<float>(p->screen().width), static_cast<float>(p->screen().height));
    constexpr int kScriptFinger = 90;
    p->input().touchDown(kScriptFinger, pixels);
    p->input().touchUp(kScriptFinger, pixels);
  });
  // A tap a player could not make (the button is inactive, on a transparent panel, or not
  // usable now) fails the script line instead of passing silently.
  console.addVerb("tap", "tap PATH", [p](Console& c, const Tokens& a) {
    if (a.size() != 1) throw ConsoleError("expected: tap PATH");
    GameObject& object = c.object(a[0]);
    auto* button = object.getComponent<UiButton>();
    if (button == nullptr && p->tapOther(object)) return;
    if (button == nullptr) throw ConsoleError("\"" + a[0] + "\" is not a button");
    std::string why;
    if (!object.activeInHierarchy()) why = "the button is inactive";
    else if (CanvasGroup::effectiveAlpha(object) <= 0.0f) why = "the button is not visible (its panel is transparent)";
    else if (!button->tap()) why = "the button cannot be pressed now";
    if (!why.empty()) c.engine().log().info("tap " + a[0] + " ignored: " + why);
    c.record(why.empty(), "tap " + a[0], why);
  });
  console.addVerb("overlay", "overlay on|off", [p](Console&, const Tokens& a) {
    if (a.size() != 1 || (a[0] != "on" && a[0] != "off")) throw ConsoleError("expected: overlay on|off");
    p->setOverlayVisible(a[0] == "on");  // the frame-time overlay of F3, in a window
  });
  console.addVerb("quality", "quality 0|1|2", [p](Console&, const Tokens& a) {
    if (a.size() != 1 || (a[0] != "0" && a[0] != "1" && a[0] != "2")) throw ConsoleError("expected: quality 0|1|2");
    p->quality().setLevel(a[0][0] - '0');
  });
  // A slider dragged to a value, as a player could: it must be shown and usable.
  console.addVerb("slide", "slide PATH VALUE", [](Console& c, const Tokens& a) {
    if (a.size() != 2) throw ConsoleError("expected: slide PATH VALUE");
    GameObject& object = c.object(a[0]);
    auto* slider = object.getComponent<UiSlider>();
    if (slider == nullptr) throw ConsoleError("\"" + a[0] + "\" is not a slider");
    const float value = numberArg(a[1], "a slider value");
    std::string why;
    if (!object.activeInHierarchy()) why = "the slider is inactive";
    else if (CanvasGroup::effectiveAlpha(object) <= 0.0f) why = "the slider is not visible (its panel is transparent)";
    else if (!slider->interactable) why = "the slider cannot be moved";
    else slider->setValue(value);
    c.record(why.empty(), "slide " + a[0], why);
  });
  // What the renderer draws with: the quality preset level, and whether the main camera's bloom
  // and colour grading are on.
  console.addExpectation("graphics", 3, "graphics level|bloom|grade OP VALUE", [p](Console& c, const Tokens& a) {
    const GameObject* camera = c.scene().findWithTag("MainCamera");
    const auto on = [](const Component* effect) { return effect != nullptr && effect->enabled() ? "1" : "0"; };
    std::string shown;
    if (a[0] == "level") shown = std::to_string(p->quality().level());
    else if (a[0] == "bloom") shown = on(camera != nullptr ? camera->getComponent<Bloom>() : nullptr);
    else if (a[0] == "grade") shown = on(camera != nullptr ? camera->getComponent<ColorCorrection>() : nullptr);
    else throw ConsoleError("expected level, bloom or grade, got \"" + a[0] + "\"");
    return Console::Outcome{Console::compare(shown, a[1], a[2]), "graphics " + a[0] + " " + shown};
  });
  console.addExpectation("text", 3, "text PATH OP \"TEXT\"", [](Console& c, const Tokens& a) {
    GameObject& object = c.object(a[0]);
    std::string shown;
    const GameObject* label = object.findChild("Label");  // a button's caption
    if (const auto* ui = object.getComponent<UiText>()) shown = ui->text;
    else if (const auto* world = object.getComponent<TextMesh>()) shown = world->text;
    else if (const auto* caption = label ? label->getComponent<UiText>() : nullptr) shown = caption->text;
    else throw ConsoleError("\"" + a[0] + "\" has no text");
    return Console::Outcome{Console::compare(shown, a[1], a[2]), "text \"" + shown + "\""};
  });
  console.addExpectation("sprite", 3, "sprite PATH OP \"NAME\"", [](Console& c, const Tokens& a) {
    const auto* image = c.object(a[0]).getComponent<UiImage>();
    if (image == nullptr) throw ConsoleError("\"" + a[0] + "\" has no image");
    return Console::Outcome{Console::compare(image->sprite, a[1], a[2]), "sprite \"" + image->sprite + "\""};
  });
  console.addPrinter("input", "input", [p](Console& c, const Tokens&) {
    const InputCommand& cmd = p->input().command();
    const char* names[] = {"left", "right", "ability", "menu", "up", "down"};
    c.out() << "input";
    for (int i = 0; i < kInputButtonCount; ++i)
      if (cmd.held[static_cast<std::size_t>(i)]) c.out() << ' ' << names[i];
    c.out() << " tilt " << cmd.acceleration.x << " touches " << cmd.touches.size() << '\n';
  });
}

}  // namespace rb
