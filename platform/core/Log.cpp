/*
 * Stores each line cut to a maximum length and passes it uncut to the sinks, in the order they
 * were added. anyMatches sees only what is stored, not trimmed lines or text past the cut.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <regex>

namespace rb {

void Log::write(LogLevel level, std::string_view line) {
  // At 40,000 lines the oldest 20,000 go in one erase, rather than shifting the vector on each
  // write.
  if (lines_.size() >= 2 * kKeptLines)
    lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(lines_.size() - kKeptLines));
  lines_.emplace_back(line.substr(0, kKeptLineLength));
  for (const auto& sink : sinks_) sink(level, line);
}

void Log::echoToStderr(bool quiet) {
  addSink([quiet](LogLevel level, std::string_view line) {
    if (quiet && level == LogLevel::Info) return;
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
  });
}

bool Log::anyMatches(std::string_view regex) const {
  const std::regex pattern{std::string(regex)};
  for (const auto& line : lines_)
    if (std::regex_search(line, pattern)) return true;
  return false;
}

}  // namespace rb
