// The console verbs of the platform layer: screenshots, injected input, UI taps, 3D and UI texts.
#include <cstdio>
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

// What a key a script names does now; a key no command has does nothing, as on a keyboard.
InputAction scriptAction(const KeyBindings& keys, const std::string& name) {
  if (name == "back") return InputAction::Back;
  if (name == "pause" || name == "menu") return InputAction::Menu;
  if (name == "ability") return InputAction::Ability;
  if (auto named = actionForKeyName(keys, name)) return *named;
  throw ConsoleError("\"" + name + "\" is no key or gamepad button");
}

// While the options wait for a key, a named key (or the pad's back button) goes to that prompt.
bool offerToCapture(KeyBindings& keys, const std::string& name) {
  if (!keys.capturing()) return false;
  if (auto key = keyNamedInScript(name)) return keys.offerToCapture(*key);
  if (name == "back" || actionForPadName(name) == InputAction::Back) return keys.offerToCapture("Escape");
  return true;  // other pad buttons wait, as the device does
}

std::string numberText(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4g", static_cast<double>(value));
  return text;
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
  // A key or gamepad button by name goes through the devices' tables and the player's bindings
  // ("key escape", "key p", "key j", "key pad-start"); "back" and "pause" name the game's
  // commands. While the options wait for a key, a named key goes to that prompt.
  console.addVerb("key", "key back|pause|escape|p|return|space|up|down|left|right|a..z|0..9|tab|pad-start|pad-a|...",
                  [p](Console&, const Tokens& a) {
    if (a.size() != 1) throw ConsoleError("expected: key NAME");
    if (offerToCapture(p->keys(), a[0])) return;
    // A key press and release between two frames: the next frame sees both.
    const InputAction action = scriptAction(p->keys(), a[0]);
    applyAction(p->input(), action, true, InputSource::Script);
    applyAction(p->input(), action, false, InputSource::Script);
  });
  // A key held down until key-up: what steering with the keyboard is.
  console.addVerb("key-down", "key-down NAME", [p](Console&, const Tokens& a) {
    if (a.size() != 1) throw ConsoleError("expected: key-down NAME");
    if (offerToCapture(p->keys(), a[0])) return;
    applyAction(p->input(), scriptAction(p->keys(), a[0]), true, InputSource::Script);
  });
  console.addVerb("key-up", "key-up NAME", [p](Console&, const Tokens& a) {
    if (a.size() != 1) throw ConsoleError("expected: key-up NAME");
    applyAction(p->input(), scriptAction(p->keys(), a[0]), false, InputSource::Script);
  });
  // The gamepad's left stick held at x (-1..1) as the device reports it: through the player's
  // dead zone and sensitivity.
  console.addVerb("stick", "stick X", [p](Console&, const Tokens& a) {
    if (a.size() != 1) throw ConsoleError("expected: stick X (the stick's x, -1..1)");
    p->input().setStickX(numberArg(a[0], "a stick position"));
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
  // The window mode the display back end was last asked for (headless, what a window would do).
  console.addExpectation("display", 3, "display fullscreen|size|vsync OP VALUE", [p](Console&, const Tokens& a) {
    const DisplayMode mode = p->displayMode();
    std::string shown;
    if (a[0] == "fullscreen") shown = mode.fullscreen ? "1" : "0";
    else if (a[0] == "size") shown = std::to_string(mode.width) + "x" + std::to_string(mode.height);
    else if (a[0] == "vsync") shown = mode.vsync ? "1" : "0";
    else throw ConsoleError("expected fullscreen, size or vsync, got \"" + a[0] + "\"");
    return Console::Outcome{Console::compare(shown, a[1], a[2]), "display " + a[0] + " " + shown};
  });
  // What this frame's input command holds: "tilt" the acceleration's x in g, "axis" the tuned
  // stick or tilt (-1..1), "left" ... "down" 1 while held.
  console.addExpectation("input", 3, "input tilt|axis|left|right|ability|menu|up|down OP VALUE", [p](Console&, const Tokens& a) {
    const Input& input = p->input();
    std::string shown;
    if (a[0] == "tilt") shown = numberText(input.acceleration().x);
    else if (a[0] == "axis") shown = numberText(input.tunedAxis());
    else if (auto button = Input::buttonNamed(a[0])) shown = input.held(*button) ? "1" : "0";
    else throw ConsoleError("expected tilt, axis or a button name, got \"" + a[0] + "\"");
    return Console::Outcome{Console::compare(shown, a[1], a[2]), "input " + a[0] + " " + shown};
  });
  // The keys of a remappable command, as the options page lists them ("Left / A").
  console.addExpectation("binding", 3, "binding left|right|ability|menu OP \"KEYS\"", [p](Console&, const Tokens& a) {
    const auto action = KeyBindings::remappableNamed(a[0]);
    if (!action) throw ConsoleError("expected left, right, ability or menu, got \"" + a[0] + "\"");
    std::string shown;
    for (const std::string& key : p->keys().keysOf(*action)) shown += (shown.empty() ? "" : " / ") + key;
    return Console::Outcome{Console::compare(shown, a[1], a[2]), "binding " + a[0] + " \"" + shown + "\""};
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
