/*
 * Asks a time server for the time and turns a thrown NtpError into one logged line and the result
 * 0, so a caller tests for 0 instead of catching.
 */
#include "services/GameTime.h"

#include <iostream>
#include <string>

#include "platform/core/Log.h"
#include "platform/net/NtpClient.h"

namespace rb {

double GameTime::NtpTime(Log* log) { return NtpTime(ServicesConfig::game().timeQuery, log); }

double GameTime::NtpTime(const TimeQueryServer& server, Log* log) {
  try {
    return queryNtpTime({server.host, server.port, server.receiveTimeoutMs});
  } catch (const NtpError& e) {
    const std::string line = std::string("Could not get NTP time: ") + e.what();
    if (log != nullptr)
      log->warning(line);
    else
      std::cerr << line << '\n';
    return 0.0;
  }
}

}  // namespace rb
