#pragma once
// Network time: one NTP (version 3, client mode) query over UDP to the server configured in
// the game configuration (data/config/game.json, "services"). No game flow depends on it; it blocks the caller for at most the
// receive time-out (1 s by default).
#include "services/ServicesConfig.h"

namespace rb {

class Log;

class GameTime {
 public:
  // Milliseconds since the NTP epoch (1 January 1900) from the reply's transmit timestamp, or
  // 0 when the query fails. A failure is logged as "Could not get NTP time: " and the reason,
  // to `log` when given, else to stderr.
  static double NtpTime(Log* log = nullptr);
  static double NtpTime(const TimeQueryServer& server, Log* log = nullptr);
};

}  // namespace rb
