// The local analytics back end: one JSON object a line, appended, written out on flush.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "services/FileAnalytics.h"

namespace rb::test {
namespace {

std::vector<std::string> readLines(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(AnalyticsFileTest, EventsAreAppendedAsJsonLinesWhenFlushed) {
  const auto folder = std::filesystem::temp_directory_path() / ("rb_analytics_" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const auto file = folder / "analytics.jsonl";
  {
    FileAnalytics analytics(file);
    analytics.customEvent("LEVEL_COMPLETED: ", {{"level", "level_01"}, {"type", "GENERIC"}, {"result", "GOLD"}});
    analytics.customEvent("GAME_OVER");
    analytics.flush();
    const auto lines = readLines(file);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0],
              R"({"event":"LEVEL_COMPLETED: ","params":{"level":"level_01","type":"GENERIC","result":"GOLD"}})");
    EXPECT_EQ(nlohmann::json::parse(lines[1]), nlohmann::json::parse(R"({"event":"GAME_OVER","params":{}})"));
    // Text that would break the line or the object stays inside its string.
    analytics.customEvent("quote\"and\nnewline", {{"k", "v\\"}});
  }
  // A later run appends to the same file; the last run's events were written when it ended.
  FileAnalytics later(file);
  later.customEvent("MENU_OPEN");
  later.flush();
  const auto lines = readLines(file);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(nlohmann::json::parse(lines[2])["event"], "quote\"and\nnewline");
  EXPECT_EQ(nlohmann::json::parse(lines[2])["params"]["k"], "v\\");
  EXPECT_EQ(nlohmann::json::parse(lines[3])["event"], "MENU_OPEN");
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace rb::test
