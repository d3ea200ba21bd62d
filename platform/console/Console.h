#pragma once
// The console: one line-based command language for the in-game console, --script files and
// tests. Every command is one line; '#' starts a comment; arguments with spaces are quoted.
// Verbs, expectation kinds and printers are registered by the parts of the game that serve
// them; their names and meaning are a public interface.
//
// A script ends with "N passed, N failed" (its expectations) and exits 0 when all passed,
// 1 when one failed, 2 when a line was malformed.
#include <functional>
#include <iosfwd>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ticks.h"

namespace rb {

class Engine;
class GameObject;
class Scene;

// A line the console cannot run: wrong verb, wrong arguments, unknown names.
class ConsoleError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Console {
 public:
  using Tokens = std::vector<std::string>;
  using Verb = std::function<void(Console&, const Tokens& args)>;
  struct Outcome {
    bool ok;
    std::string actual;  // what was found, for the failure message
  };
  using Expectation = std::function<Outcome(Console&, const Tokens& args)>;
  using Printer = std::function<void(Console&, const Tokens& args)>;

  static constexpr Ticks kDefaultFrameInterval = 16'667;  // 1/60 s

  Console(Engine& engine, std::ostream& out);

  void addVerb(const std::string& name, std::string usage, Verb verb);
  // arity: the number of tokens after the kind (the last may be a quoted string).
  void addExpectation(const std::string& kind, int arity, std::string usage, Expectation expectation);
  void addPrinter(const std::string& what, std::string usage, Printer printer);

  // Runs one line; throws ConsoleError when it is malformed.
  void execute(std::string_view line);
  // Runs a whole script and prints the closing line; returns the exit status.
  int runScript(std::istream& in, std::string_view sourceName);
  // The script being run ("" at the interactive console): verbs that name files read them
  // beside it.
  const std::string& scriptName() const { return scriptName_; }

  Engine& engine() { return *engine_; }
  std::ostream& out() { return *out_; }
  // The running scene, and an object of it by path; ConsoleError when there is none.
  Scene& scene();
  GameObject& object(const std::string& path);

  // Frames: every wait goes through runFrame, so the window (when there is one) keeps drawing.
  void runFrame();
  Ticks frameInterval() const { return frameInterval_; }
  void setFrameInterval(Ticks interval) { frameInterval_ = interval; }
  void setFrameRunner(std::function<void(Ticks)> runner) { frameRunner_ = std::move(runner); }

  // Expectations.
  Outcome evaluate(const Tokens& expression);
  // The token count of an expectation after its kind; -1 when the kind is unknown.
  int expectationArity(std::string_view kind) const;
  void record(bool ok, std::string_view what, std::string_view actual);
  int passed() const { return passed_; }
  int failed() const { return failed_; }
  int currentLine() const { return line_; }

  bool quit() const { return quit_; }
  void requestQuit() { quit_ = true; }

  static Tokens tokenize(std::string_view line);
  static std::string join(const Tokens& tokens, std::size_t from = 0);
  // Compares by OP (== != < <= > >= ~): numerically when both sides are numbers; ~ finds a
  // ScriptPattern.
  static bool compare(std::string_view actual, std::string_view op, std::string_view expected);
  std::string usage() const;

 private:
  struct VerbEntry {
    std::string usage;
    Verb run;
  };
  struct ExpectEntry {
    int arity;
    std::string usage;
    Expectation run;
  };
  struct PrinterEntry {
    std::string usage;
    Printer run;
  };
  void registerDispatchVerbs();

  Engine* engine_;
  std::ostream* out_;
  Ticks frameInterval_ = kDefaultFrameInterval;
  std::function<void(Ticks)> frameRunner_;
  std::map<std::string, VerbEntry, std::less<>> verbs_;
  std::map<std::string, ExpectEntry, std::less<>> expectations_;
  std::map<std::string, PrinterEntry, std::less<>> printers_;
  int passed_ = 0;
  int failed_ = 0;
  int line_ = 0;
  bool quit_ = false;
  std::string scriptName_;

};

}  // namespace rb
