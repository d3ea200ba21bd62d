#pragma once
// Device services: the installation's identifier, the system language, the local date and
// time, opening an address in the browser and quitting.
//
// The identifier is a random UUID made at the first start and kept in "device_id" beside the
// preferences store, with a second copy in "device_id.bak"; no hardware identifier is ever read.
// Stored progress is bound to it, so a damaged file must never turn into a new player: the
// files are read tolerantly (spaces, a byte-order mark, letter case), one copy repairs the
// other, and when both are unreadable the identifier the progress is bound to is taken back.
// A new identifier is made only where none was ever kept.
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rb {

class Log;

class Device {
 public:
  using Quit = std::function<void()>;
  // Launches a program with an argument vector (no shell); returns false when it could not.
  using Launcher = std::function<bool(const std::vector<std::string>& argv)>;
  // The identifier the stored progress in the folder is bound to; "" when there is none.
  using BoundIdentifier = std::function<std::string()>;

  static constexpr std::string_view kFileName = "device_id";
  static constexpr std::string_view kCopyName = "device_id.bak";

  // Reads, repairs or creates the identifier in `folder` (an error is logged when it cannot be
  // kept); with `mayWrite` false (the folder is not ours to write: no lock) nothing is written.
  // Throws std::runtime_error when the system has no random source.
  Device(std::filesystem::path folder, Log& log, Quit quit, BoundIdentifier bound = {}, bool mayWrite = true);

  // The identifier in a file's text, read tolerantly: surrounding white space and a UTF-8
  // byte-order mark are dropped and letters lowered; "" when what is left is not a UUID.
  static std::string identifierIn(std::string_view text);

  const std::string& identifier() const { return identifier_; }

  // The first language of LANGUAGE, LC_ALL, LC_MESSAGES, LANG (in that order) as its code
  // ("en", "ru"); "" when none is set or it is "C"/"POSIX".
  static std::string systemLanguage();

  // The local date and time in the one text form the game uses: "YYYY-MM-DD HH:MM:SS".
  static std::string localDateTimeText();
  static std::string dateTimeText(std::time_t when);
  // Reads that form back (local time); false when `text` is not in it.
  static bool parseDateTimeText(std::string_view text, std::time_t& when);

  // Opens an http or https address in the browser (xdg-open, started without a shell). Any
  // other address, or one with spaces or control characters, is refused and logged.
  bool openUrl(std::string_view url);
  static bool isOpenableUrl(std::string_view url);
  void setLauncher(Launcher launcher) { launcher_ = std::move(launcher); }

  // Asks the game to end at the end of the frame.
  void quit() { quit_(); }

 private:
  void settleIdentifier(const std::filesystem::path& folder, const BoundIdentifier& bound);
  void keep(const std::filesystem::path& path, std::string_view current);

  std::string identifier_;
  bool mayWrite_;
  Log* log_;
  Quit quit_;
  Launcher launcher_;
};

}  // namespace rb
