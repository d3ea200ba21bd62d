/*
 * Runs one store command on a data folder and returns 0 on success, 1 on failure and 2 when no
 * command was given. Tool first opens the configuration, the preferences and the device, in that
 * order. Commands then work on a StateParts deciphered from "gameData", and those that change it
 * write it back through commit. Failures travel as exceptions to the end of runStoreTool, where
 * they are printed to err.
 */
#include "store/StoreTool.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "platform/core/DataNames.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "store/RecordStoreServices.h"
#include "platform/prefs/FileOps.h"
#include "platform/prefs/PrefsStore.h"
#include "store/D64X.h"
#include "store/RecordText.h"
#include "store/StoreConfig.h"
#include "store/StoredState.h"

namespace rb {

namespace {

namespace fs = std::filesystem;

class ToolError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// prefs and device are optional because they can be built only in open(), once the folder is known
// to exist. The device's callback uses prefs and config, so device is declared last and destroyed
// first.
struct Tool {
  fs::path dataDir;
  std::ostream& out;
  Log log;
  StoreConfig config;
  std::optional<PrefsStore> prefs;
  std::optional<Device> device;

  void open() {
    // Tested before the preferences are opened, so a mistyped path ends here.
    if (!fs::is_directory(dataDir)) throw ToolError("no data folder " + dataDir.string());
    config = loadStoreConfig(defaultGameConfigPath());
    prefs.emplace(dataDir, log);
    // The callback holds this and dereferences prefs, so prefs must be filled before it and the
    // Tool must not be moved or copied once opened.
    device.emplace(dataDir, log, [] {}, [this] { return RecordStoreServices::boundDeviceIdentifier(*prefs, config); });
  }

  // check either throws or returns a filled optional, which is why the result is dereferenced
  // without a test.
  StateParts current() {
    if (!prefs->hasKey("gameData")) throw ToolError("there is no stored progress in " + dataDir.string());
    auto parts = check(prefs->getString("gameData"), "the stored progress");
    return *parts;
  }

  // Tells two failures apart: text that cannot be decoded at all, and text that decodes but does
  // not split into records, as with another key. what names the source in the message.
  std::optional<StateParts> check(const std::string& value, const std::string& what) {
    const auto plain = D64X::TryDecrypt(value, config.cipherKey);
    if (!plain) throw ToolError(what + " is not an enciphered state (not Base64)");
    auto parts = splitState(*plain);
    if (!parts) throw ToolError(what + " does not decipher into a state (wrong key, or damaged)");
    return parts;
  }

  void commit(const StateParts& parts) {
    prefs->setString("gameData", D64X::Encrypt(joinState(parts), config.cipherKey));
    // An existing count is left as it is; the entry is only created when absent.
    if (!prefs->hasKey("updateCount")) prefs->setInt("updateCount", 2);
    if (!prefs->flush()) throw ToolError("could not write the stored progress (the last good one was kept)");
  }

  // Keeps the state about to be replaced, exactly as stored.
  void keepCurrent() {
    // With nothing stored there is nothing to lose, so an import into a fresh folder goes straight
    // on.
    if (!prefs->hasKey("gameData")) return;
    const fs::path folder = dataDir / std::string(PrefsStore::kSetAsideFolder);
    if (!makePrivateFolder(folder)) throw ToolError("cannot create " + folder.string());
    std::string stamp = Device::localDateTimeText();
    // Makes the stamp fit for a file name, since Windows allows no colon there: a time such as
    // "12:30:05" becomes "123005".
    std::replace(stamp.begin(), stamp.end(), ' ', '-');
    std::erase(stamp, ':');
    fs::path file = folder / ("gameData-" + stamp + "-replaced.txt");
    // A name already taken is never overwritten: the next tries end in "-replaced-2",
    // "-replaced-3" and so on.
    for (int n = 2; fs::exists(file); ++n) file = folder / ("gameData-" + stamp + "-replaced-" + std::to_string(n) + ".txt");
    const std::string failure = writeFileDurably(file.string(), prefs->getString("gameData"), FileOps::system());
    if (!failure.empty()) throw ToolError("could not keep the current progress: " + failure);
    out << "the previous progress was kept as " << file.string() << '\n';
  }

  void install(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ToolError("cannot read " + file.string());
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::string value = bytes.str();
    // Lets in a text that was wrapped over several lines, and drops the newline that export adds
    // at the end.
    std::erase_if(value, [](char c) { return c == '\n' || c == '\r' || c == ' ' || c == '\t'; });
    // The order matters: check throws before anything is touched, and keepCurrent throws when the
    // copy cannot be written, so commit replaces the old state only after it was kept.
    auto parts = check(value, file.string());
    parts->binding = bindingEntry(device->identifier());
    keepCurrent();
    commit(*parts);
    out << "installed " << file.string() << " (" << parts->game.size() << " game records, " << parts->plain.size()
        << " plain records)\n";
  }
};

// A text that stoi refuses leaves n at -1, and "3x" leaves used at 1 against a size of 2; both end
// in the same message. count must not be 0, or the range in that message would wrap around;
// splitState ensures this by its minimum record counts.
int recordNumber(const std::string& text, std::size_t count, const std::string& kind) {
  std::size_t used = 0;
  int n = -1;
  try {
    n = std::stoi(text, &used);
  } catch (const std::exception&) {
  }
  if (n < 0 || used != text.size() || static_cast<std::size_t>(n) >= count)
    throw ToolError("no " + kind + " record \"" + text + "\" (0 to " + std::to_string(count - 1) + ")");
  return n;
}

// Returns a reference into parts, so replacing a value through it changes the very state that
// "set" then commits. It is valid only as long as parts lives.
std::string& recordOf(StateParts& parts, const std::string& kind, const std::string& number) {
  if (kind == "game") return parts.game[static_cast<std::size_t>(recordNumber(number, parts.game.size(), kind))];
  if (kind == "plain") return parts.plain[static_cast<std::size_t>(recordNumber(number, parts.plain.size(), kind))];
  throw ToolError("expected game or plain, got \"" + kind + "\"");
}

constexpr const char* kUsage =
    "usage: ridgeball store [--data-dir DIR] COMMAND\n"
    "  dump                          print every record in plain text\n"
    "  get game|plain N KEY          print one value\n"
    "  set game|plain N KEY VALUE    change one value and save\n"
    "  export FILE                   write the enciphered progress to FILE (- for stdout)\n"
    "  import FILE                   install an enciphered progress (checked first)\n"
    "  restore [NAME]                list the set-aside progress files, or install one\n";

}  // namespace

int runStoreTool(const std::vector<std::string>& argsIn, const fs::path& defaultDataDir, std::ostream& out,
                 std::ostream& err) {
  std::vector<std::string> args = argsIn;
  fs::path dataDir = defaultDataDir;
  // The data folder may come before or after the command.
  for (auto it = args.begin(); it != args.end() && it + 1 != args.end(); ++it) {
    // The loop stops before the last argument, so the folder name after the option exists. A
    // trailing "--data-dir" without a name stays in args and is then treated like any other
    // argument.
    if (*it != "--data-dir") continue;
    dataDir = *(it + 1);
    args.erase(it, it + 2);
    // erase invalidates the iterator, so the loop has to end here; only the first pair is taken.
    break;
  }
  // Usage that was asked for goes to out with code 0; a missing command is an error and goes to
  // err with code 2.
  if (args.empty() || args[0] == "--help" || args[0] == "help") {
    (args.empty() ? err : out) << kUsage;
    return args.empty() ? 2 : 0;
  }
  Tool tool{dataDir, out, {}, {}, {}, {}};
  // Log lines go to err, so that out carries only the command's own output, as "export -" needs
  // when it is piped.
  tool.log.addSink([&err](LogLevel level, std::string_view line) {
    if (level != LogLevel::Info) err << "ridgeball store: " << line << '\n';
  });
  const std::string& command = args[0];
  // args still holds the command itself, hence n + 1.
  auto expect = [&](std::size_t n) {
    if (args.size() != n + 1) throw ToolError(std::string("wrong arguments for ") + command + "\n" + kUsage);
  };
  try {
    tool.open();
    if (command == "dump") {
      expect(0);
      const StateParts parts = tool.current();
      out << "binding " << parts.binding << '\n';
      out << "updateCount " << (tool.prefs->hasKey("updateCount") ? tool.prefs->getString("updateCount") : "(none)") << '\n';
      for (std::size_t i = 0; i < parts.game.size(); ++i) out << "game " << i << ' ' << parts.game[i] << '\n';
      for (std::size_t i = 0; i < parts.plain.size(); ++i) out << "plain " << i << ' ' << parts.plain[i] << '\n';
    } else if (command == "get") {
      expect(3);
      StateParts parts = tool.current();
      const auto value = record::lookup(recordOf(parts, args[1], args[2]), args[3]);
      if (!value) throw ToolError(args[1] + " record " + args[2] + " has no \"" + args[3] + "\"");
      out << *value << '\n';
    } else if (command == "set") {
      expect(4);
      // "|" and "$" divide the joined layout: a value holding "|" would add a record and shift
      // those after it, and a second "$" would make the whole state unreadable.
      if (args[4].find_first_of("=;|$") != std::string::npos) throw ToolError("a value cannot hold = ; | or $");
      StateParts parts = tool.current();
      if (!record::replace(recordOf(parts, args[1], args[2]), args[3], args[4]))
        throw ToolError(args[1] + " record " + args[2] + " has no \"" + args[3] + "\"");
      tool.commit(parts);
    } else if (command == "export") {
      expect(1);
      tool.current();  // only a readable state is exported
      // The stored text is written as it is, not enciphered anew from the parts.
      const std::string value = tool.prefs->getString("gameData");
      if (args[1] == "-") {
        out << value << '\n';
      } else {
        const std::string failure = writeFileDurably(args[1], value + "\n", FileOps::system());
        if (!failure.empty()) throw ToolError(failure);
      }
    } else if (command == "import") {
      expect(1);
      tool.install(args[1]);
    } else if (command == "restore") {
      const fs::path folder = dataDir / std::string(PrefsStore::kSetAsideFolder);
      if (args.size() == 1) {
        std::vector<std::string> names;
        if (fs::is_directory(folder))
          for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
        // directory_iterator gives no particular order, so the names are sorted for a steady
        // listing.
        std::sort(names.begin(), names.end());
        if (names.empty()) out << "no set-aside progress in " << folder.string() << '\n';
        for (const auto& name : names) out << name << '\n';
      } else {
        expect(1);
        const fs::path named = args[1];
        // A bare name is looked up in the set-aside folder; one with a folder part, such as
        // "./copy.txt", is used as given.
        tool.install(named.has_parent_path() ? named : folder / named);
      }
    } else {
      throw ToolError("unknown command \"" + command + "\"\n" + kUsage);
    }
  } catch (const PrefsLockedError& e) {
    err << "ridgeball store: " << e.what() << '\n';
    return 1;
  } catch (const std::exception& e) {
    err << "ridgeball store: " << e.what() << '\n';
    return 1;
  }
  return 0;
}

}  // namespace rb
