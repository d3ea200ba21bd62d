// The console verbs served by the engine runtime itself.
#include "platform/verbs/RuntimeVerbs.h"

#include <cmath>
#include <iomanip>
#include <ostream>
#include <sstream>

#include "platform/console/Console.h"
#include "platform/console/ScriptPattern.h"
#include "platform/core/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/PageSet.h"

namespace rb {

namespace {

using Tokens = Console::Tokens;

// The bounds of script numbers: a day of waiting is more than any script needs, and a time
// scale past 100 would skip whole races in one frame.
constexpr double kLongestWait = 86'400;
constexpr double kFastestTimeScale = 100;
// Small enough that a double holds each whole number up to it exactly, so parseCount loses nothing
// when it casts.
constexpr long long kMostFrames = 10'000'000;

// A finite number from `min` to `max`, or a console error saying what was expected.
double parseNumber(const std::string& text, const std::string& what, double min, double max) {
  std::size_t used = 0;
  double value = 0;
  try {
    value = std::stod(text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  // Requiring the whole text to be read rejects "5s", where stod stops after one character. stod
  // also accepts "inf" and "nan", so finiteness needs its own test: a NaN would slip past both
  // range comparisons.
  if (used == 0 || used != text.size() || !std::isfinite(value) || value < min || value > max) {
    std::ostringstream expected;
    expected << "expected " << what << " (a number from " << min << " to " << max << "), got \"" << text << "\"";
    throw ConsoleError(expected.str());
  }
  return value;
}

double parseSeconds(const std::string& text, const char* what) {
  return parseNumber(text, std::string(what) + " in seconds", 0, kLongestWait);
}

// Goes through a double, so "1e3" counts as 1000, while "2.5" is in range but differs from its
// floor and is refused.
long long parseCount(const std::string& text, const char* what) {
  const double value = parseNumber(text, what, 0, static_cast<double>(kMostFrames));
  if (value != std::floor(value)) throw ConsoleError(std::string("expected ") + what + " as a whole number, got \"" + text + "\"");
  return static_cast<long long>(value);
}

// The callback does not stop the walk at a match, so the !found test is what makes the first main
// page set win. The result is null when the scene has none, which the callers turn into a console
// error.
PageSet* mainPages(Scene& scene) {
  PageSet* found = nullptr;
  scene.forEachObject([&](GameObject& object) {
    for (const auto& component : object.components())
      if (auto* pages = dynamic_cast<PageSet*>(component.get()); pages && pages->isMainPageSet() && !found)
        found = pages;
  });
  return found;
}

// Runs frames until game time has moved on by the given seconds. A wait of 0 runs no frame, and a
// quit request ends the wait early without an error.
void waitGame(Console& c, double seconds) {
  Time& time = c.engine().time();
  const Ticks target = time.frameTicks() + toTicks(seconds);
  // A real-time bound for a game clock that barely moves: a wait of 2 gives up after 2 * 1000 +
  // 600 = 2600 real seconds, so a time scale of 0.001, which needs about 2000, still gets through.
  const Ticks realLimit = time.realTicks() + toTicks(seconds * 1000 + 600);
  while (time.frameTicks() < target && !c.quit()) {
    // Checked before each frame, because the scale can drop to 0 during the wait, and then the
    // target would not be reached.
    if (time.timeScale() == 0.0) throw ConsoleError("game time is frozen (time scale 0); use wait-real");
    if (time.realTicks() > realLimit) throw ConsoleError("game time stopped advancing");
    c.runFrame();
  }
}

void waitReal(Console& c, double seconds) {
  Time& time = c.engine().time();
  const Ticks target = time.realTicks() + toTicks(seconds);
  while (time.realTicks() < target && !c.quit()) c.runFrame();
}

void waitUntil(Console& c, const Tokens& args) {
  if (args.empty()) throw ConsoleError("expected: wait-until EXPR [TIMEOUT]");
  const int arity = c.expectationArity(args[0]);
  if (arity < 0) throw ConsoleError("unknown expectation \"" + args[0] + "\"");
  Tokens expression = args;
  double timeout = 600.0;
  // The arity leaves out the expectation's name, so arity + 1 tokens are the bare expression and
  // one more is a time-out. In "page 2 shown 30", page takes 2 arguments and 4 tokens arrive, so
  // 30 becomes the time-out and is cut off before evaluation.
  if (static_cast<int>(args.size()) == arity + 2) {
    timeout = parseSeconds(args.back(), "a time-out");
    expression.pop_back();
  }
  Time& time = c.engine().time();
  const Ticks limit = time.realTicks() + toTicks(timeout);
  // The first evaluation comes before any frame, so a condition that already holds passes without
  // advancing the game. The limit is in real time and therefore still works at time scale 0.
  Console::Outcome outcome = c.evaluate(expression);
  while (!outcome.ok && time.realTicks() < limit && !c.quit()) {
    c.runFrame();
    outcome = c.evaluate(expression);
  }
  c.record(outcome.ok, "wait-until " + Console::join(expression), outcome.ok ? "" : outcome.actual + ", timed out");
}

void callOperation(Console& c, const Tokens& args) {
  if (args.empty()) throw ConsoleError("expected: call CLASS.OPERATION [ARGS]");
  // Only the first dot separates, so "A.b.c" asks class A for operation "b.c".
  const auto dot = args[0].find('.');
  if (dot == std::string::npos) throw ConsoleError("expected CLASS.OPERATION, got \"" + args[0] + "\"");
  const std::string cls = args[0].substr(0, dot);
  const std::string op = args[0].substr(dot + 1);
  Component* target = c.scene().findComponentByTypeName(cls);
  if (target == nullptr) throw ConsoleError("no " + cls + " in scene " + c.scene().name());
  target->call(op, CallArgs(Tokens(args.begin() + 1, args.end())));
}

// Prints an object's line and then its children's, with two spaces of indent per level, so depth 3
// starts after 6 spaces. Inactive objects are listed and still descended into.
void printObjects(Console& c, const GameObject& object, int depth) {
  c.out() << std::string(static_cast<std::size_t>(depth * 2), ' ') << object.name();
  if (object.tag() != "Untagged") c.out() << " [" << object.tag() << "]";
  if (!object.activeSelf()) c.out() << " (inactive)";
  for (const auto& component : object.components()) c.out() << ' ' << component->typeName();
  c.out() << '\n';
  for (const auto& child : object.children()) printObjects(c, *child, depth + 1);
}

// The number given with each name is the count of arguments after it. waitUntil relies on it to
// spot a time-out, and the callbacks index their tokens without checking the count, so it has to
// match what a callback reads.
void registerExpectations(Console& console) {
  console.addExpectation("scene", 1, "scene NAME", [](Console& c, const Tokens& a) {
    const Scene* scene = c.engine().scene();
    const std::string name = scene ? scene->name() : "(none)";
    return Console::Outcome{name == a[0], "scene " + name};
  });
  console.addExpectation("page", 2, "page N shown|hidden", [](Console& c, const Tokens& a) {
    PageSet* pages = mainPages(c.scene());
    if (pages == nullptr) throw ConsoleError("scene " + c.scene().name() + " has no pages");
    if (a[1] != "shown" && a[1] != "hidden") throw ConsoleError("expected shown or hidden, got \"" + a[1] + "\"");
    int page = 0;
    try {
      page = std::stoi(a[0]);
    } catch (const std::exception&) {
      throw ConsoleError("expected a page number, got \"" + a[0] + "\"");
    }
    // Pages count from 0, so with 3 pages the valid numbers are 0 to 2. Outside that the script
    // gets an error, not a failed expectation.
    if (page < 0 || page >= pages->pageCount()) throw ConsoleError("no page " + a[0]);
    const bool shown = pages->pageShown(page);
    return Console::Outcome{shown == (a[1] == "shown"), "page " + a[0] + (shown ? " shown" : " hidden")};
  });
  console.addExpectation("object", 2, "object PATH active|inactive", [](Console& c, const Tokens& a) {
    if (a[1] != "active" && a[1] != "inactive") throw ConsoleError("expected active or inactive, got \"" + a[1] + "\"");
    const bool active = c.object(a[0]).activeInHierarchy();
    return Console::Outcome{active == (a[1] == "active"), a[0] + (active ? " active" : " inactive")};
  });
  console.addExpectation("timescale", 2, "timescale OP X", [](Console& c, const Tokens& a) {
    // A default stream writes at most six significant digits and drops trailing zeros, so compare
    // sees "0.5" where std::to_string would give "0.500000".
    std::ostringstream value;
    value << c.engine().time().timeScale();
    return Console::Outcome{Console::compare(value.str(), a[0], a[1]), "timescale " + value.str()};
  });
  console.addExpectation("log", 2, "log ~ REGEX", [](Console& c, const Tokens& a) {
    if (a[0] != "~") throw ConsoleError("expected: expect log ~ REGEX");
    const ScriptPattern pattern(a[1]);
    // Lines logged before the check count too, so a wait-until can pass at once on an old message.
    for (const auto& line : c.engine().log().lines())
      if (pattern.foundIn(line)) return Console::Outcome{true, line};
    return Console::Outcome{false, "no matching log line"};
  });
  console.addExpectation("alpha", 3, "alpha PATH OP X", [](Console& c, const Tokens& a) {
    std::ostringstream value;
    value << CanvasGroup::effectiveAlpha(c.object(a[0]));
    return Console::Outcome{Console::compare(value.str(), a[1], a[2]), "alpha " + value.str()};
  });
}

void registerPrinters(Console& console) {
  console.addPrinter("scene", "scene", [](Console& c, const Tokens&) {
    c.out() << "scene " << (c.engine().scene() ? c.engine().scene()->name() : "(none)") << '\n';
  });
  console.addPrinter("scenes", "scenes", [](Console& c, const Tokens&) {
    for (const auto& name : c.engine().sceneNames()) c.out() << name << '\n';
  });
  console.addPrinter("objects", "objects", [](Console& c, const Tokens&) {
    for (const auto& root : c.scene().roots()) printObjects(c, *root, 0);
  });
  console.addPrinter("pages", "pages", [](Console& c, const Tokens&) {
    PageSet* pages = mainPages(c.scene());
    if (pages == nullptr) throw ConsoleError("scene " + c.scene().name() + " has no pages");
    for (int i = 0; i < pages->pageCount(); ++i)
      c.out() << "page " << i << ' ' << pages->pageName(i) << (pages->pageShown(i) ? " shown" : " hidden") << '\n';
  });
  console.addPrinter("time", "time", [](Console& c, const Tokens&) {
    const Time& t = c.engine().time();
    c.out() << std::fixed << std::setprecision(3) << "time " << t.time() << " real " << t.realtimeSinceStartup()
            << " level " << t.timeSinceLevelLoad() << " scale " << t.timeScale() << " frame " << t.frameCount() << '\n';
    // The fixed flag stays set on a stream; without this, later numbers would also print in fixed
    // notation.
    c.out().unsetf(std::ios::fixed);
  });
}

}  // namespace

void registerRuntimeVerbs(Console& console) {
  console.addVerb("scene", "scene NAME", [](Console& c, const Tokens& a) {
    if (a.size() != 1) throw ConsoleError("expected: scene NAME");
    // Checked before the time scale is touched, so a mistyped name leaves the running scene at its
    // speed.
    if (!c.engine().hasScene(a[0])) throw ConsoleError("no scene named \"" + a[0] + "\"");
    // The time scale outlives a scene: like the game's own loaders, start the new one at the
    // normal speed (the results page and the pause menu leave it at 0).
    c.engine().time().setTimeScale(1.0);
    c.engine().loadScene(a[0]);
  });
  console.addVerb("wait", "wait SECONDS", [](Console& c, const Tokens& a) {
    if (a.size() != 1) throw ConsoleError("expected: wait SECONDS");
    waitGame(c, parseSeconds(a[0], "a wait"));
  });
  console.addVerb("wait-real", "wait-real SECONDS", [](Console& c, const Tokens& a) {
    if (a.size() != 1) throw ConsoleError("expected: wait-real SECONDS");
    waitReal(c, parseSeconds(a[0], "a wait"));
  });
  console.addVerb("wait-until", "wait-until EXPR [TIMEOUT]", waitUntil);
  console.addVerb("frames", "frames N", [](Console& c, const Tokens& a) {
    if (a.size() != 1) throw ConsoleError("expected: frames N");
    const long long n = parseCount(a[0], "a frame count");
    for (long long i = 0; i < n && !c.quit(); ++i) c.runFrame();
  });
  console.addVerb("timescale", "timescale X", [](Console& c, const Tokens& a) {
    if (a.size() != 1) throw ConsoleError("expected: timescale X");
    // 0 is allowed and freezes game time, after which wait raises an error while wait-real still
    // works.
    c.engine().time().setTimeScale(parseNumber(a[0], "a time scale", 0, kFastestTimeScale));
  });
  console.addVerb("call", "call CLASS.OPERATION [ARGS]", callOperation);
  console.addVerb("echo", "echo TEXT", [](Console& c, const Tokens& a) { c.out() << Console::join(a) << '\n'; });
  console.addVerb("quit", "quit", [](Console& c, const Tokens&) { c.requestQuit(); });
  registerExpectations(console);
  registerPrinters(console);
}

}  // namespace rb
