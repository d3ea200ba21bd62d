/*
 * Turns the program's arguments into a CommandLine, or throws std::invalid_argument with a message
 * for the player. Options with a field of their own are stored there; the others in kOptions go as
 * plain words into `extra`, where has() and value() find them again. Their values are checked
 * before parseCommandLine returns, so a bad one stops the run early. The help text is built from
 * the same table. A store run has its own grammar: parseCommandLine rejects the word "store", so
 * storeToolArguments has to be asked first.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

#include "localization/Language.h"
#include "platform/window/WindowSize.h"
#include "race/ball/AutopilotSkill.h"

namespace rb {

namespace {

// The one table of options: the parser accepts these and no others, and --help and the manual
// page (tools/manpage) print them, so the three never disagree.
constexpr OptionDoc kOptions[] = {
    {"--headless", "", "no window: null renderer, scripted input, fixed frame interval"},
    {"--script", "FILE", "run a console script, print \"N passed, N failed\", exit 0/1/2"},
    {"--scene", "NAME", "start in this scene (default: the menu)"},
    {"--seconds", "S", "run S seconds of real time, then quit"},
    {"--data-dir", "DIR",
     "keep progress in DIR (default $XDG_DATA_HOME/ridgeball; a run without a display plays its demo in a "
     "temporary folder instead)"},
    {"--fresh-data-dir", "", "use a new empty data folder, removed at exit (tests)"},
    {"--cloud-dir", "DIR",
     "keep the local games service's database (leaderboards, achievements, cloud copy) in DIR instead of the "
     "data folder; data folders that share DIR act as devices of one player"},
    {"--data-root", "DIR",
     "read the game's own data (courses, strings, configuration, sounds) from DIR instead of the installed "
     "copy"},
    {"--frame-interval", "S", "headless frame interval in seconds (default 1/60)"},
    {"--autoplay", "", "the steering bot plays the race"},
    {"--skill", "S", "the steering bot's skill, 0 to 1 (default 1)"},
    {"--lang", "English|Russian", "the language for this run"},
    {"--size", "WxH", "window size (default 1280x720)"},
    {"--fullscreen", "", "start in fullscreen"},
    {"--audio", "null|openal", "sound back end (default: openal in a window, null headless)"},
    {"--screenshot", "FILE", "write a PNG of the last frame at exit"},
    {"--benchmark", "[SCENE]",
     "run SCENE (default level_01; a race is autopiloted) in a window at each graphics quality without frame "
     "pacing, print the frames, median, p99 and worst frame time of each, write a histogram of them to the "
     "data folder; --seconds sets the game time measured (default 20)"},
    {"--quiet", "", "log warnings and errors only"},
    {"--version", "", "print the version and the data folder in use"},
    {"--help", "", "this text"},
};

// Taken when --benchmark is the last word or the next one starts with "-": "--benchmark --seconds
// 5" measures this scene. The help text above names it too, so change both together.
constexpr const char* kBenchmarkScene = "level_01";

// "store" is a leading word and not an option, so it stays out of kOptions and commandLineHelp
// adds these two lines itself.
constexpr std::string_view kStoreUsage = "ridgeball [--data-dir DIR] store [--data-dir DIR] dump|get|set|export|import|restore ...";
constexpr std::string_view kStoreSummary = "read or change the stored progress (ridgeball store help)";

// Exact match only; null for an unknown name. The pointer leads into the static table, so it stays
// valid for the whole run.
const OptionDoc* findOption(std::string_view name) {
  for (const OptionDoc& option : kOptions)
    if (option.name == name) return &option;
  return nullptr;
}

// Words of `text` wrapped to lines of at most `width` characters, each starting at `indent`
// (the first line continues wherever the caller left off).
std::string wrapped(std::string_view text, std::size_t firstColumn, std::size_t indent, std::size_t width) {
  // Worked example: "aa bb cc" with firstColumn 0, indent 2 and width 5. "aa" ends at column 2,
  // "bb" just fits (2 + 1 + 2 = 5), "cc" would need 8, so the result is "aa bb", a line break, two
  // spaces and "cc".
  std::string out;
  std::size_t column = firstColumn;
  bool lineStart = true;
  while (!text.empty()) {
    const std::size_t space = text.find(' ');
    const std::string_view word = text.substr(0, space);
    text = space == std::string_view::npos ? std::string_view{} : text.substr(space + 1);
    // At a line start no break is made, so a word wider than the line is set whole and runs over
    // instead of leaving an empty line before it.
    if (!lineStart && column + 1 + word.size() > width) {
      out += '\n' + std::string(indent, ' ');
      column = indent;
      lineStart = true;
    }
    if (!lineStart) {
      out += ' ';
      ++column;
    }
    out += word;
    column += word.size();
    lineStart = false;
  }
  return out;
}

// A run of more than a day, or frames shorter than a tenth of a millisecond or longer than a
// second, is a mistake: a frame of 1e-9 s would advance no clock at all.
constexpr double kShortestRun = 1e-3;
constexpr double kLongestRun = 86'400;
constexpr double kShortestFrame = 1e-4;
constexpr double kLongestFrame = 1;

// A finite number from `least` to `most`, or a usage error saying what was expected.
double parseSeconds(const std::string& option, const std::string& text, double least, double most) {
  try {
    std::size_t used = 0;
    // stod stops at the first character it can't use, so `used` exposes a tail as in "5s". It
    // throws on an empty text or an overflow such as 1e999, and accepts "nan" and "inf", which
    // isfinite turns away. Every refusal ends in the one message below.
    const double v = std::stod(text, &used);
    if (used == text.size() && std::isfinite(v) && v >= least && v <= most) return v;
  } catch (const std::exception&) {
  }
  // A stream prints the limits briefly, 0.0001 and 86400; std::to_string would give six decimals.
  std::ostringstream expected;
  expected << option << " needs a number of seconds from " << least << " to " << most << ", got \"" << text << "\"";
  throw std::invalid_argument(expected.str());
}

// Values read later by other parts of the game, checked now so a bad one is a usage error and
// a run that could not write its screenshot fails before it plays, not after.
void checkExtraValues(const CommandLine& cl) {
  // An option that wasn't given has no value and passes.
  if (auto audio = cl.value("--audio"); audio && *audio != "null" && *audio != "openal")
    throw std::invalid_argument("--audio takes null or openal, not \"" + *audio + "\"");
  if (auto size = cl.value("--size"); size && !parseWindowSize(*size))
    throw std::invalid_argument("--size needs WxH from 64 to 16384 (for example 1280x720), got \"" + *size + "\"");
  if (auto lang = cl.value("--lang"); lang && !StringToLanguage(*lang))
    throw std::invalid_argument("--lang expects English or Russian, not \"" + *lang + "\"");
  // Called for its check alone: the skill is dropped here and GameApp's constructor parses it
  // again.
  parseAutopilotSkill(cl.value("--skill"));  // throws std::invalid_argument with the reason
  if (auto shot = cl.value("--screenshot")) {
    // Made absolute first because a bare "shot.png" has an empty parent path; this way it becomes
    // the current folder.
    const std::filesystem::path folder = std::filesystem::absolute(*shot).parent_path();
    if (!std::filesystem::is_directory(folder) || ::access(folder.c_str(), W_OK) != 0)
      throw std::invalid_argument("--screenshot cannot write into " + folder.string() +
                                  " (the folder is missing or not writable)");
  }
}

}  // namespace

// Looks in `extra` alone, so an option with its own field, such as --headless, is not found here.
bool CommandLine::has(const std::string& flag) const { return std::find(extra.begin(), extra.end(), flag) != extra.end(); }

// For options that take an argument: the parser puts the value right behind the name. With
// {"--autoplay", "--skill", "0.5"}, value("--skill") gives "0.5". When an option is repeated the
// first one wins here, while an option with its own field keeps the last.
std::optional<std::string> CommandLine::value(const std::string& option) const {
  // Written as i + 1 < size() because size() - 1 would wrap around on an empty list.
  for (std::size_t i = 0; i + 1 < extra.size(); ++i)
    if (extra[i] == option) return extra[i + 1];
  return std::nullopt;
}

// `args` must not hold the program's name: the word at index 0 is already read as an option.
CommandLine parseCommandLine(const std::vector<std::string>& args) {
  CommandLine cl;
  std::size_t i = 0;
  // Moves the loop's own index onto the value, so the loop's ++i then steps past it. The next word
  // is taken whatever it looks like, even when it starts with "-".
  auto next = [&](const std::string& option) -> std::string {
    if (i + 1 >= args.size()) throw std::invalid_argument(option + " needs a value");
    return args[++i];
  };
  for (; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Options with a field come first; a name that is only in kOptions falls through to findOption
    // and lands in `extra`. A new field therefore needs a branch here as well as its table row.
    if (a == "--headless") cl.headless = true;
    else if (a == "--help" || a == "-h") cl.help = true;
    else if (a == "--version") cl.version = true;
    else if (a == "--quiet") cl.quiet = true;
    else if (a == "--fresh-data-dir") cl.freshDataDir = true;
    else if (a == "--script") cl.script = next(a);
    else if (a == "--data-dir") cl.dataDir = next(a);
    else if (a == "--data-root") cl.dataRoot = next(a);
    else if (a == "--scene") cl.scene = next(a);
    else if (a == "--seconds") cl.seconds = parseSeconds(a, next(a), kShortestRun, kLongestRun);
    else if (a == "--frame-interval") cl.frameInterval = parseSeconds(a, next(a), kShortestFrame, kLongestFrame);
    else if (a == "--benchmark") cl.benchmark = i + 1 < args.size() && !args[i + 1].starts_with("-") ? args[++i] : kBenchmarkScene;
    else if (const OptionDoc* option = findOption(a)) {
      // Served by other parts of the game; parsed here so a typo is caught.
      cl.extra.push_back(a);
      // A flag adds one word and an option with an argument adds two, side by side; value() relies
      // on that.
      if (!option->argument.empty()) cl.extra.push_back(next(a));
    } else {
      throw std::invalid_argument("unknown option \"" + a + "\" (see --help)");
    }
  }
  // Conflicts are checked after the loop, so the order of the options makes no difference.
  if (cl.benchmark && (cl.headless || cl.script))
    throw std::invalid_argument("--benchmark measures a window: it runs without --headless and --script");
  if (cl.dataDir && cl.freshDataDir) throw std::invalid_argument("--data-dir and --fresh-data-dir exclude each other");
  // Runs for --help and --version too, so a bad --size beside them is still an error.
  checkExtraValues(cl);
  return cl;
}

// `command` is the index where "store" must stand: 0, or 2 behind a leading --data-dir DIR.
// {"--data-dir", "d", "store", "dump"} becomes {"--data-dir", "d", "dump"}; {"--quiet", "store"}
// is no store run.
std::optional<std::vector<std::string>> storeToolArguments(const std::vector<std::string>& args) {
  std::size_t command = 0;
  if (args.size() >= 2 && args[0] == "--data-dir") command = 2;
  // The size test comes first: it catches an empty command line, and "--data-dir d" with nothing
  // behind it, where index 2 is past the end.
  if (command >= args.size() || args[command] != "store") return std::nullopt;
  std::vector<std::string> tool;
  if (command == 2) tool = {"--data-dir", args[1]};
  // The + 1 leaves out "store" itself. A bare "store" gives an empty list, which is still a store
  // run, unlike nullopt.
  tool.insert(tool.end(), args.begin() + static_cast<std::ptrdiff_t>(command) + 1, args.end());
  return tool;
}

std::span<const OptionDoc> commandLineOptions() { return kOptions; }

std::string_view commandLineStoreUsage() { return kStoreUsage; }
std::string_view commandLineStoreSummary() { return kStoreSummary; }

std::string commandLineHelp() {
  constexpr std::size_t kTextColumn = 24;
  constexpr std::size_t kWidth = 96;
  std::string out = "usage: ridgeball [options]\n\n";
  for (const OptionDoc& option : kOptions) {
    std::string line = "  " + std::string(option.name);
    if (!option.argument.empty()) line += " " + std::string(option.argument);
    // "  --script FILE" is 15 characters and gets 9 spaces, up to column 24. "  --lang
    // English|Russian" already fills 24, so it gets two spaces and its text starts at column 26;
    // wrapped lines still start at 24.
    line += line.size() + 2 <= kTextColumn ? std::string(kTextColumn - line.size(), ' ') : std::string(2, ' ');
    out += line + wrapped(option.text, line.size(), kTextColumn, kWidth) + '\n';
  }
  // Seven spaces put the store usage under the text that follows "usage: ".
  out += "\n       " + std::string(kStoreUsage) + "\n" + std::string(kTextColumn, ' ') +
         std::string(kStoreSummary) + "\n";
  return out;
}

}  // namespace rb
