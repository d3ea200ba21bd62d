// Console lines as a script gives them: the tokenizer, and the verbs that read numbers and
// patterns (timescale, expect ... OP X, expect log ~ REGEX). Any line runs or is a console
// error; the time scale stays within its bounds. Verbs that advance time are left out: their
// numbers are bounded, but a day of frames is a slow input, not a fault.
#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/console/Console.h"
#include "platform/verbs/RuntimeVerbs.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::set<std::string, std::less<>> kRun = {"timescale", "expect", "echo", "print", "scene"};
  rb::Engine engine;
  std::ostringstream out;
  rb::Console console(engine, out);
  rb::registerRuntimeVerbs(console);
  engine.registerScene("empty", [](rb::Scene&) {});
  engine.loadScene("empty");
  std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
  for (std::string line; std::getline(lines, line);) {
    try {
      const rb::Console::Tokens tokens = rb::Console::tokenize(line);
      if (tokens.empty() || !kRun.contains(tokens[0])) continue;
      console.execute(line);
    } catch (const rb::ConsoleError&) {
    }
    const double scale = engine.time().timeScale();
    if (!(scale >= 0 && scale <= rb::Time::kMaxTimeScale)) __builtin_trap();
  }
  return 0;
}
