/*
 * Adds console checks and commands that read the race's state from its singletons and control the
 * start autoplay. The expectations return an outcome together with the value actually found, so a
 * failed check shows what was there. playRaceStart runs frames through the console itself, so a
 * script waits inside the verb until the release, the time-out or a quit. Bad paths and arguments
 * throw ConsoleError, while a start that does not come about is recorded as a failed result with
 * its reason.
 */
#include "race/flow/RaceConsole.h"

#include <ostream>

#include "pages/CanvSwitchGame.h"
#include "platform/console/Console.h"
#include "platform/core/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiText.h"
#include "race/flow/MenuInGame.h"
#include "race/flow/RaceAutoStart.h"
#include "race/flow/ReadyManager.h"
#include "race/flow/start_place.h"

namespace rb {

namespace {

using Tokens = Console::Tokens;

// Takes the path of a text object or of an object, such as a button, whose child "Label" carries
// the text; the object's own text wins. Failure throws, so the reference can be used without a
// check.
UiText& textAt(Console& c, const std::string& path) {
  GameObject* object = c.scene().find(path);
  if (object == nullptr) throw ConsoleError("no object \"" + path + "\" in scene " + c.scene().name());
  if (auto* text = object->getComponent<UiText>()) return *text;
  if (GameObject* label = object->findChild("Label"))
    if (auto* text = label->getComponent<UiText>()) return *text;
  throw ConsoleError("object \"" + path + "\" shows no text");
}

// The latest state is tested first because earlier ones can still hold. After a game over on the
// course the gate is still released, and the answer must be "over", not "released". "ready"
// therefore means confirmed but not yet released.
std::string raceState(Scene& scene) {
  auto* menu = MenuInGame::Instance();
  if (menu != nullptr && menu->isOver()) return "over";
  if (menu != nullptr && menu->leaving()) return "leaving";
  if (auto* gate = start_place::Instance(); gate != nullptr && gate->released()) return "released";
  if (auto* ready = ReadyManager::Instance(); ready != nullptr && ready->getIsReady()) return "ready";
  (void)scene;
  return "waiting";
}

}  // namespace

bool playRaceStart(Console& console, std::string& why, double timeoutSeconds) {
  Engine& engine = console.engine();
  auto* autoplay = engine.services().find<RaceAutoplaySwitch>();
  if (autoplay == nullptr) {
    why = "the race autoplay is not available";
    return false;
  }
  autoplay->on = true;
  const Ticks limit = engine.time().realTicks() + toTicks(timeoutSeconds);
  while (engine.time().realTicks() < limit && !console.quit()) {
    // Checked on each pass, since a frame may have led to a scene without a race start.
    if (ReadyManager::Instance() == nullptr) {
      why = "no race start in this scene";
      return false;
    }
    // Tested before running a frame, so a ball that is already released returns true at once.
    if (auto* gate = start_place::Instance(); gate != nullptr && gate->released()) return true;
    console.runFrame();
  }
  // The cast keeps the message short: 120.0 reads "120 s" instead of "120.000000 s".
  why = "the ball was not released within " + std::to_string(static_cast<int>(timeoutSeconds)) + " s";
  return false;
}

void registerRaceVerbs(Console& console) {
  console.addExpectation("textid", 3, "textid PATH OP ID", [](Console& c, const Tokens& a) {
    const UiText& text = textAt(c, a[0]);
    return Console::Outcome{Console::compare(text.textId, a[1], a[2]), "text id \"" + text.textId + "\""};
  });
  console.addExpectation("race", 1, "race ready|released|over|leaving|waiting", [](Console& c, const Tokens& a) {
    const std::string state = raceState(c.scene());
    return Console::Outcome{state == a[0], "race " + state};
  });
  console.addPrinter("texts", "texts", [](Console& c, const Tokens&) {
    // Texts on inactive objects or under a fully faded canvas group are skipped, so hidden pages
    // stay out of the list. The text id follows in brackets when there is one.
    c.scene().forEachObject([&](GameObject& object) {
      if (auto* text = object.getComponent<UiText>();
          text != nullptr && object.activeInHierarchy() && CanvasGroup::effectiveAlpha(object) > 0.0f)
        c.out() << object.path() << ": \"" << text->text << "\"" << (text->textId.empty() ? "" : " [" + text->textId + "]")
                << '\n';
    });
  });
  console.addVerb("autoplay-start", "autoplay-start", [](Console& c, const Tokens&) {
    std::string why;
    const bool released = playRaceStart(c, why);
    c.record(released, "autoplay-start", why);
  });
  console.addVerb("autostart", "autostart on|off", [](Console& c, const Tokens& a) {
    if (a.size() != 1 || (a[0] != "on" && a[0] != "off")) throw ConsoleError("expected: autostart on|off");
    auto* autoplay = c.engine().services().find<RaceAutoplaySwitch>();
    if (autoplay == nullptr) throw ConsoleError("the race autoplay is not available");
    autoplay->on = a[0] == "on";
  });
}

}  // namespace rb
