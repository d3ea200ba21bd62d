// The time query against real UDP peers on loopback: a chrony server, a scripted server that
// answers with known bytes, and one that never answers.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <thread>

#include "platform/core/Log.h"
#include "services/GameTime.h"

extern char** environ;

namespace rb::test {
namespace {

// NTP counts from 1900 and Unix time from 1970: 70 years with 17 leap days are 25,567 days, times
// 86,400 seconds gives 2,208,988,800.
constexpr double kUnixEpochInNtpMs = 2'208'988'800.0 * 1000.0;

// A UDP socket bound to a free loopback port.
class LoopbackUdp {
 public:
  LoopbackUdp() : fd_(socket(AF_INET, SOCK_DGRAM, 0)) {
    sockaddr_in address{};
    // sin_port stays 0, which asks the kernel to pick a free port; getsockname below reads back
    // which one it chose.
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
  }
  // The object owns its descriptor; a copy would close the same number twice.
  LoopbackUdp(const LoopbackUdp&) = delete;
  LoopbackUdp& operator=(const LoopbackUdp&) = delete;
  ~LoopbackUdp() { close(fd_); }
  int fd() const { return fd_; }
  int port() const { return port_; }

 private:
  int fd_;
  int port_ = 0;
};

TimeQueryServer loopback(int port, int timeoutMs) {
  TimeQueryServer server;
  server.host = "127.0.0.1";
  server.port = port;
  server.receiveTimeoutMs = timeoutMs;
  return server;
}

// Reads the same system clock that chronyd serves, in milliseconds, so the two can be compared
// directly.
double unixNowMs() {
  using namespace std::chrono;
  return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

// Gives the first candidate that can be executed, or an empty path, which the caller turns into a
// skipped test.
std::filesystem::path findChronyd() {
  for (const char* candidate : {"/usr/sbin/chronyd", "/usr/bin/chronyd", "/sbin/chronyd"})
    if (access(candidate, X_OK) == 0) return candidate;
  return {};
}

// chronyd serving the local clock on a loopback port, in a folder of its own.
class ChronyServer {
 public:
  // Returns as soon as the process is spawned, which may be before chronyd has opened its port, so
  // callers have to retry their first query.
  ChronyServer(const std::filesystem::path& chronyd, const std::filesystem::path& folder, int port) {
    std::filesystem::create_directories(folder);
    const auto conf = folder / "chrony.conf";
    // "local" lets chronyd answer although it has no time source of its own, and "allow" admits
    // the loopback client. The temporary stream closes the file before chronyd is started on it.
    std::ofstream(conf) << "port " << port << "\n"
                        << "bindaddress 127.0.0.1\n"
                        << "allow 127.0.0.1\n"
                        << "local stratum 10\n"
                        << "cmdport 0\n"
                        << "bindcmdaddress /\n"  // no command socket: runs side by side
                        << "pidfile " << (folder / "chronyd.pid").string() << "\n";
    // These strings are named because the argument list holds bare pointers into them, which must
    // stay valid until the spawn.
    const std::string program = chronyd.string();
    const std::string confPath = conf.string();
    const std::string log = (folder / "chronyd.log").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // -x: never touch the system clock; -d: stay in the foreground; -u: keep the current user.
    std::array<const char*, 8> argv{program.c_str(), "-x", "-d", "-f", confPath.c_str(), "-u", "root", nullptr};
    // The list ends at its first null, so without root the program gets only "-x -d -f" and the
    // file; "-u root" is cut off.
    if (geteuid() != 0) argv[5] = nullptr;
    std::vector<char*> args;
    for (const char* a : argv) args.push_back(const_cast<char*>(a));
    // posix_spawn returns an error number and not -1. Setting pid_ to -1 on failure keeps the
    // destructor from signalling: kill with -1 would reach every process this user may signal.
    if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, args.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
  }
  ChronyServer(const ChronyServer&) = delete;
  ChronyServer& operator=(const ChronyServer&) = delete;
  ~ChronyServer() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      // Waiting collects the child, so it neither stays as a zombie nor outlives this object.
      waitpid(pid_, nullptr, 0);
    }
  }
  // Says only that the process was spawned, not that it answers yet.
  bool started() const { return pid_ > 0; }

 private:
  pid_t pid_ = -1;
};

TEST(TimeQueryTest, ChronyOnLoopbackGivesTheCurrentTime) {
  const auto chronyd = findChronyd();
  if (chronyd.empty()) GTEST_SKIP() << "chronyd is not installed (tools/deps.sh installs chrony)";
  int port = 0;
  {
    LoopbackUdp probe;  // a free port, released for chronyd to take
    port = probe.port();
  }
  const auto folder = std::filesystem::temp_directory_path() / ("rb_chrony_" + std::to_string(getpid()));
  ChronyServer chrony(chronyd, folder, port);
  ASSERT_TRUE(chrony.started());

  // chronyd needs a moment to open its port: ask until it answers (at most about 10 s).
  Log log;
  double ntp = 0;
  // NtpTime gives 0 for a failed query, so 0 doubles as "no answer yet".
  for (int attempt = 0; attempt < 50 && ntp == 0; ++attempt) {
    ntp = GameTime::NtpTime(loopback(port, 200), &log);
    if (ntp == 0) std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  // The log is read before the folder goes, and the folder goes before the ASSERT, which leaves
  // the function when it fails.
  std::string chronyLog;
  if (std::ifstream in(folder / "chronyd.log"); in) chronyLog.assign(std::istreambuf_iterator<char>(in), {});
  std::filesystem::remove_all(folder);
  ASSERT_NE(ntp, 0) << "chronyd never answered on port " << port << "; its log:\n" << chronyLog;
  // chronyd serves this machine's clock, so the answer is the current time since 1900.
  EXPECT_NEAR(ntp - kUnixEpochInNtpMs, unixNowMs(), 5000.0);
}

TEST(TimeQueryTest, ReadsTheTransmitTimestampOfTheReply) {
  LoopbackUdp server;
  std::array<std::uint8_t, 48> request{};
  ssize_t requestSize = 0;
  std::thread answer([&] {
    sockaddr_in from{};
    socklen_t length = sizeof from;
    // Blocks until the query arrives and notes the sender's address, the only place the reply can
    // be sent to.
    requestSize = recvfrom(server.fd(), request.data(), request.size(), 0, reinterpret_cast<sockaddr*>(&from), &length);
    std::array<std::uint8_t, 48> reply{};
    // 0x1C is binary 00 011 100: no leap warning, version 3, mode 4 for a server. The request's
    // 0x1B differs only in its mode, 3 for a client.
    reply[0] = 0x1C;
    // Transmit timestamp: 0xE0000001 seconds and a fraction of exactly three quarters.
    const std::array<std::uint8_t, 8> transmit{0xE0, 0x00, 0x00, 0x01, 0xC0, 0x00, 0x00, 0x00};
    // The transmit timestamp is the last 8 of the 48 bytes. The other timestamps stay zero, so
    // reading the wrong one could not give the expected time.
    std::copy(transmit.begin(), transmit.end(), reply.begin() + 40);
    sendto(server.fd(), reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&from), length);
  });
  const double ms = GameTime::NtpTime(loopback(server.port(), 2000));
  // The join must come before the checks: the thread writes request and requestSize, and only
  // after it has ended may they be read here.
  answer.join();

  ASSERT_EQ(requestSize, 48);
  EXPECT_EQ(request[0], 0x1B);
  EXPECT_TRUE(std::all_of(request.begin() + 1, request.end(), [](std::uint8_t b) { return b == 0; }));
  // 0xE0000001 is 3,758,096,385 seconds, more than a signed 32-bit number holds, and 0xC0000000 /
  // 2^32 is 0.75, or 750 ms. The sum is a whole number well below 2^53, so a double holds it
  // exactly and plain equality is right.
  EXPECT_EQ(ms, 3758096385.0 * 1000 + 750);
}

TEST(TimeQueryTest, FailuresGiveZeroAndALogLine) {
  struct Case {
    const char* what;
    TimeQueryServer server;
    const char* reason;
  };
  LoopbackUdp silent;  // bound but never read: the query must give up after its time-out
  LoopbackUdp shortReply;
  std::thread answer([&] {
    std::array<std::uint8_t, 48> buffer{};
    sockaddr_in from{};
    socklen_t length = sizeof from;
    recvfrom(shortReply.fd(), buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&from), &length);
    // 12 bytes end well before the transmit timestamp at byte 40, so there is no time to read in
    // this reply.
    sendto(shortReply.fd(), buffer.data(), 12, 0, reinterpret_cast<sockaddr*>(&from), length);
  });
  TimeQueryServer unknown = loopback(123, 200);
  // The ending .invalid is reserved and never resolves, so this case fails at the name lookup.
  unknown.host = "no-such-host.invalid";
  const Case cases[] = {
      {"silent server", loopback(silent.port(), 300), "no reply"},
      {"short reply", loopback(shortReply.port(), 2000), "short reply"},
      {"unknown host", unknown, "cannot resolve"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh log for each case, so the count below shows that one failure writes exactly one
    // line.
    Log log;
    EXPECT_EQ(GameTime::NtpTime(c.server, &log), 0.0);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].rfind("Could not get NTP time: ", 0), 0u) << log.lines()[0];
    EXPECT_NE(log.lines()[0].find(c.reason), std::string::npos) << log.lines()[0];
  }
  answer.join();
}

TEST(TimeQueryTest, TheGameConfigNamesAServerAndALeaderboardPerLevel) {
  const ServicesConfig config = ServicesConfig::load(ServicesConfig::gameFile());
  EXPECT_FALSE(config.timeQuery.host.empty());
  EXPECT_EQ(config.timeQuery.port, 123);
  EXPECT_EQ(config.timeQuery.receiveTimeoutMs, 1000);
  ASSERT_EQ(config.levelTimeLeaderboards.size(), 20u);
  for (const auto& id : config.levelTimeLeaderboards) EXPECT_EQ(id.size(), 18u) << id;
  // Levels 0 to 19 have boards of their own. 20 is one past the end and -1 lies before the start,
  // so both must fall back to the default board and not index the list.
  EXPECT_EQ(config.levelLeaderboard(7), config.levelTimeLeaderboards[7]);
  EXPECT_EQ(config.levelLeaderboard(20), config.levelTimeLeaderboardDefault);
  EXPECT_EQ(config.levelLeaderboard(-1), config.levelTimeLeaderboardDefault);
}

}  // namespace
}  // namespace rb::test
