/*
 * Runs a text command language one line at a time: a line is split into tokens, the first picks a
 * handler from a map of verbs, and the rest become its arguments. The verbs expect and print look
 * up a second name in maps of their own, so the language grows by registering entries, not by
 * changing the dispatch. Checks add to running pass and fail counts, while a line that cannot run
 * throws ConsoleError, which ends a script.
 */
#include "platform/console/Console.h"
#include "platform/console/ScriptPattern.h"

#include <charconv>
#include <istream>
#include <ostream>
#include <regex>

#include "platform/core/CallArgs.h"
#include "platform/core/Engine.h"

namespace rb {

namespace {

// The whole text must be a number: 12px is refused because parsing stops before the end.
// from_chars takes no leading space or plus sign, so +5 stays text.
bool parseNumber(std::string_view text, double& value) {
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

// Both are kept as pointers, so the engine and the stream must outlive the console.
Console::Console(Engine& engine, std::ostream& out) : engine_(&engine), out_(&out) { registerDispatchVerbs(); }

// Registering a name again replaces the earlier entry, built-in verbs included.
void Console::addVerb(const std::string& name, std::string usage, Verb verb) {
  verbs_[name] = VerbEntry{std::move(usage), std::move(verb)};
}

void Console::addExpectation(const std::string& kind, int arity, std::string usage, Expectation expectation) {
  expectations_[kind] = ExpectEntry{arity, std::move(usage), std::move(expectation)};
}

void Console::addPrinter(const std::string& what, std::string usage, Printer printer) {
  printers_[what] = PrinterEntry{std::move(usage), std::move(printer)};
}

// Quotes and # are special only where a token begins, so a#b is one token. A closing quote ends
// its token even with no space after it, and an empty pair of quotes yields an empty token.
Console::Tokens Console::tokenize(std::string_view line) {
  Tokens tokens;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    if (i >= line.size() || line[i] == '#') break;
    std::string token;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        // Inside quotes a backslash keeps the next character as it is, so a regex \d must be
        // written \\d there; unquoted tokens keep their backslashes.
        if (line[i] == '\\' && i + 1 < line.size()) {
          token += line[i + 1];
          i += 2;
        } else if (line[i] == '"') {
          closed = true;
          ++i;
          break;
        } else {
          token += line[i++];
        }
      }
      if (!closed) throw ConsoleError("unterminated quoted text");
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') token += line[i++];
    }
    tokens.push_back(std::move(token));
  }
  return tokens;
}

std::string Console::join(const Tokens& tokens, std::size_t from) {
  std::string text;
  for (std::size_t i = from; i < tokens.size(); ++i) {
    if (i > from) text += ' ';
    text += tokens[i];
  }
  return text;
}

bool Console::compare(std::string_view actual, std::string_view op, std::string_view expected) {
  if (op == "~") return ScriptPattern(expected).foundIn(actual);
  double a = 0;
  double b = 0;
  // Both sides must parse, or equality falls back to text: 1.0 == 1 holds as numbers, while 1.0 ==
  // 1x compares strings and fails. The ordering operators have no such fallback and throw.
  const bool numeric = parseNumber(actual, a) && parseNumber(expected, b);
  if (op == "==") return numeric ? a == b : actual == expected;
  if (op == "!=") return numeric ? a != b : actual != expected;
  if (!numeric) throw ConsoleError("\"" + std::string(op) + "\" needs numbers, got \"" + std::string(actual) +
                                   "\" and \"" + std::string(expected) + "\"");
  if (op == "<") return a < b;
  if (op == "<=") return a <= b;
  if (op == ">") return a > b;
  if (op == ">=") return a >= b;
  throw ConsoleError("unknown comparison \"" + std::string(op) + "\" (expected == != < <= > >= ~)");
}

Scene& Console::scene() {
  Scene* running = engine_->scene();
  if (running == nullptr) throw ConsoleError("no scene is loaded (use: scene NAME)");
  return *running;
}

GameObject& Console::object(const std::string& path) {
  GameObject* found = scene().find(path);
  if (found == nullptr) throw ConsoleError("no object \"" + path + "\" in scene " + scene().name());
  return *found;
}

void Console::runFrame() {
  if (frameRunner_) {
    frameRunner_(frameInterval_);
  } else {
    engine_->frame(frameInterval_);
  }
  // Latches the engine's request in the flag runScript tests before reading each line.
  if (engine_->quitRequested()) quit_ = true;
}

Console::Outcome Console::evaluate(const Tokens& expression) {
  if (expression.empty()) throw ConsoleError("expected what to check: " + usage());
  auto it = expectations_.find(expression[0]);
  if (it == expectations_.end()) throw ConsoleError("unknown expectation \"" + expression[0] + "\"");
  // The kind itself is not counted: three tokens need an arity of 2. A handler can therefore index
  // its arguments up to its arity without checking.
  if (static_cast<int>(expression.size()) - 1 != it->second.arity)
    throw ConsoleError("expected: expect " + it->second.usage);
  return it->second.run(*this, Tokens(expression.begin() + 1, expression.end()));
}

int Console::expectationArity(std::string_view kind) const {
  auto it = expectations_.find(kind);
  return it == expectations_.end() ? -1 : it->second.arity;
}

void Console::record(bool ok, std::string_view what, std::string_view actual) {
  if (ok) {
    ++passed_;
    *out_ << "ok   line " << line_ << ": " << what << '\n';
  } else {
    ++failed_;
    *out_ << "FAIL line " << line_ << ": " << what << " (found " << actual << ")\n";
  }
}

void Console::registerDispatchVerbs() {
  // A failed check is counted, not thrown, so the script goes on; an unknown kind or wrong
  // argument count throws out of evaluate before anything is recorded.
  addVerb("expect", "expect KIND ...", [](Console& c, const Tokens& args) {
    const Outcome outcome = c.evaluate(args);
    c.record(outcome.ok, "expect " + join(args), outcome.actual);
  });
  addVerb("print", "print WHAT", [](Console& c, const Tokens& args) {
    if (args.empty()) throw ConsoleError("expected: print WHAT");
    auto it = c.printers_.find(args[0]);
    if (it == c.printers_.end()) {
      std::string known;
      for (const auto& [name, entry] : c.printers_) known += " " + name;
      throw ConsoleError("cannot print \"" + args[0] + "\"; known:" + known);
    }
    it->second.run(c, Tokens(args.begin() + 1, args.end()));
  });
  addVerb("help", "help", [](Console& c, const Tokens&) { c.out() << c.usage(); });
}

std::string Console::usage() const {
  std::string text = "verbs:\n";
  for (const auto& [name, entry] : verbs_) text += "  " + entry.usage + "\n";
  text += "expectations:\n";
  for (const auto& [name, entry] : expectations_) text += "  expect " + entry.usage + "\n";
  text += "printers:\n";
  for (const auto& [name, entry] : printers_) text += "  print " + entry.usage + "\n";
  return text;
}

void Console::execute(std::string_view line) {
  const Tokens tokens = tokenize(line);
  if (tokens.empty()) return;
  auto it = verbs_.find(tokens[0]);
  if (it == verbs_.end()) throw ConsoleError("unknown verb \"" + tokens[0] + "\" (try help)");
  // runScript catches ConsoleError alone, so the errors handlers raise for bad arguments are
  // converted here to be reported with their line number.
  try {
    it->second.run(*this, Tokens(tokens.begin() + 1, tokens.end()));
  } catch (const CallError& e) {
    throw ConsoleError(e.what());
  } catch (const std::regex_error& e) {
    throw ConsoleError(std::string("bad regular expression: ") + e.what());
  }
}

int Console::runScript(std::istream& in, std::string_view sourceName) {
  std::string text;
  bool malformed = false;
  // The engine's count keeps running; subtracting this value charges the script with just the
  // errors raised during it.
  const int errorsBefore = engine_->componentErrors();
  scriptName_ = std::string(sourceName);
  // Line numbers restart for each script, but passed_ and failed_ carry over from earlier runs on
  // the same console.
  line_ = 0;
  while (!quit_ && std::getline(in, text)) {
    ++line_;
    try {
      execute(text);
    } catch (const ConsoleError& e) {
      *out_ << sourceName << ":" << line_ << ": error: " << e.what() << '\n';
      malformed = true;
      break;
    }
  }
  const int componentErrors = engine_->componentErrors() - errorsBefore;
  if (componentErrors > 0) {
    *out_ << componentErrors << " component error(s) in the log\n";
    // With 3 passes, no failed checks and 1 component error, the script prints 3 passed, 1 failed
    // and returns 1.
    failed_ += componentErrors;
  }
  *out_ << passed_ << " passed, " << failed_ << " failed\n";
  if (malformed) return 2;
  return failed_ > 0 ? 1 : 0;
}

}  // namespace rb
