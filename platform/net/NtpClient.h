#pragma once
// Network time: one NTP (version 3, client mode) query over UDP. It blocks the caller for at most
// the receive time-out.
#include <stdexcept>
#include <string>

namespace rb {

struct NtpServer {
  std::string host;
  int port = 123;
  int receiveTimeoutMs = 1000;  // how long the query waits for the reply
};

// Why a query failed: the name did not resolve, the socket failed, no or a short reply.
class NtpError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Milliseconds since the NTP epoch (1 January 1900) from the reply's transmit timestamp; throws
// NtpError when there is no usable reply.
double queryNtpTime(const NtpServer& server);

}  // namespace rb
