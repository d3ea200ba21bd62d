/*
 * Keeps at most one reminder, in scheduled_ and in a JSON file, and hands it to the desktop
 * notifier once it is due. The constructor reads the file back and shows a reminder that came due
 * while the game was not running; endFrame() repeats the check at intervals. Changes go to the
 * file first and reach scheduled_ only on success, so a failed write or removal leaves the old
 * reminder in force. A shown reminder is removed, while one that could not be shown stays and is
 * tried again.
 */
#include "services/LocalNotifications.h"

#include "platform/prefs/PrefsStore.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/prefs/FileOps.h"

namespace rb {

namespace {

constexpr int kFormatVersion = 1;
constexpr std::int64_t kLongestDelay = 10LL * 366 * 24 * 3600;  // a longer delay is a mistake

std::int64_t systemUtcSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

bool isUnitColour(const nlohmann::json& value) {
  if (!value.is_array() || value.size() != 4) return false;
  // Written as a negated range test so that NaN, which fails every comparison, is refused too.
  for (const auto& c : value)
    if (!c.is_number() || !(c.get<double>() >= 0.0 && c.get<double>() <= 1.0)) return false;
  return true;
}

}  // namespace

LocalNotifications::LocalNotifications(std::filesystem::path file, DesktopNotifier& notifier, Log& log, UtcClock clock)
    : file_(std::move(file)), notifier_(&notifier), log_(&log), clock_(clock ? std::move(clock) : systemUtcSeconds) {
  // A file that cannot be used is logged and left on disk; a later schedule() overwrites it and
  // cancelAll() removes it.
  std::string error;
  scheduled_ = read(file_, error);
  if (!error.empty()) log_->warning("reminder: " + error + "; no reminder is scheduled");
  showIfDue();
}

std::string LocalNotifications::toJson(const StoredReminder& reminder) {
  const glm::vec4& c = reminder.smallIconColor;
  const nlohmann::json json = {{"version", kFormatVersion},
                               {"title", reminder.title},
                               {"body", reminder.body},
                               {"smallIcon", reminder.smallIcon},
                               {"smallIconColor", {c.r, c.g, c.b, c.a}},
                               {"dueUtc", reminder.dueUtc}};
  return json.dump(2) + "\n";
}

// No value with an empty `error` means there is no file, the normal case; no value with a text
// means the file exists but was refused or could not be read.
std::optional<StoredReminder> LocalNotifications::read(const std::filesystem::path& file, std::string& error) {
  error.clear();
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::error_code ec;
    // If even the existence test fails, `ec` is set and the file counts as unreadable, not as
    // missing.
    if (std::filesystem::exists(file, ec) || ec) error = "cannot read " + file.string();
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) {
    error = "cannot read " + file.string();
    return std::nullopt;
  }
  // With exceptions turned off, broken JSON comes back as a discarded value, tested below.
  const nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
  auto bad = [&](const std::string& why) {
    error = file.string() + " is not a reminder file (" + why + ")";
    return std::nullopt;
  };
  if (json.is_discarded()) return bad("not JSON");
  if (!json.is_object()) return bad("not an object");
  const auto version = json.find("version");
  if (version == json.end() || !version->is_number_integer() || version->get<int>() != kFormatVersion)
    return bad("unknown version");
  StoredReminder reminder;
  const auto title = json.find("title");
  const auto body = json.find("body");
  const auto due = json.find("dueUtc");
  if (title == json.end() || !title->is_string()) return bad("no title");
  if (body == json.end() || !body->is_string()) return bad("no body");
  if (due == json.end() || !due->is_number_integer()) return bad("no due time");
  reminder.title = title->get<std::string>();
  reminder.body = body->get<std::string>();
  reminder.dueUtc = due->get<std::int64_t>();
  // The icon and its colour may be absent and then keep StoredReminder's defaults, but a present
  // value of the wrong kind refuses the whole file.
  if (const auto icon = json.find("smallIcon"); icon != json.end()) {
    if (!icon->is_string()) return bad("smallIcon is not a text");
    reminder.smallIcon = icon->get<std::string>();
  }
  if (const auto colour = json.find("smallIconColor"); colour != json.end()) {
    if (!isUnitColour(*colour)) return bad("smallIconColor is not four numbers 0..1");
    for (int i = 0; i < 4; ++i) reminder.smallIconColor[i] = (*colour)[static_cast<std::size_t>(i)].get<float>();
  }
  return reminder;
}

std::string LocalNotifications::writeFile(const std::string& bytes) {
  // Without a store the file is written directly. Once one is set there is no way back to that
  // path: a lookup that gives null is a failure, reported as a text, where an empty string means
  // success.
  if (!store_) return writeFileDurably(file_.string(), bytes, FileOps::system());
  PrefsStore* store = *store_ ? (*store_)() : nullptr;
  return store != nullptr ? store->writeFile(file_.filename().string(), bytes) : "the record store is gone";
}

std::string LocalNotifications::removeFile() {
  if (store_) {
    PrefsStore* store = *store_ ? (*store_)() : nullptr;
    return store != nullptr ? store->removeFile(file_.filename().string()) : "the record store is gone";
  }
  std::error_code ec;
  // Removing a file that does not exist sets no error, so it counts as success.
  std::filesystem::remove(file_, ec);
  if (ec) return "cannot remove " + file_.string() + ": " + ec.message();
  // The file is already gone here, so a failed folder sync is only a warning; returning it as a
  // failure would keep scheduled_ alive without its file.
  if (const int failed = syncFolder(file_.parent_path().string(), FileOps::system()); failed != 0)
    log_->warning("reminder: the removal of " + file_.string() + " may not last (" + std::strerror(failed) + ")");
  return {};
}

bool LocalNotifications::write(const StoredReminder& reminder) {
  const std::string failure = writeFile(toJson(reminder));
  if (!failure.empty()) {
    log_->error("reminder: cannot keep the reminder in " + file_.string() + " (" + failure + ")");
    return false;
  }
  scheduled_ = reminder;
  // A new reminder gets its own warning if it cannot be shown.
  unavailableReported_ = false;
  return true;
}

bool LocalNotifications::remove() {
  if (const std::string failure = removeFile(); !failure.empty()) {
    log_->error("reminder: cannot remove " + file_.string() + " (" + failure + ")");
    return false;
  }
  scheduled_.reset();
  return true;
}

void LocalNotifications::cancelAll() {
  // The file is checked as well because one that read() refused leaves scheduled_ empty but still
  // has to go.
  if (scheduled_ || std::filesystem::exists(file_)) {
    if (remove()) log_->info("reminder: cancelled");
  }
}

void LocalNotifications::schedule(const Reminder& reminder) {
  // A negative delay becomes 0, due at the next check, and the upper bound keeps the sum with the
  // clock far from overflow.
  const std::int64_t delay = std::clamp<std::int64_t>(reminder.delay.count(), 0, kLongestDelay);
  StoredReminder stored;
  stored.title = reminder.title;
  stored.body = reminder.body;
  stored.smallIcon = reminder.smallIcon;
  for (int i = 0; i < 4; ++i) {
    const float c = reminder.smallIconColor[i];
    // clamp() would let NaN through, and JSON writes it as null, which read() would refuse at the
    // next start.
    stored.smallIconColor[i] = std::isfinite(c) ? std::clamp(c, 0.0f, 1.0f) : 1.0f;
  }
  stored.dueUtc = clock_() + delay;
  if (write(stored)) log_->info("reminder: scheduled \"" + stored.title + "\" in " + std::to_string(delay) + " s");
}

void LocalNotifications::showIfDue() {
  // showing_ blocks a second request while the notifier's answer is pending. A reminder due at
  // 1000 waits at clock 999 and goes out at 1000.
  if (!scheduled_ || showing_ || scheduled_->dueUtc > clock_()) return;
  showing_ = true;
  // The callback gets its own copy, since schedule() may replace scheduled_ before the answer
  // arrives.
  const StoredReminder reminder = *scheduled_;
  // The answer may come after this object is destroyed; the weak pointer then no longer locks and
  // `this` is not touched.
  std::weak_ptr<int> alive = alive_;
  notifier_->notify(reminder, [this, alive, reminder](const NotifyOutcome& outcome) {
    if (alive.lock()) shown(reminder, outcome);
  });
}

void LocalNotifications::shown(const StoredReminder& reminder, const NotifyOutcome& outcome) {
  showing_ = false;
  if (!outcome.shown) {
    // The reminder is still scheduled, so each later check tries again, but the warning is logged
    // once.
    if (unavailableReported_) return;  // the running game's checks say it once
    unavailableReported_ = true;
    log_->warning("reminder: \"" + reminder.title + "\" is due but cannot be shown (" + outcome.message +
                  "); it is kept for a later start");
    return;
  }
  log_->info("reminder: shown \"" + reminder.title + "\"");
  // A reminder scheduled while this one was on its way stays.
  if (scheduled_ == reminder) remove();
}

void LocalNotifications::endFrame(Engine& engine) {
  const Ticks now = engine.time().realTicks();
  if (now < nextCheck_) return;
  // Counted from now, not from the missed time, so a long frame causes one check instead of a
  // burst. Engine ticks only pace the checks; the UTC clock decides what is due.
  nextCheck_ = now + toTicks(kCheckSeconds);
  showIfDue();
}

}  // namespace rb
