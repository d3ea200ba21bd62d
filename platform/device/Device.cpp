#include "platform/device/Device.h"

#include <spawn.h>
#include <unistd.h>
#include <sys/wait.h>

#include <algorithm>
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

// One copy of the identifier as found on disk.
struct StoredId {
  bool present = false;  // something is there, readable or not
  std::string text;      // its first bytes, as read
  std::string id;        // the identifier in them; "" when unreadable
};

StoredId readStoredId(const std::filesystem::path& path) {
  StoredId out;
  std::error_code ec;
  out.present = std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found;
  if (!out.present) return out;
  std::ifstream in(path, std::ios::binary);
  // A UUID with some spaces around it; anything longer is damage and is not read whole.
  constexpr std::size_t kLongestRead = 256;
  std::string bytes(kLongestRead, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
  out.text = bytes;
  out.id = Device::identifierIn(bytes);
  return out;
}

bool oneSlipApart(const std::string& a, const std::string& b) {
  if (a.size() != b.size() || a.empty()) return false;
  int differing = 0;
  for (std::size_t i = 0; i < a.size(); ++i) differing += a[i] != b[i] ? 1 : 0;
  return differing <= 2;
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

Device::Device(std::filesystem::path folder, Log& log, Quit quit, BoundIdentifier bound, bool mayWrite)
    : mayWrite_(mayWrite), log_(&log), quit_(std::move(quit)), launcher_(spawnAndWait) {
  settleIdentifier(folder, bound);
}

std::string Device::identifierIn(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\0'; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  if (text.size() != 36) return {};
  std::string id(text);
  for (char& c : id)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return isUuidText(id) ? id : std::string();
}

void Device::settleIdentifier(const std::filesystem::path& folder, const BoundIdentifier& bound) {
  const auto mainPath = folder / std::string(kFileName);
  const auto copyPath = folder / std::string(kCopyName);
  // A kill while a copy was written can leave its temporary file; it is never read.
  if (mayWrite_)
    for (const auto& path : {mainPath, copyPath}) ::unlink((path.string() + ".tmp").c_str());
  const StoredId main = readStoredId(mainPath);
  const StoredId copy = readStoredId(copyPath);
  const std::string boundId = bound ? identifierIn(bound()) : std::string();

  if (!main.id.empty() && main.id == copy.id) {
    identifier_ = main.id;
  } else if (!boundId.empty() && (boundId == main.id || boundId == copy.id || oneSlipApart(boundId, main.id))) {
    // The copy that agrees with the stored progress wins; a one-character slip in the only
    // copy is damage, not another installation (two random identifiers differ almost everywhere).
    identifier_ = boundId;
  } else if (!main.id.empty() || !copy.id.empty()) {
    identifier_ = !main.id.empty() ? main.id : copy.id;
  } else if (!boundId.empty()) {
    // No readable copy (damaged, or never written) while progress is bound to an identifier:
    // that progress was made here, so its identifier is this installation's.
    identifier_ = boundId;
  } else {
    identifier_ = toUuidText(makeRandomId());
    if (main.present || copy.present)
      log_->warning("the device identifier in " + mainPath.string() + " is not readable; making a new one");
  }
  if (main.present && main.id != identifier_ && (copy.id == identifier_ || boundId == identifier_))
    log_->warning("the device identifier in " + mainPath.string() + " was damaged; it was repaired");
  keep(mainPath, main.text);
  keep(copyPath, copy.text);
}

void Device::keep(const std::filesystem::path& path, std::string_view current) {
  const std::string wanted = identifier_ + "\n";
  if (current == wanted || !mayWrite_) return;
  const std::string failure = writeFileDurably(path.string(), wanted, FileOps::system());
  // Where the identifier cannot be kept, no progress can be saved either (same folder).
  if (!failure.empty()) log_->error("cannot keep the device identifier (" + failure + "); nothing can be saved");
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
