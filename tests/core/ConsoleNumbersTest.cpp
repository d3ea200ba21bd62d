// Script numbers and patterns: every number is finite and within its verb's range, and every
// regular expression is small enough for the matcher, or the line is a console error that
// says what was expected. Nothing a script says can overflow, hang or crash the game.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/console/Console.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/verbs/RuntimeVerbs.h"

namespace rb {
namespace {

struct ScriptedGame {
  Engine engine;
  std::ostringstream out;
  Console console{engine, out};
  ScriptedGame() {
    registerRuntimeVerbs(console);
    engine.registerScene("empty", [](Scene&) {});
    engine.loadScene("empty");
  }
};

TEST(ConsoleNumbers, BadNumbersAndPatternsAreConsoleErrors) {
  struct Case {
    std::string line;
    const char* says;
  };
  const Case cases[] = {
      {"timescale nan", "expected a time scale (a number from 0 to 100), got \"nan\""},
      {"timescale inf", "got \"inf\""},
      {"timescale 1e300", "got \"1e300\""},
      {"timescale -1", "got \"-1\""},
      {"frames 1e12", "expected a frame count (a number from 0 to 1e+07), got \"1e12\""},
      {"frames inf", "got \"inf\""},
      {"frames 2.5", "a frame count as a whole number"},
      {"wait nan", "expected a wait in seconds (a number from 0 to 86400), got \"nan\""},
      {"wait inf", "got \"inf\""},
      {"wait 1e300", "got \"1e300\""},
      {"wait-real -inf", "got \"-inf\""},
      {"wait-until timescale == 1 inf", "expected a time-out in seconds"},
      {"wait 5x", "got \"5x\""},
      {"expect log ~ a{99999999999999999999}", "a repeat count above 1000"},
      {"expect log ~ a{2,1001}", "a repeat count above 1000"},
      {"expect log ~ \"S+++++++++++++++*++++++++++++++++++d]+ batches\"", "bad regular expression"},
      {"expect log ~ " + std::string(100'000, '(') + std::string(100'000, ')'), "longer than 512 characters"},
      {"expect log ~ " + std::string(17, '(') + "a" + std::string(17, ')'), "groups nest deeper than 16"},
      {"expect timescale ~ " + std::string(17, '(') + "1" + std::string(17, ')'), "groups nest deeper than 16"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line.substr(0, 60));
    ScriptedGame game;
    try {
      game.console.execute(c.line);
      ADD_FAILURE() << "accepted";
    } catch (const ConsoleError& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
    EXPECT_EQ(game.engine.time().timeScale(), 1.0);
    EXPECT_EQ(game.engine.time().frameCount(), 0);
  }
}

TEST(ConsoleNumbers, PatternsThatWouldBacktrackForeverMatchAtOnce) {
  // Nested repeats against a long run of near-matches: a backtracking matcher takes forever
  // (found by the console fuzz target); this one answers in one pass.
  ScriptedGame game;
  game.engine.log().info(std::string(4000, 'S') + " batches");
  game.engine.log().info(std::string(30, 'a'));
  for (const char* line : {"expect log ~ ^(a|a)*b$", "expect log ~ ^(a+)+b$", "expect log ~ \"^(S+)+x batches$\"",
                           "expect log ~ \"Statid\\\\55555555555555555555555555+ batches\"", "expect log ~ \"^S+ batches$\""})
    EXPECT_NO_THROW(game.console.execute(line)) << line;
}

TEST(ConsoleNumbers, NumbersWithinTheirRangesStillWork) {
  ScriptedGame game;
  game.console.execute("timescale 2.5");
  EXPECT_EQ(game.engine.time().timeScale(), 2.5);
  game.console.execute("frames 3");
  EXPECT_EQ(game.engine.time().frameCount(), 3);
  game.console.execute("timescale 100");
  EXPECT_EQ(game.engine.time().timeScale(), 100.0);
  EXPECT_NO_THROW(game.console.execute("expect log ~ ^(a|b){0,3}$|" + std::string(16, '(') + "x" + std::string(16, ')')));
}

TEST(ConsoleNumbers, TheTimeScaleIsHeldWithinItsBoundsWhoeverSetsIt) {
  Time time;
  const std::pair<double, double> cases[] = {
      {std::numeric_limits<double>::quiet_NaN(), 0}, {std::numeric_limits<double>::infinity(), Time::kMaxTimeScale},
      {1e300, Time::kMaxTimeScale}, {-5, 0}, {0.5, 0.5}};
  for (const auto& [set, held] : cases) {
    time.setTimeScale(set);
    EXPECT_EQ(time.timeScale(), held) << set;
  }
}

}  // namespace
}  // namespace rb
