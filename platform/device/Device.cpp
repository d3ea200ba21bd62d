#include "platform/device/Device.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/prefs/FileOps.h"
#include "platform/text/RandomId.h"

extern char** environ;

namespace rb {

namespace {

std::string trim(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
  return text;
}

// Starts the program from its argument vector (never through a shell) and waits for it:
// xdg-open hands the address to the browser and exits at once.
bool spawnAndWait(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  if (::posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

Device::Device(std::filesystem::path folder, Log& log, Quit quit)
    : log_(&log), quit_(std::move(quit)), launcher_(spawnAndWait) {
  const auto path = folder / "device_id";
  {
    std::ifstream in(path);
    if (in) {
      std::string text;
      std::getline(in, text);
      text = trim(text);
      if (isUuidText(text)) {
        identifier_ = text;
        return;
      }
      log.warning("the device identifier in " + path.string() + " is not readable; making a new one");
    }
  }
  identifier_ = toUuidText(makeRandomId());
  const std::string failure = writeFileDurably(path.string(), identifier_ + "\n", FileOps::system());
  // Where the identifier cannot be kept, no progress can be saved either (same folder).
  if (!failure.empty()) log.error("cannot keep the device identifier (" + failure + "); nothing can be saved");
}

std::string Device::systemLanguage() {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value == nullptr || value[0] == '\0') continue;
    std::string text = value;
    text = text.substr(0, text.find(':'));  // LANGUAGE is a list
    text = text.substr(0, text.find_first_of("_.@"));
    if (text.empty() || text == "C" || text == "POSIX") continue;
    return text;
  }
  return {};
}

std::string Device::dateTimeText(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

std::string Device::localDateTimeText() { return dateTimeText(std::time(nullptr)); }

bool Device::parseDateTimeText(std::string_view text, std::time_t& when) {
  if (text.size() != 19) return false;
  std::tm local{};
  int used = 0;
  const std::string copy(text);
  if (std::sscanf(copy.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &local.tm_year, &local.tm_mon, &local.tm_mday,
                  &local.tm_hour, &local.tm_min, &local.tm_sec, &used) != 6 ||
      used != 19)
    return false;
  local.tm_year -= 1900;
  local.tm_mon -= 1;
  local.tm_isdst = -1;
  const std::time_t t = std::mktime(&local);
  if (t == static_cast<std::time_t>(-1)) return false;
  when = t;
  return true;
}

bool Device::isOpenableUrl(std::string_view url) {
  const bool web = url.starts_with("https://") || url.starts_with("http://");
  if (!web) return false;
  const auto rest = url.substr(url.find("//") + 2);
  if (rest.empty() || rest.front() == '/') return false;
  for (const char c : url)
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
  return true;
}

bool Device::openUrl(std::string_view url) {
  if (!isOpenableUrl(url)) {
    log_->warning("not opening \"" + std::string(url) + "\": only http and https addresses are opened");
    return false;
  }
  if (!launcher_({"xdg-open", std::string(url)})) {
    log_->warning("could not open " + std::string(url) + " in the browser");
    return false;
  }
  return true;
}

}  // namespace rb
