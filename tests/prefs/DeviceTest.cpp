// The device: an identifier made once and kept, the system language, the date-time text,
// opening addresses without a shell, quitting.
#include <gtest/gtest.h>

#include <stdlib.h>

#include "PrefsTestSupport.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/text/RandomId.h"

namespace rb::test {
namespace {

// Checks what Device offers the game: a lasting identifier, the system language, a fixed date and
// time text, opening web addresses and quitting. The identifier lives in device_id with a copy in
// device_id.bak, so building another Device on the same folder plays the part of the next run. The
// language, date and identifier parsing are static and need no folder. Opening and quitting go
// through callbacks that the tests supply, which lets them watch the request without starting a
// browser or ending the process.
TEST(Device, TheIdentifierIsMadeOnceAndKept) {
  TempFolder folder;
  Log log;
  std::string first;
  {
    // The block destroys this Device before the next is built, so the equal identifier below must
    // have come from the folder.
    Device device(folder.path(), log, [] {});
    first = device.identifier();
    EXPECT_TRUE(isUuidText(first));
  }
  EXPECT_EQ(Device(folder.path(), log, [] {}).identifier(), first);
  TempFolder other;
  EXPECT_NE(Device(other.path(), log, [] {}).identifier(), first);
  // A damaged file is repaired from its copy.
  writeFile(folder.path() / "device_id", "garbage\n");
  EXPECT_EQ(Device(folder.path(), log, [] {}).identifier(), first);
  EXPECT_TRUE(log.anyMatches("was damaged; it was repaired"));
  EXPECT_EQ(readFile(folder.path() / "device_id"), first + "\n");
  // Both unreadable and nothing bound to the old one: a new identifier, said in the log.
  writeFile(folder.path() / "device_id", "garbage\n");
  writeFile(folder.path() / "device_id.bak", "");
  const std::string remade = Device(folder.path(), log, [] {}).identifier();
  EXPECT_TRUE(isUuidText(remade));
  EXPECT_NE(remade, first);
  EXPECT_TRUE(log.anyMatches("not readable"));
  // The replacement is stored like the first one, so the next start does not make yet another.
  EXPECT_EQ(Device(folder.path(), log, [] {}).identifier(), remade);
  // Both unreadable while progress is bound to one: that one is taken back.
  writeFile(folder.path() / "device_id", "");
  std::filesystem::remove(folder.path() / "device_id.bak");
  // The last argument supplies the identifier that the progress is bound to. It is used here
  // because neither file gives one.
  EXPECT_EQ(Device(folder.path(), log, [] {}, [&] { return first; }).identifier(), first);
}

TEST(Device, TheIdentifierIsReadTolerantly) {
  const std::string id = "5b0c8d1e-0000-4000-8000-00000000abcd";
  // Case, a byte order mark and surrounding white space are forgiven. A wrong length is refused,
  // and so are the "x" and the inner space, which keep the 36 characters but break the form. An
  // empty result means there is no identifier.
  const std::pair<std::string, std::string> cases[] = {
      {id, id},
      {"5B0C8D1E-0000-4000-8000-00000000ABCD", id},
      {"\xEF\xBB\xBF" + id + "\r\n", id},
      {" \t" + id + " \n\n", id},
      {id.substr(1), ""},
      {id + "0", ""},
      {"x" + id.substr(1), ""},
      {"", ""},
      {"\xEF\xBB\xBF", ""},
      {id.substr(0, 10) + " " + id.substr(11), ""},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(Device::identifierIn(text), expected) << text;
}

TEST(Device, TheSystemLanguageComesFromTheEnvironmentInOrder) {
  struct Case {
    const char* language;
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* expected;
  };
  // The first variable with a value wins, and an empty one counts as unset: in the third row
  // LC_MESSAGES decides. Only the language part is kept, so "ru:en" gives "ru" and "fr_FR@euro"
  // gives "fr".
  const Case cases[] = {
      {"ru:en", "de_DE.UTF-8", "fr_FR", "en_US.UTF-8", "ru"},
      {nullptr, "de_DE.UTF-8", "fr_FR", "en_US.UTF-8", "de"},
      {"", "", "fr_FR@euro", "en_US.UTF-8", "fr"},
      {nullptr, nullptr, nullptr, "ru_RU.UTF-8", "ru"},
      {nullptr, "C", nullptr, "POSIX", ""},
      {nullptr, nullptr, nullptr, nullptr, ""},
  };
  const char* names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  for (const auto& c : cases) {
    const char* values[] = {c.language, c.lcAll, c.lcMessages, c.lang};
    for (int i = 0; i < 4; ++i) {
      if (values[i] == nullptr) {
        unsetenv(names[i]);
      } else {
        setenv(names[i], values[i], 1);
      }
    }
    EXPECT_EQ(Device::systemLanguage(), c.expected);
  }
  // The environment is shared by the whole process, so the last row must not leak into tests that
  // run later.
  for (const char* name : names) unsetenv(name);
}

TEST(Device, DateAndTimeHaveOneTextForm) {
  const std::string now = Device::localDateTimeText();
  std::time_t parsed = 0;
  ASSERT_TRUE(Device::parseDateTimeText(now, parsed));
  // The text must survive the trip to time_t and back unchanged. Its 19 characters are ten for the
  // date, a space and eight for the time.
  EXPECT_EQ(Device::dateTimeText(parsed), now);
  EXPECT_EQ(now.size(), 19u);
  for (const char* bad : {"", "2026-12-23", "2026-12-23T10:00:00", "2026-12-23 10:00:00 extra", "yesterday"}) {
    EXPECT_FALSE(Device::parseDateTimeText(bad, parsed)) << bad;
  }
}

TEST(Device, OpensOnlyWebAddressesAndNeverThroughAShell) {
  TempFolder folder;
  Log log;
  Device device(folder.path(), log, [] {});
  std::vector<std::vector<std::string>> launched;
  // Takes the place of the real launch and records the arguments; returning true reports a
  // successful start.
  device.setLauncher([&](const std::vector<std::string>& argv) {
    launched.push_back(argv);
    return true;
  });
  EXPECT_TRUE(device.openUrl("https://example.org/ridgeball?a=1&b=2"));
  EXPECT_TRUE(device.openUrl("http://example.org"));
  for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "https://", "https:///path", "ftp://x.org",
                          "https://x.org/a b", "https://x.org/$(reboot)\n", "-https://x.org", ""}) {
    EXPECT_FALSE(device.openUrl(bad)) << bad;
  }
  // Only the two accepted addresses reached the launcher, so each refusal came before any launch.
  // The assert also guards the index below.
  ASSERT_EQ(launched.size(), 2u);
  // The address is a single argument of its own, so "&" and "?" arrive as plain characters.
  EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", "https://example.org/ridgeball?a=1&b=2"}));
  EXPECT_TRUE(log.anyMatches("only http and https"));
}

TEST(Device, QuittingAsksTheGameToEnd) {
  TempFolder folder;
  Log log;
  bool quit = false;
  Device device(folder.path(), log, [&] { quit = true; });
  device.quit();
  EXPECT_TRUE(quit);
}

}  // namespace
}  // namespace rb::test
