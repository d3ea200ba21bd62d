#include "services/DesktopNotifier.h"

#include <sys/stat.h>

#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/device/ProcessLauncher.h"

namespace rb {

namespace {

// Icon names of the freedesktop icon theme for the reminder's small-icon kinds.
std::string iconName(const std::string& smallIcon) {
  if (smallIcon == "Star") return "starred";
  return "dialog-information";
}

// notify-send's option parser would take a text that starts with "-" for an option (and keeps
// a "--" as the title when such a text follows it); an invisible zero-width space in front
// keeps it a text.
std::string asText(const std::string& text) { return text.starts_with('-') ? "\u200b" + text : text; }

bool nonEmpty(const char* value) { return value != nullptr && value[0] != '\0'; }

}  // namespace

NotifySendNotifier::NotifySendNotifier(ProcessLauncher& launcher, std::string program, Environment environment)
    : launcher_(&launcher), program_(std::move(program)), environment_(std::move(environment)) {
  if (!environment_) environment_ = [](const char* name) -> const char* { return std::getenv(name); };
}

std::vector<std::string> NotifySendNotifier::arguments(const StoredReminder& reminder) const {
  return {program_, "--app-name=Ridgeball", "--icon=" + iconName(reminder.smallIcon), asText(reminder.title),
          asText(reminder.body)};
}

std::string NotifySendNotifier::missingSession() const {
  if (!nonEmpty(environment_("DISPLAY")) && !nonEmpty(environment_("WAYLAND_DISPLAY")))
    return "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
  if (nonEmpty(environment_("DBUS_SESSION_BUS_ADDRESS"))) return {};
  // Without the variable, libnotify finds the bus at its standard place.
  if (const char* runtime = environment_("XDG_RUNTIME_DIR"); nonEmpty(runtime)) {
    struct stat info {};
    const std::string bus = std::string(runtime) + "/bus";
    if (::stat(bus.c_str(), &info) == 0 && S_ISSOCK(info.st_mode)) return {};
  }
  return "no session bus (DBUS_SESSION_BUS_ADDRESS is not set)";
}

void NotifySendNotifier::notify(const StoredReminder& reminder, Done done) {
  if (std::string missing = missingSession(); !missing.empty()) {
    done(NotifyOutcome{false, std::move(missing)});
    return;
  }
  const LaunchResult result = launcher_->launch(arguments(reminder), [done](bool succeeded, const std::string& how) {
    done(NotifyOutcome{succeeded, how});
  });
  if (!result.started) done(NotifyOutcome{false, result.message});
}

void RecordingNotifier::notify(const StoredReminder& reminder, Done done) {
  if (!available) {
    done(NotifyOutcome{false, "no notification service"});
    return;
  }
  shown_.push_back(reminder);
  const NotifyOutcome outcome{true, "would show \"" + reminder.title + "\": " + reminder.body};
  if (log_ != nullptr) log_->info("reminder: " + outcome.message);
  done(outcome);
}

}  // namespace rb
