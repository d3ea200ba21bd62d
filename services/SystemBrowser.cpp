/*
 * Opens a web address by starting xdg-open through the launcher and logs what happened. open()
 * checks the address first, so a refused one never reaches the launcher and is logged only in
 * escaped form.
 */
#include "services/SystemBrowser.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/device/Device.h"

namespace rb {

namespace {

// A refused address may hold anything: the log shows its bytes escaped, on one line.
std::string printable(std::string_view text) {
  std::string out;
  for (const char c : text.substr(0, 200)) {
    // Unsigned, so that the shift and mask below give an index of 0 to 15. A newline, 0x0a,
    // becomes \x0a; a backslash is escaped too, so it cannot be mistaken for an escape.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f || c == '\\') {
      static constexpr char kHex[] = "0123456789abcdef";
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xf];
    } else {
      out += c;
    }
  }
  if (text.size() > 200) out += "...";
  return out;
}

}  // namespace

bool SystemBrowser::isAcceptedUrl(std::string_view url) { return Device::isOpenableUrl(url); }

bool SystemBrowser::open(std::string_view url) {
  if (!isAcceptedUrl(url)) {
    log_->warning("browser: refused \"" + printable(url) + "\": only http and https addresses without spaces or control characters are opened");
    return false;
  }
  // True from here on means that the launch started or was simulated, not that a page was shown.
  const LaunchResult result = launcher_->launch({"xdg-open", std::string(url)});
  if (!result.started) {
    log_->warning("browser: cannot open " + std::string(url) + ": " + result.message);
    return false;
  }
  log_->info(std::string(result.simulated ? "browser: would open " : "browser: opened ") + std::string(url));
  return true;
}

}  // namespace rb
