#pragma once
// The local reminder back end. The one scheduled reminder lives in a file of the player's data
// folder (reminders.json: title, body, small icon and its colour, the due time in UTC seconds),
// written atomically and durably (under the record store's lock in the game); cancelAll() removes it. A file that cannot be read or parsed
// is logged and counts as no reminder.
//
// The game shows a reminder itself, as a desktop notification: at construction (every game
// start) and, while the game runs, on a slow real-time check, a reminder whose due time has
// passed goes to the notifier and is removed once the notifier reports it shown. When it
// cannot be shown (no notifier, no desktop session, the helper failed) that is logged and the
// reminder is kept for a later start.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/EngineHook.h"
#include "platform/core/Ticks.h"
#include "services/DesktopNotifier.h"
#include "services/ReminderNotifications.h"

namespace rb {

class Log;
class PrefsStore;

class LocalNotifications : public ReminderNotifications, public EngineHook {
 public:
  using UtcClock = std::function<std::int64_t()>;  // seconds since 1970-01-01 UTC
  static constexpr double kCheckSeconds = 30.0;     // the running game's due check, real time

  // The notifier and the log must outlive this. Shows a reminder that is already due.
  LocalNotifications(std::filesystem::path file, DesktopNotifier& notifier, Log& log, UtcClock clock = {});

  // From now on the file is written and removed through the record store, under its lock
  // (the file must be in the store's folder); `store` gives nullptr once the store is gone.
  using StoreLookup = std::function<PrefsStore*()>;
  void keepUnder(StoreLookup store) { store_ = std::move(store); }

  void cancelAll() override;
  void schedule(const Reminder& reminder) override;

  // The reminder waiting to be shown, as kept in the file.
  const std::optional<StoredReminder>& scheduled() const { return scheduled_; }
  const std::filesystem::path& file() const { return file_; }
  std::int64_t nowUtc() const { return clock_(); }
  // Hands the reminder to the notifier when it is due (and none is on its way already).
  void showIfDue();
  bool showing() const { return showing_; }  // the notifier has not answered yet

  void endFrame(Engine& engine) override;

  // The file format. read() returns nothing and says why in `error` for a missing, unreadable
  // or malformed file (a missing file leaves `error` empty).
  static std::string toJson(const StoredReminder& reminder);
  static std::optional<StoredReminder> read(const std::filesystem::path& file, std::string& error);

 private:
  bool write(const StoredReminder& reminder);
  bool remove();
  void shown(const StoredReminder& reminder, const NotifyOutcome& outcome);

  std::string writeFile(const std::string& bytes);
  std::string removeFile();

  std::filesystem::path file_;
  std::optional<StoreLookup> store_;
  DesktopNotifier* notifier_;
  Log* log_;
  UtcClock clock_;
  std::optional<StoredReminder> scheduled_;
  Ticks nextCheck_ = 0;
  bool unavailableReported_ = false;
  bool showing_ = false;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // the notifier may answer after we are gone
};

}  // namespace rb
