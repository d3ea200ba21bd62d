/*
 * Gives console scripts access to the video, reminder and browser services through verbs that act,
 * expectations that check and printers that show the state. Each handler looks its service up in
 * the engine when it runs, so registering needs none of them. Wrong arguments and missing services
 * end in a ConsoleError, whereas an expectation that merely isn't met returns a failed Outcome
 * with the actual value.
 */
#include "services/DeviceServicesConsole.h"

#include <chrono>
#include <ostream>
#include <string>

#include "platform/console/Console.h"
#include "platform/core/Engine.h"
#include "services/Browser.h"
#include "services/LocalNotifications.h"
#include "services/LocalRewardedAds.h"
#include "services/ServicesConfig.h"

namespace rb {

namespace {

using Tokens = Console::Tokens;

LocalRewardedAds& ads(Console& c) {
  // The cast gives null both when no service is provided and when it is of another class, so both
  // cases end in the same error.
  auto* found = dynamic_cast<LocalRewardedAds*>(c.engine().services().find<RewardedAds>());
  if (found == nullptr) throw ConsoleError("no local video service in this run");
  return *found;
}

LocalNotifications& reminders(Console& c) {
  auto* found = dynamic_cast<LocalNotifications*>(c.engine().services().find<ReminderNotifications>());
  if (found == nullptr) throw ConsoleError("no local reminder service in this run");
  return *found;
}

// Showing is tested first, so a running video reads "showing" whatever isReady() answers.
std::string adsState(const LocalRewardedAds& service) {
  return service.showing() ? "showing" : service.isReady(LocalRewardedAds::kPlacement) ? "ready" : "not-ready";
}

std::int64_t secondsArg(const std::string& text) {
  try {
    std::size_t used = 0;
    const long long value = std::stoll(text, &used);
    // stoll stops at the first character it can't use: "12x" gives 12 with used = 2 of 3, and is
    // refused here. This throw, text without a number and a number too large all end in the catch
    // below, with one message.
    if (used != text.size() || value < 0) throw std::invalid_argument(text);
    return value;
  } catch (const std::exception&) {
    throw ConsoleError("expected whole seconds >= 0, got \"" + text + "\"");
  }
}

void adsVerb(Console& c, const Tokens& a) {
  if (a.empty() || a.size() > 2 || (a[0] != "init" && a[0] != "show"))
    throw ConsoleError("expected: ads init [ID] | ads show [PLACEMENT]");
  LocalRewardedAds& service = ads(c);
  if (a[0] == "init") {
    service.initialize(a.size() == 2 ? a[1] : ServicesConfig::game().adsGameId);
    return;
  }
  Log* log = &c.engine().log();  // the engine outlives every handler
  // The result may arrive after this verb has returned, so the handler captures the log's pointer
  // and not the console.
  service.show(a.size() == 2 ? a[1] : std::string(LocalRewardedAds::kPlacement),
               [log](std::string_view result) { log->info("console: video result " + std::string(result)); });
}

void reminderVerb(Console& c, const Tokens& a) {
  LocalNotifications& service = reminders(c);
  // The token count is part of each form, so a title or body of several words must be quoted to
  // arrive as one token.
  if (a.size() == 4 && a[0] == "schedule") {
    Reminder reminder;
    reminder.delay = std::chrono::seconds(secondsArg(a[1]));
    reminder.title = a[2];
    reminder.body = a[3];
    service.schedule(reminder);
  } else if (a.size() == 1 && a[0] == "cancel") {
    service.cancelAll();
  } else if (a.size() == 1 && a[0] == "check") {
    service.showIfDue();
  } else {
    throw ConsoleError("expected: reminder schedule SECONDS \"TITLE\" \"BODY\" | reminder cancel | reminder check");
  }
}

}  // namespace

void registerDeviceServiceVerbs(Console& console) {
  console.addVerb("ads", "ads init [ID] | ads show [PLACEMENT]", adsVerb);
  console.addVerb("reminder", "reminder schedule SECONDS \"TITLE\" \"BODY\" | reminder cancel | reminder check",
                  reminderVerb);
  console.addVerb("open-url", "open-url URL", [](Console& c, const Tokens& a) {
    if (a.size() != 1) throw ConsoleError("expected: open-url URL");
    auto* browser = c.engine().services().find<Browser>();
    if (browser == nullptr) throw ConsoleError("no browser service in this run");
    browser->open(a[0]);
  });

  console.addExpectation("ads", 1, "ads ready|not-ready|showing|idle", [](Console& c, const Tokens& a) {
    if (a[0] != "ready" && a[0] != "not-ready" && a[0] != "showing" && a[0] != "idle")
      throw ConsoleError("expected ready, not-ready, showing or idle, got \"" + a[0] + "\"");
    const LocalRewardedAds& service = ads(c);
    const std::string state = adsState(service);
    // "idle" is never a state of its own: it holds whenever no video is showing, be it ready or
    // not. The other words must match the state exactly.
    const bool ok = a[0] == "idle" ? !service.showing() : state == a[0];
    return Console::Outcome{ok, "ads " + state};
  });
  console.addExpectation("ads-result", 2, "ads-result OP TEXT", [](Console& c, const Tokens& a) {
    const std::string& result = ads(c).lastResult();
    return Console::Outcome{Console::compare(result, a[0], a[1]), "last result \"" + result + "\""};
  });
  console.addExpectation("reminder", 1, "reminder scheduled|none", [](Console& c, const Tokens& a) {
    if (a[0] != "scheduled" && a[0] != "none") throw ConsoleError("expected scheduled or none, got \"" + a[0] + "\"");
    const bool scheduled = reminders(c).scheduled().has_value();
    // Compares two truth values, so "none" passes exactly when nothing is scheduled (false ==
    // false).
    return Console::Outcome{scheduled == (a[0] == "scheduled"), scheduled ? "reminder scheduled" : "no reminder"};
  });
  console.addExpectation("reminder-title", 2, "reminder-title OP \"TEXT\"", [](Console& c, const Tokens& a) {
    const auto& scheduled = reminders(c).scheduled();
    // Without a reminder there is no title to compare, so the check fails whatever the operator,
    // even one that asks for a difference.
    if (!scheduled) return Console::Outcome{false, "no reminder"};
    return Console::Outcome{Console::compare(scheduled->title, a[0], a[1]), "title \"" + scheduled->title + "\""};
  });
  console.addExpectation("reminder-due-in", 2, "reminder-due-in OP SECONDS", [](Console& c, const Tokens& a) {
    LocalNotifications& service = reminders(c);
    if (!service.scheduled()) return Console::Outcome{false, "no reminder"};
    // Seconds from now until the due time, negative once it has passed: due at 1000 with the clock
    // at 940 gives "60", and at 1010 it gives "-10".
    const std::string dueIn = std::to_string(service.scheduled()->dueUtc - service.nowUtc());
    return Console::Outcome{Console::compare(dueIn, a[0], a[1]), "due in " + dueIn + " s"};
  });

  console.addPrinter("ads", "ads", [](Console& c, const Tokens&) {
    const LocalRewardedAds& service = ads(c);
    c.out() << "ads " << adsState(service) << " game id \"" << service.gameId() << "\" video "
            << service.videoSeconds() << " s last result \"" << service.lastResult() << "\"\n";
  });
  console.addPrinter("reminder", "reminder", [](Console& c, const Tokens&) {
    LocalNotifications& service = reminders(c);
    // Must come before the reference below, which needs a stored reminder.
    if (!service.scheduled()) {
      c.out() << "reminder none\n";
      return;
    }
    const StoredReminder& r = *service.scheduled();
    c.out() << "reminder \"" << r.title << "\" \"" << r.body << "\" icon " << r.smallIcon << " due in "
            << r.dueUtc - service.nowUtc() << " s\n";
  });
}

}  // namespace rb
