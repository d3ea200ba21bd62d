#pragma once
// The game's log: recent lines are kept (scripts expect on them) and every line is echoed to
// the sinks. A long-running game keeps at most the last kKeptLines (to twice that between
// trims), each cut at kKeptLineLength, so memory does not grow with the session.
// One Log is owned by the Engine; platform pieces receive it by reference.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rb {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;
  static constexpr std::size_t kKeptLines = 20'000;
  static constexpr std::size_t kKeptLineLength = 4'096;

  void info(std::string_view line) { write(LogLevel::Info, line); }
  void warning(std::string_view line) { write(LogLevel::Warning, line); }
  void error(std::string_view line) { write(LogLevel::Error, line); }
  void write(LogLevel level, std::string_view line);

  void addSink(Sink sink) { sinks_.push_back(std::move(sink)); }
  // A sink that prints to stderr with a level prefix; quiet suppresses Info lines.
  void echoToStderr(bool quiet);

  const std::vector<std::string>& lines() const { return lines_; }
  // Whether any kept line matches the regular expression (ECMAScript); throws std::regex_error.
  bool anyMatches(std::string_view regex) const;

 private:
  std::vector<std::string> lines_;
  std::vector<Sink> sinks_;
};

}  // namespace rb
