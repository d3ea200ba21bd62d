#pragma once
// Shows a reminder on the desktop. The real notifier runs `notify-send` (libnotify) from an
// argument vector, with the title and body as separate arguments, when a desktop session is
// there (a display and a session bus); it counts as shown once notify-send exited with 0.
// The recording one (headless runs, tests) only logs.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace rb {

class Log;
class ProcessLauncher;

// A reminder as it is kept until it is due.
struct StoredReminder {
  std::string title;
  std::string body;
  std::string smallIcon = "Star";
  glm::vec4 smallIconColor{0.0f, 0.6f, 1.0f, 1.0f};
  std::int64_t dueUtc = 0;  // seconds since 1970-01-01 UTC
  bool operator==(const StoredReminder&) const = default;
};

struct NotifyOutcome {
  bool shown = false;
  std::string message;  // why it could not be shown, or what a recording notifier would show
};

class DesktopNotifier {
 public:
  using Done = std::function<void(const NotifyOutcome& outcome)>;
  virtual ~DesktopNotifier() = default;
  // `done` runs exactly once on the game thread: at once, or when the helper program ended.
  virtual void notify(const StoredReminder& reminder, Done done) = 0;
};

class NotifySendNotifier : public DesktopNotifier {
 public:
  using Environment = std::function<const char*(const char* name)>;
  // The launcher must outlive the notifier. `environment` reads the session's variables.
  explicit NotifySendNotifier(ProcessLauncher& launcher, std::string program = "notify-send",
                              Environment environment = {});

  void notify(const StoredReminder& reminder, Done done) override;
  // The argument vector for a reminder (the program first).
  std::vector<std::string> arguments(const StoredReminder& reminder) const;
  // Empty when a desktop session is there, else what is missing.
  std::string missingSession() const;

 private:
  ProcessLauncher* launcher_;
  std::string program_;
  Environment environment_;
};

// Shows nothing: logs "reminder: would show "TITLE": BODY" and keeps what it was given.
class RecordingNotifier : public DesktopNotifier {
 public:
  explicit RecordingNotifier(Log* log = nullptr) : log_(log) {}
  void notify(const StoredReminder& reminder, Done done) override;
  const std::vector<StoredReminder>& shown() const { return shown_; }
  bool available = true;  // false: behaves like a desktop without a notification service

 private:
  Log* log_;
  std::vector<StoredReminder> shown_;
};

}  // namespace rb
