/*
 * Registers the console commands that test and print the analytics file and run one time query.
 * The three analytics commands share analyticsLines(), which finds the service, flushes it and
 * reads the whole file afresh, so each sees the events logged before it.
 */
#include "services/ServicesConsole.h"

#include <fstream>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "platform/console/Console.h"
#include "platform/console/ScriptPattern.h"
#include "platform/core/Engine.h"
#include "services/FileAnalytics.h"
#include "services/GameTime.h"

namespace rb {

namespace {

std::vector<std::string> analyticsLines(Console& c) {
  // Another Analytics implementation, or none, leaves this null: only the file-backed one has
  // lines to read.
  auto* analytics = dynamic_cast<FileAnalytics*>(c.engine().services().find<Analytics>());
  if (analytics == nullptr) throw ConsoleError("no analytics file in this run");
  // Must come before the file is opened, or events still buffered would be missing from the lines.
  analytics->flush();
  std::vector<std::string> lines;
  std::ifstream in(analytics->file());
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace

void registerServiceVerbs(Console& console) {
  console.addExpectation("analytics", 2, "analytics ~ REGEX", [](Console& c, const Console::Tokens& a) {
    if (a[0] != "~") throw ConsoleError("expected: expect analytics ~ REGEX");
    // The first matching line is returned as the outcome's text; on failure the text gives the
    // number of lines searched.
    const ScriptPattern pattern(a[1]);
    const auto lines = analyticsLines(c);
    for (const auto& line : lines)
      if (pattern.foundIn(line)) return Console::Outcome{true, line};
    return Console::Outcome{false, std::to_string(lines.size()) + " event lines, none matching"};
  });
  console.addExpectation("analytics-count", 2, "analytics-count OP N", [](Console& c, const Console::Tokens& a) {
    // The count is passed as text because Console::compare takes both sides and the operator as
    // the script's words.
    const std::string count = std::to_string(analyticsLines(c).size());
    return Console::Outcome{Console::compare(count, a[0], a[1]), count + " event lines"};
  });
  console.addPrinter("analytics", "analytics", [](Console& c, const Console::Tokens&) {
    for (const auto& line : analyticsLines(c)) c.out() << line << '\n';
  });
  console.addVerb("ntp-time", "ntp-time", [](Console& c, const Console::Tokens&) {
    // std::fixed keeps a floating-point result out of exponent form.
    c.out() << "ntp-time " << std::fixed << GameTime::NtpTime(&c.engine().log()) << '\n';
  });
}

}  // namespace rb
