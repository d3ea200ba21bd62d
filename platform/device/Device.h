#pragma once
// Device services: the installation's identifier, the system language, the local date and
// time, opening an address in the browser and quitting.
//
// The identifier is a random UUID made at the first start and kept in "device_id" beside the
// preferences store; no hardware identifier is ever read.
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

  // Reads or creates the identifier in `folder` (an error is logged when it cannot be kept).
  // Throws std::runtime_error when the system has no random source.
  Device(std::filesystem::path folder, Log& log, Quit quit);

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
  std::string identifier_;
  Log* log_;
  Quit quit_;
  Launcher launcher_;
};

}  // namespace rb
