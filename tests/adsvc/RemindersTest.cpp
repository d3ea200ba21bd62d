// The reminder file and its desktop notification: what is kept, what a broken file does, when
// a due reminder is shown and when it has to wait.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>

#include "platform/core/Engine.h"
#include "platform/device/ProcessLauncher.h"
#include "services/DesktopNotifier.h"
#include "services/LocalNotifications.h"
#include "tests/support/TempFolder.h"

namespace rb {
namespace {

// Drives LocalNotifications through game starts by building it again and again on the same file
// with a clock the test sets. A reminder passes from schedule to the file, from the file to the
// next start, and, once due, to a DesktopNotifier whose answer decides whether the file goes. The
// early tests use a RecordingNotifier; the later ones run NotifySendNotifier over a recording or a
// real process launcher. With a real process the answer arrives only when the launcher reaps it,
// so those tests must call reapFinished. This constant is the clock's first value, in seconds.
constexpr std::int64_t kStart = 1'800'000'000;

// Holds what outlasts a single game start: the file, the clock, the log and the notifier. The
// order of the members matters, as file is built from folder and notifier takes the address of
// log.
struct ReminderFixture {
  test::TempFolder folder{"rb-reminders"};
  std::filesystem::path file = folder.path() / "reminders.json";
  std::int64_t now = kStart;
  Log log;
  RecordingNotifier notifier{&log};

  std::unique_ptr<LocalNotifications> start() {
    // The clock reads now through the fixture at each call, so changing f.now also moves the time
    // for a service that is already running. The fixture must therefore outlive the service.
    return std::make_unique<LocalNotifications>(file, notifier, log, [this] { return now; });
  }
  void writeFile(const std::string& text) const { std::ofstream(file, std::ios::binary) << text; }
};

// The notifier's answer when it comes at once (a recording launcher, no session).
NotifyOutcome answerOf(DesktopNotifier& notifier, const StoredReminder& reminder) {
  // Answers are collected in a list so that a missing answer and a repeated one both fail. The
  // callback refers to this local list, so the helper suits only notifiers that answer before
  // notify returns.
  std::vector<NotifyOutcome> answers;
  notifier.notify(reminder, [&](const NotifyOutcome& outcome) { answers.push_back(outcome); });
  EXPECT_EQ(answers.size(), 1u);
  return answers.empty() ? NotifyOutcome{} : answers[0];
}

Reminder menuReminder(std::chrono::seconds delay) {
  Reminder r;
  r.title = "The mountains are waiting!";
  // Quotes, a dash outside ASCII and shell characters have to come back unchanged from the JSON
  // file.
  r.body = "Come back \"soon\" — or later; $(not a command)";
  r.delay = delay;
  return r;
}

TEST(Reminders, ScheduledReminderSurvivesARestartAndCancelRemovesIt) {
  ReminderFixture f;
  {
    auto reminders = f.start();
    EXPECT_FALSE(reminders->scheduled());
    // The service is destroyed at the end of this block, so the next one can know the reminder
    // only from the file.
    reminders->schedule(menuReminder(std::chrono::hours(48)));
  }
  ASSERT_TRUE(std::filesystem::exists(f.file));
  f.now += 3600;  // a later start, before the due time
  auto reminders = f.start();
  ASSERT_TRUE(reminders->scheduled());
  const StoredReminder& kept = *reminders->scheduled();
  EXPECT_EQ(kept.title, "The mountains are waiting!");
  EXPECT_EQ(kept.body, "Come back \"soon\" — or later; $(not a command)");
  EXPECT_EQ(kept.smallIcon, "Star");
  EXPECT_FLOAT_EQ(kept.smallIconColor.g, 0.6f);
  // The due time is fixed when scheduling: 1,800,000,000 + 172,800. Counting the delay again from
  // the later start would give 3,600 more.
  EXPECT_EQ(kept.dueUtc, kStart + 48 * 3600);
  EXPECT_TRUE(f.notifier.shown().empty());
  // The menu cancels and schedules again at every start: one reminder, the new one.
  reminders->cancelAll();
  EXPECT_FALSE(std::filesystem::exists(f.file));
  EXPECT_FALSE(reminders->scheduled());
  reminders->schedule(menuReminder(std::chrono::hours(24)));
  reminders->schedule(menuReminder(std::chrono::hours(72)));
  auto again = f.start();
  ASSERT_TRUE(again->scheduled());
  // The second schedule replaced the first, so 72 hours count and not 24, measured from the moved
  // clock.
  EXPECT_EQ(again->scheduled()->dueUtc, f.now + 72 * 3600);
  again->cancelAll();
  EXPECT_FALSE(f.start()->scheduled());
}

TEST(Reminders, BrokenFileIsLoggedAndMeansNoReminder) {
  // The binary case gives its length because it begins with a NUL, which would otherwise make it
  // the same as the empty case.
  const std::map<std::string, std::string> files = {
      {"empty", ""},
      {"not JSON", "{\"title\": "},
      {"a list", "[1, 2]"},
      {"newer version", R"({"version":2,"title":"t","body":"b","dueUtc":1})"},
      {"no title", R"({"version":1,"body":"b","dueUtc":1})"},
      {"due time is text", R"({"version":1,"title":"t","body":"b","dueUtc":"soon"})"},
      {"colour out of range", R"({"version":1,"title":"t","body":"b","dueUtc":1,"smallIconColor":[0,2,0,1]})"},
      {"binary", std::string("\x00\xff\xfe{", 4)},
  };
  for (const auto& [name, text] : files) {
    SCOPED_TRACE(name);
    ReminderFixture f;
    f.writeFile(text);
    auto reminders = f.start();
    EXPECT_FALSE(reminders->scheduled());
    // Where a due time is given as a number it is 1, long past, so a file wrongly accepted would
    // be shown at once.
    EXPECT_TRUE(f.notifier.shown().empty());
    EXPECT_TRUE(f.log.anyMatches("is not a reminder file")) << name;
    // The next schedule replaces the broken file.
    reminders->schedule(menuReminder(std::chrono::seconds(10)));
    EXPECT_TRUE(f.start()->scheduled());
  }
}

TEST(Reminders, UnreadableFileIsLoggedAndNotFatal) {
  ReminderFixture f;
  std::filesystem::create_directory(f.file);  // a folder where the file should be
  auto reminders = f.start();
  EXPECT_FALSE(reminders->scheduled());
  EXPECT_TRUE(f.log.anyMatches("reminder: .*no reminder is scheduled"));
  reminders->schedule(menuReminder(std::chrono::seconds(10)));  // cannot replace a folder
  // When the file cannot be written, the service holds no reminder in memory either, so both
  // agree.
  EXPECT_FALSE(reminders->scheduled());
  EXPECT_TRUE(f.log.anyMatches("cannot keep the reminder"));
}

TEST(Reminders, DueReminderIsShownAtStartAndRemoved) {
  struct Case {
    std::int64_t laterBy;  // seconds from scheduling to the next start
    bool shown;
  };
  // The reminder is due 100 seconds after scheduling, and the limit is inclusive: at 99 it waits,
  // at 100 it is shown.
  const Case cases[] = {{0, false}, {99, false}, {100, true}, {86400, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.laterBy);
    ReminderFixture f;
    f.start()->schedule(menuReminder(std::chrono::seconds(100)));
    f.now += c.laterBy;
    auto reminders = f.start();
    // The recording notifier answers at once, so showing and removal are both finished when start
    // returns.
    ASSERT_EQ(f.notifier.shown().size(), c.shown ? 1u : 0u);
    EXPECT_EQ(std::filesystem::exists(f.file), !c.shown);
    EXPECT_EQ(reminders->scheduled().has_value(), !c.shown);
    if (c.shown) {
      EXPECT_EQ(f.notifier.shown()[0].title, "The mountains are waiting!");
      EXPECT_TRUE(f.log.anyMatches("reminder: shown"));
      f.start();  // shown once only
      EXPECT_EQ(f.notifier.shown().size(), 1u);
    }
  }
}

TEST(Reminders, DueReminderWaitsWhenNoNotifierIsThere) {
  ReminderFixture f;
  f.start()->schedule(menuReminder(std::chrono::seconds(5)));
  f.now += 60;
  f.notifier.available = false;
  auto reminders = f.start();
  EXPECT_TRUE(reminders->scheduled());
  EXPECT_TRUE(std::filesystem::exists(f.file));
  // The pattern is a regular expression, hence the escaped brackets.
  EXPECT_TRUE(f.log.anyMatches("is due but cannot be shown \\(no notification service\\)"));
  f.notifier.available = true;
  // The kept file is what lets the next start try again.
  f.start();
  EXPECT_EQ(f.notifier.shown().size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(f.file));
}

TEST(Reminders, RunningGameShowsAReminderThatFallsDueOnItsSlowCheck) {
  ReminderFixture f;
  Engine engine;
  auto reminders = f.start();
  engine.addHook(*reminders);
  reminders->schedule(menuReminder(std::chrono::seconds(40)));
  engine.frame(16'667);
  // The reminder's clock and the engine's time are separate. This makes the reminder due, 45
  // against 40 seconds, without bringing the next check closer.
  f.now += 45;  // due now, but the check is slow
  engine.frame(16'667);
  EXPECT_TRUE(f.notifier.shown().empty());
  // Running for one whole check interval of real time guarantees that a check falls inside it,
  // wherever the previous one was.
  const Ticks end = engine.time().realTicks() + toTicks(LocalNotifications::kCheckSeconds);
  while (engine.time().realTicks() < end) engine.frame(100'000);
  EXPECT_EQ(f.notifier.shown().size(), 1u);
  EXPECT_FALSE(reminders->scheduled());
}

TEST(Reminders, NotifySendGetsTitleAndBodyAsSeparateArguments) {
  RecordingLauncher launcher;
  std::map<std::string, std::string> env = {{"DISPLAY", ":0"}, {"DBUS_SESSION_BUS_ADDRESS", "unix:path=/run/bus"}};
  // The lookup refers to env, so assigning a new map below changes the session for this same
  // notifier. An absent name gives nullptr, as getenv does.
  NotifySendNotifier notifier(launcher, "notify-send", [&](const char* name) -> const char* {
    auto it = env.find(name);
    return it == env.end() ? nullptr : it->second.c_str();
  });
  StoredReminder r;
  r.title = "Mountains; rm -rf ~";
  r.body = "-u critical";
  ASSERT_TRUE(answerOf(notifier, r).shown);
  ASSERT_EQ(launcher.launched().size(), 1u);
  const auto& argv = launcher.launched()[0];
  ASSERT_EQ(argv.size(), 5u);
  EXPECT_EQ(argv[0], "notify-send");
  EXPECT_EQ(argv[2], "--icon=starred");
  EXPECT_EQ(argv[3], "Mountains; rm -rf ~");
  // A text that looks like an option stays a text (an invisible space in front).
  EXPECT_EQ(argv[4], "\u200b-u critical");

  // Without a desktop session nothing is started.
  const std::pair<std::map<std::string, std::string>, const char*> sessions[] = {
      {{}, "no display"},
      {{{"DISPLAY", ":0"}}, "no session bus"},
      {{{"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_RUNTIME_DIR", "/nonexistent-runtime"}}, "no session bus"},
  };
  // A Wayland display counts as a display, so the third session gets past that check and fails on
  // the bus, its runtime folder being absent.
  for (const auto& [variables, why] : sessions) {
    SCOPED_TRACE(why);
    env = variables;
    const NotifyOutcome outcome = answerOf(notifier, r);
    EXPECT_FALSE(outcome.shown);
    EXPECT_NE(outcome.message.find(why), std::string::npos) << outcome.message;
  }
  // The count is still the one launch from the first notification.
  EXPECT_EQ(launcher.launched().size(), 1u);
}

TEST(Reminders, MissingNotifySendKeepsTheReminder) {
  ReminderFixture f;
  f.start()->schedule(menuReminder(std::chrono::seconds(1)));
  f.now += 10;
  SpawnLauncher spawner;
  // The lookup gives a value for every name, so the session checks pass and the missing program is
  // what fails.
  NotifySendNotifier missing(spawner, "rb-notify-send-that-is-not-installed",
                             [](const char*) -> const char* { return "unix:path=/run/user/bus"; });
  LocalNotifications reminders(f.file, missing, f.log, [&] { return f.now; });
  EXPECT_TRUE(reminders.scheduled());
  EXPECT_TRUE(std::filesystem::exists(f.file));
  EXPECT_TRUE(f.log.anyMatches("not installed"));
  EXPECT_EQ(spawner.running(), 0u);
}

TEST(Reminders, ReminderGoesOnlyWhenNotifySendSucceeded) {
  struct Case {
    const char* name;
    int exitCode;
    bool outlivesTheAnswer;  // false: the service is gone before notify-send answers
    bool removed;
  };
  // Only an exit status of 0 that reaches a living service removes the file. In the last row the
  // program succeeds, but nobody is left to act on it, so the reminder stays for the next start.
  const Case cases[] = {{"shown", 0, true, true}, {"notify-send failed", 1, true, false}, {"game gone first", 0, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReminderFixture f;
    f.start()->schedule(menuReminder(std::chrono::seconds(1)));
    f.now += 10;
    const auto helper = f.folder.path() / "fake-notify-send";
    std::ofstream(helper) << "#!/bin/sh\nexit " << c.exitCode << "\n";
    std::filesystem::permissions(helper, std::filesystem::perms::owner_all);
    SpawnLauncher spawner;
    NotifySendNotifier notifier(spawner, helper.string(), [](const char*) -> const char* { return ":0"; });
    auto reminders = std::make_unique<LocalNotifications>(f.file, notifier, f.log, [&] { return f.now; });
    // The constructor has started the helper, but its exit status is not known until the launcher
    // reaps it below.
    EXPECT_TRUE(reminders->showing());
    EXPECT_TRUE(std::filesystem::exists(f.file));  // kept until notify-send answered
    // Destroys the service while its answer is outstanding; the reaping that follows must cope
    // with the receiver being gone.
    if (!c.outlivesTheAnswer) reminders.reset();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (spawner.reapFinished(&f.log) > 0 && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Separates a helper that ran into the time limit from a wrong result in the checks below.
    ASSERT_EQ(spawner.running(), 0u);
    EXPECT_EQ(std::filesystem::exists(f.file), !c.removed);
    if (reminders) {
      EXPECT_FALSE(reminders->showing());
      EXPECT_EQ(reminders->scheduled().has_value(), !c.removed);
    }
    // Comparing the two truth values also checks that the message is absent when the helper exits
    // with 0.
    EXPECT_EQ(f.log.anyMatches("is due but cannot be shown .*exited with status 1"), c.exitCode == 1);
  }
}

}  // namespace
}  // namespace rb
