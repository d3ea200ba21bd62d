/*
 * Asks a time server for the time over UDP and returns its transmit timestamp in milliseconds.
 * queryNtpTime resolves the host, uses the first address found, sends one request and waits for
 * one reply. A step that fails throws NtpError, and the small owner types free the address list
 * and the socket on the way out. The result counts from NTP's epoch, 1900, not from 1970.
 */
#include "platform/net/NtpClient.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>

namespace rb {

namespace {

constexpr std::size_t kPacketSize = 48;
constexpr std::uint8_t kClientRequest = 0x1B;  // leap indicator 0, version 3, mode 3 (client)
constexpr std::size_t kTransmitSeconds = 40;
constexpr std::size_t kTransmitFraction = 44;

std::string systemError(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

struct AddrInfoFree {
  void operator()(addrinfo* info) const { freeaddrinfo(info); }
};

class Socket {
 public:
  explicit Socket(int fd) : fd_(fd) {}
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  ~Socket() {
    if (fd_ >= 0) close(fd_);
  }
  int fd() const { return fd_; }

 private:
  int fd_;
};

// Each byte is widened before the shift, since a plain uint8_t becomes a signed int and 0x80 << 24
// would not fit in it. `at` may be at most 44.
std::uint32_t bigEndian32(const std::array<std::uint8_t, kPacketSize>& packet, std::size_t at) {
  return (std::uint32_t{packet[at]} << 24) | (std::uint32_t{packet[at + 1]} << 16) |
         (std::uint32_t{packet[at + 2]} << 8) | std::uint32_t{packet[at + 3]};
}

}  // namespace

double queryNtpTime(const NtpServer& server) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_DGRAM;
  hints.ai_protocol = IPPROTO_UDP;
  addrinfo* found = nullptr;
  const std::string port = std::to_string(server.port);
  if (const int rc = getaddrinfo(server.host.c_str(), port.c_str(), &hints, &found); rc != 0)
    throw NtpError("cannot resolve " + server.host + ": " + gai_strerror(rc));
  const std::unique_ptr<addrinfo, AddrInfoFree> addresses(found);
  const addrinfo& first = *addresses;

  Socket socket(::socket(first.ai_family, first.ai_socktype, first.ai_protocol));
  if (socket.fd() < 0) throw NtpError(systemError("socket"));
  // On a UDP socket connect sends nothing; it fixes the peer, so send and recv need no address and
  // datagrams from elsewhere are not delivered.
  if (connect(socket.fd(), first.ai_addr, first.ai_addrlen) != 0) throw NtpError(systemError("connect"));
  timeval timeout{};
  // 1500 ms becomes 1 s and 500000 µs. A timeout of 0 makes recv wait without limit.
  timeout.tv_sec = server.receiveTimeoutMs / 1000;
  timeout.tv_usec = static_cast<suseconds_t>(server.receiveTimeoutMs % 1000) * 1000;
  if (setsockopt(socket.fd(), SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout) != 0)
    throw NtpError(systemError("setsockopt"));

  std::array<std::uint8_t, kPacketSize> packet{};
  packet[0] = kClientRequest;
  if (send(socket.fd(), packet.data(), packet.size(), 0) != static_cast<ssize_t>(packet.size()))
    throw NtpError(systemError("send"));
  const ssize_t received = recv(socket.fd(), packet.data(), packet.size(), 0);
  if (received < 0) {
    // An expired SO_RCVTIMEO shows up as one of these two codes.
    if (errno == EAGAIN || errno == EWOULDBLOCK)
      throw NtpError("no reply from " + server.host + " within " + std::to_string(server.receiveTimeoutMs) + " ms");
    throw NtpError(systemError("recv"));
  }
  if (received != static_cast<ssize_t>(packet.size()))
    throw NtpError("short reply (" + std::to_string(received) + " bytes)");

  const std::uint64_t seconds = bigEndian32(packet, kTransmitSeconds);
  const std::uint64_t fraction = bigEndian32(packet, kTransmitFraction);
  // The fraction counts units of 1/2^32 s, so 0x80000000 gives 500 ms; the shift rounds down.
  // 64-bit operands keep the products from overflowing, and the sum stays below 2^53, so the
  // double is exact.
  const std::uint64_t milliseconds = seconds * 1000 + ((fraction * 1000) >> 32);
  return static_cast<double>(milliseconds);
}

}  // namespace rb
