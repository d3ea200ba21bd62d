#pragma once
// The browser back end: an http or https address (no spaces or control characters) is handed
// to `xdg-open URL` as one argument of an argument vector, never through a shell, and the game
// does not wait for it. Headless runs give it a recording launcher, so nothing opens and the
// log says "browser: would open URL".
#include <string_view>

#include "platform/device/ProcessLauncher.h"
#include "services/Browser.h"

namespace rb {

class Log;

class SystemBrowser : public Browser {
 public:
  // Both must outlive the browser.
  SystemBrowser(ProcessLauncher& launcher, Log& log) : launcher_(&launcher), log_(&log) {}

  bool open(std::string_view url) override;
  static bool isAcceptedUrl(std::string_view url);

 private:
  ProcessLauncher* launcher_;
  Log* log_;
};

}  // namespace rb
