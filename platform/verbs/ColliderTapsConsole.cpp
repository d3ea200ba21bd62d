#include "platform/verbs/ColliderTapsConsole.h"

#include <string>

#include "platform/console/Console.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Screen.h"
#include "platform/anim/Animator.h"
#include "platform/ui/ColliderTaps.h"
#include "platform/core/Scene.h"
#include "platform/ui/FocusTarget.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiNavigation.h"

namespace rb {

void registerColliderTapVerbs(Console& console) {
  // A tap that a player could not make (the object is off the screen, covered, hidden or input
  // is blocked) fails the script line.
  console.addVerb("tap-object", "tap-object PATH", [](Console& c, const Console::Tokens& a) {
    if (a.size() != 1) throw ConsoleError("expected: tap-object PATH");
    GameObject& object = c.object(a[0]);
    const Screen* screen = c.engine().services().find<Screen>();
    const int w = screen != nullptr ? screen->width : 1280;
    const int h = screen != nullptr ? screen->height : 720;
    glm::vec2 point;
    if (!object.activeInHierarchy() || !ColliderTaps::screenPointOf(c.scene(), object.worldPosition(), w, h, point)) {
      c.record(false, "tap-object " + a[0], "the camera does not see it");
      return;
    }
    const ColliderTaps::Outcome outcome = ColliderTaps::tapAt(c.scene(), point, w, h);
    bool ours = false;
    for (const GameObject* o = outcome.hit; o != nullptr && !ours; o = o->parent()) ours = o == &object;
    for (const GameObject* o = &object; o != nullptr && !ours; o = o->parent()) ours = o == outcome.target;
    const bool ok = outcome.result == ColliderTaps::Result::Tapped && ours;
    c.record(ok, "tap-object " + a[0], ColliderTaps::describe(outcome));
  });
  // The state an object's animation state machine is in, and whether it is switched on.
  console.addExpectation("anim", 3, "anim PATH OP STATE|on|off", [](Console& c, const Console::Tokens& a) {
    const auto* anim = c.object(a[0]).getComponent<Animator>();
    if (anim == nullptr) throw ConsoleError("\"" + a[0] + "\" has no animation state machine");
    const std::string shown = a[2] == "on" || a[2] == "off" ? (anim->enabled() ? "on" : "off") : anim->currentState();
    return Console::Outcome{Console::compare(shown, a[1], a[2]), "anim \"" + shown + "\""};
  });
  // Where the keys' focus ring is: the focused button's or 3D object's path, "none" without one.
  console.addExpectation("focus", 2, "focus OP PATH|none", [](Console& c, const Console::Tokens& a) {
    const auto* nav = c.scene().system<UiNavigation>();
    std::string shown = "none";
    if (nav != nullptr && nav->focused() != nullptr) shown = nav->focused()->gameObject().path();
    else if (nav != nullptr && nav->focusedTarget() != nullptr) shown = nav->focusedTarget()->gameObject().path();
    return Console::Outcome{Console::compare(shown, a[0], a[1]), "focus " + shown};
  });
  // Whether a button can be pressed (its usable flag).
  console.addExpectation("button", 2, "button PATH usable|unusable", [](Console& c, const Console::Tokens& a) {
    if (a[1] != "usable" && a[1] != "unusable") throw ConsoleError("expected usable or unusable, got \"" + a[1] + "\"");
    const auto* button = c.object(a[0]).getComponent<UiButton>();
    if (button == nullptr) throw ConsoleError("\"" + a[0] + "\" is not a button");
    return Console::Outcome{button->interactable == (a[1] == "usable"), button->interactable ? "usable" : "unusable"};
  });
}

}  // namespace rb
