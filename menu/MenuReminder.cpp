/*
 * Replaces the pending reminder with a localized one, delayed by the stored number of days, unless
 * the last level has a best time.
 */
#include "menu/MenuReminder.h"

#include <chrono>
#include <cstdlib>

#include "localization/LocalizationSupport.h"
#include "menu/BestTime.h"
#include "menu/MenuActions.h"
#include "services/ReminderNotifications.h"
#include "store/Records.h"

namespace rb {

void MenuReminder::schedule() {
  auto* notifications = actions_.service<ReminderNotifications>();
  if (notifications == nullptr) {
    actions_.logOnce("menu: no reminder notifications service");
    return;
  }
  // Cancelling precedes the finished check, so a player who has completed the last level also
  // loses the old reminder.
  notifications->cancelAll();
  const GameKey lastLevelTime = key::level::bestTime.of(record::kLevelCount - 1);
  if (BestTime::exists(Records::getText(lastLevelTime))) return;  // the last level is finished
  const double days = std::atof(Records::getText(key::settings::reminderDays).c_str());
  Reminder reminder;
  reminder.title = LocalizationSupport::text("allert_head");
  reminder.body = LocalizationSupport::text("allert_body");
  // std::atof gives 0 for empty or non-numeric text, and negative values become 0 too; 1.5 days
  // gives 129600 s.
  reminder.delay = std::chrono::seconds(static_cast<long long>((days > 0 ? days : 0) * 86400.0));
  notifications->schedule(reminder);
}

}  // namespace rb
