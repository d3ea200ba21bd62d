// Opening addresses: which the browser service accepts, and that a started helper gets the
// address as one argument, with no shell in between, and is reaped when it ends.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/device/ProcessLauncher.h"
#include "services/SystemBrowser.h"
#include "tests/support/TempFolder.h"

namespace rb {
namespace {

// Checks address opening at two levels. SystemBrowser is first run against a RecordingLauncher,
// which keeps the argument lists it is given, so accepted and refused addresses can be compared
// without starting anything. A SpawnLauncher then starts real child processes: small shell scripts
// that write their arguments to args.txt in a temporary folder. Those tests go launch, reap, then
// read, because the file is complete only once the helper has ended. The last test covers a
// program that cannot be found.
TEST(BrowserLaunch, OnlyWebAddressesWithoutSpacesOrControlsAreOpened) {
  struct Case {
    std::string url;
    bool opened;
  };
  // The NUL case passes its length, 20 characters of address plus 4, because a string built from
  // the bare literal would end at the NUL and become an ordinary address.
  const Case cases[] = {
      {"https://example.com/ridgeball-en", true},
      {"http://example.com", true},
      {"https://example.com/a;b&c=$(d)|`e`", true},  // odd but harmless: one argument, no shell
      {"ftp://example.com/file", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"example.com", false},
      {"", false},
      {"https://", false},
      {"https:///etc/passwd", false},
      {"https://example.com/a b", false},
      {"https://example.com/\ttab", false},
      {"https://example.com/\nsecond-line", false},
      {"https://example.com/\x7f", false},
      {std::string("https://example.com/\0nul", 24), false},
      {"--help https://example.com", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    Log log;
    RecordingLauncher launcher(&log);
    SystemBrowser browser(launcher, log);
    EXPECT_EQ(browser.open(c.url), c.opened);
    if (c.opened) {
      ASSERT_EQ(launcher.launched().size(), 1u);
      EXPECT_EQ(launcher.launched()[0], (std::vector<std::string>{"xdg-open", c.url}));
      EXPECT_TRUE(log.anyMatches("browser: would open "));
    } else {
      EXPECT_TRUE(launcher.launched().empty());
      EXPECT_TRUE(log.anyMatches("browser: refused"));
    }
  }
}

// PATH for one test, put back afterwards.
class PathOverride {
 public:
  // The old value is copied before the body calls setenv, since the pointer from getenv may not
  // survive a change to the variable.
  explicit PathOverride(const std::string& path) : old_(std::getenv("PATH") ? std::getenv("PATH") : "") {
    ::setenv("PATH", path.c_str(), 1);
  }
  ~PathOverride() { ::setenv("PATH", old_.c_str(), 1); }

 private:
  std::string old_;
};

// Waits (bounded) until the launcher has reaped every child.
bool reapAll(SpawnLauncher& launcher) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // reapFinished collects ended children and its result is used as the number still running, so 0
  // ends the wait. A helper that hangs gives false after 20 seconds.
  while (launcher.reapFinished() > 0) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

// A file that does not exist gives an empty list, so a helper that never ran shows up as a failed
// comparison.
std::vector<std::string> lines(const std::filesystem::path& file) {
  std::vector<std::string> out;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// A stand-in for xdg-open that writes each argument it got on a line of its own.
std::filesystem::path recordingHelper(const std::filesystem::path& folder, const std::string& name) {
  const auto path = folder / name;
  // The temporary stream closes the script at the end of this statement. That matters because
  // Linux refuses to execute a file that is still open for writing.
  std::ofstream(path) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" << (folder / "args.txt").string()
                      << "\"\n";
  std::filesystem::permissions(path, std::filesystem::perms::owner_all);
  return path;
}

TEST(BrowserLaunch, SpawnedHelperGetsTheAddressAsOneArgumentAndNoShellRunsIt) {
  test::TempFolder folder("rb-launch");
  const std::string pwned = (folder.path() / "pwned").string();
  // ${IFS} expands to white space in a shell, so these addresses contain no space yet would still
  // run touch if a shell evaluated them. The file "pwned" would then exist.
  const std::vector<std::string> argv = {recordingHelper(folder.path(), "helper").string(),
                                         "https://example.com/;touch${IFS}" + pwned,
                                         "https://example.com/$(touch${IFS}" + pwned + ")",
                                         "https://example.com/`touch${IFS}" + pwned + "`&&true", "two words"};
  SpawnLauncher launcher;
  const LaunchResult result = launcher.launch(argv);
  ASSERT_TRUE(result.started) << result.message;
  EXPECT_FALSE(result.simulated);
  ASSERT_TRUE(reapAll(launcher));
  EXPECT_EQ(lines(folder.path() / "args.txt"), std::vector<std::string>(argv.begin() + 1, argv.end()));
  EXPECT_FALSE(std::filesystem::exists(pwned));
  // Reaped: no zombie is left behind for the pid.
  int status = 0;
  // With no such child left to wait for, waitpid gives -1 and ECHILD. A zombie would have returned
  // its pid here.
  EXPECT_EQ(::waitpid(launcher.lastPid(), &status, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
}

TEST(BrowserLaunch, SystemBrowserStartsXdgOpenFromThePath) {
  test::TempFolder folder("rb-browser");
  recordingHelper(folder.path(), "xdg-open");
  Log log;
  SpawnLauncher launcher;
  SystemBrowser browser(launcher, log);
  const std::string url = "https://example.com/follow?lang=en;touch${IFS}" + (folder.path() / "pwned").string();
  bool opened = false;
  {
    const std::string current = std::getenv("PATH") ? std::getenv("PATH") : "";
    // The temporary folder goes in front, so its xdg-open is found before an installed one. The
    // block puts PATH back before the assertions, which may leave the test early.
    PathOverride path(folder.path().string() + ":" + current);
    opened = browser.open(url);
  }
  ASSERT_TRUE(opened);
  EXPECT_TRUE(log.anyMatches("browser: opened https://example.com/follow"));
  ASSERT_TRUE(reapAll(launcher));
  EXPECT_EQ(lines(folder.path() / "args.txt"), std::vector<std::string>{url});
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "pwned"));
}

TEST(BrowserLaunch, MissingProgramIsReportedNotStarted) {
  SpawnLauncher launcher;
  const LaunchResult result = launcher.launch({"rb-program-that-is-not-installed", "https://example.com"});
  EXPECT_FALSE(result.started);
  // The failed start comes back from launch itself, as an errno value, and leaves no child counted
  // as running.
  EXPECT_EQ(result.error, ENOENT);
  EXPECT_NE(result.message.find("not installed"), std::string::npos);
  EXPECT_EQ(launcher.running(), 0u);
  Log log;
  // The browser says so and reports failure; no exception, no child.
  PathOverride path("/nonexistent-rb-path");
  // PATH now names only a folder that does not exist, so an xdg-open installed on the machine
  // cannot be picked up.
  SystemBrowser browser(launcher, log);
  const bool opened = browser.open("https://example.com");
  EXPECT_FALSE(opened);
  EXPECT_TRUE(log.anyMatches("browser: cannot open https://example.com: xdg-open is not installed"));
}

}  // namespace
}  // namespace rb
