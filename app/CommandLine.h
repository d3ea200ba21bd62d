#pragma once
// The command line of the ridgeball binary.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rb {

struct CommandLine {
  bool headless = false;
  bool help = false;
  bool version = false;
  bool quiet = false;
  bool freshDataDir = false;  // a new empty data folder, removed at exit (tests)
  std::optional<std::string> script;
  std::optional<std::string> dataDir;
  std::optional<std::string> dataRoot;  // the game's own data, instead of the installed copy
  std::optional<std::string> scene;
  std::optional<std::string> benchmark;  // the scene --benchmark measures
  std::optional<double> seconds;
  double frameInterval = 1.0 / 60.0;
  std::vector<std::string> extra;  // options later parts of the game read (--autoplay, --lang, ...)

  bool has(const std::string& flag) const;
  std::optional<std::string> value(const std::string& option) const;
};

// One option as --help and the manual page show it.
struct OptionDoc {
  std::string_view name;      // "--scene"
  std::string_view argument;  // "NAME"; empty for a flag
  std::string_view text;      // what it does, unwrapped
};

// Every option, in the order --help lists them; the parser accepts exactly these (and -h).
std::span<const OptionDoc> commandLineOptions();
// The store subcommand's usage line and what it is for.
std::string_view commandLineStoreUsage();
std::string_view commandLineStoreSummary();

// Throws std::invalid_argument with a message for the player on a bad option.
CommandLine parseCommandLine(const std::vector<std::string>& args);
std::string commandLineHelp();

// "ridgeball [--data-dir DIR] store ARGS": the store tool's arguments, the data folder passed on
// in front of them; nullopt when the command line is not a store run.
std::optional<std::vector<std::string>> storeToolArguments(const std::vector<std::string>& args);

}  // namespace rb
