/*
 * Runs helper programs as child processes and reports how each one ended. A launch turns the
 * arguments into a null-terminated array, spawns with prepared settings and records the pid and
 * its callback in children_. reapFinished later polls those pids and passes each outcome to its
 * callback. Nothing here blocks on a child, so an ending is noticed only at the next launch,
 * endFrame or explicit reapFinished call. The recording variant spawns nothing and calls back
 * before its launch returns.
 */
#include "platform/device/ProcessLauncher.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

extern char** environ;

namespace rb {

namespace {

std::string joined(const std::vector<std::string>& argv) {
  std::string line;
  for (const auto& a : argv) {
    if (!line.empty()) line += ' ';
    line += a;
  }
  return line;
}

// The spawn settings, released however the launch ends.
struct SpawnSettings {
  posix_spawn_file_actions_t actions{};
  posix_spawnattr_t attr{};
  // The first error number met while preparing. Once it is nonzero the remaining steps are
  // skipped, so launch reports the original cause.
  int failed = 0;
  // Destroying a spawn object that was never initialized is undefined, so each has its own flag.
  // If only the second init fails, the destructor releases the actions alone.
  bool haveActions = false;
  bool haveAttr = false;
  SpawnSettings() {
    failed = posix_spawn_file_actions_init(&actions);
    haveActions = failed == 0;
    if (failed == 0) failed = posix_spawnattr_init(&attr);
    haveAttr = haveActions && failed == 0;
    if (failed != 0) return;
    // Descriptor 0 of the child: a helper that reads its input gets end of file at once instead of
    // taking the game's.
    failed = posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // The game may block or ignore signals (SIGPIPE); the helper starts with the defaults.
    sigset_t none;
    sigset_t all;
    sigemptyset(&none);
    sigfillset(&all);
    if (failed == 0) failed = posix_spawnattr_setsigmask(&attr, &none);
    if (failed == 0) failed = posix_spawnattr_setsigdefault(&attr, &all);
    // Its own process group: a Ctrl-C meant for the game does not close the player's browser.
    if (failed == 0) failed = posix_spawnattr_setpgroup(&attr, 0);
    // The mask, default signals and group stored above take effect only through these flags.
    if (failed == 0)
      failed = posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);
  }
  ~SpawnSettings() {
    if (haveActions) posix_spawn_file_actions_destroy(&actions);
    if (haveAttr) posix_spawnattr_destroy(&attr);
  }
};

}  // namespace

SpawnLauncher::~SpawnLauncher() {
  // Whoever asked may be gone already. Children still running when the game ends are left to
  // the system, which reaps orphans.
  for (Child& child : children_) child.finished = nullptr;
  reapFinished();
}

LaunchResult SpawnLauncher::launch(const std::vector<std::string>& argv, Finished finished) {
  reapFinished();
  LaunchResult result;
  if (argv.empty() || argv[0].empty()) {
    result.error = EINVAL;
    result.message = "no program to run";
    return result;
  }
  // The pointers borrow the strings in argv, which outlive the spawn call. The const_cast only
  // satisfies the char* signature, and the final null marks the end of the array.
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  SpawnSettings settings;
  if (settings.failed != 0) {
    result.error = settings.failed;
    result.message = std::string("cannot prepare the launch: ") + std::strerror(settings.failed);
    return result;
  }
  pid_t pid = 0;
  // posix_spawnp returns the error number rather than setting errno, so the result itself is
  // compared and printed.
  const int failed = ::posix_spawnp(&pid, args[0], &settings.actions, &settings.attr, args.data(), environ);
  if (failed != 0) {
    result.error = failed;
    result.message = failed == ENOENT ? argv[0] + " is not installed (not found on PATH)"
                                      : "cannot start " + argv[0] + ": " + std::strerror(failed);
    return result;
  }
  children_.push_back(Child{pid, argv[0], std::move(finished)});
  lastPid_ = pid;
  result.started = true;
  return result;
}

std::size_t SpawnLauncher::reapFinished(Log* log) {
  struct Ended {
    Finished finished;
    bool succeeded;
    std::string how;
  };
  // Callbacks are moved here first because one that calls launch would change children_ while
  // erase_if is still walking it.
  std::vector<Ended> ended;
  std::erase_if(children_, [&](Child& child) {
    int status = 0;
    pid_t done = 0;
    do {
      done = ::waitpid(child.pid, &status, WNOHANG);
    } while (done < 0 && errno == EINTR);
    if (done == 0) return false;  // still running
    if (done < 0) {               // not ours any more (someone else reaped it)
      ended.push_back(Ended{std::move(child.finished), false, child.program + " was reaped elsewhere"});
      return true;
    }
    // Exit status 0 leaves `how` empty. Status 3 gives "PROGRAM exited with status 3", and a kill
    // by signal 9 gives "PROGRAM ended by signal 9".
    const bool succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    std::string how;
    if (!succeeded)
      how = child.program + (WIFEXITED(status) ? " exited with status " + std::to_string(WEXITSTATUS(status))
                                               : " ended by signal " + std::to_string(WTERMSIG(status)));
    if (log != nullptr && !succeeded) log->warning("launcher: " + how);
    ended.push_back(Ended{std::move(child.finished), succeeded, std::move(how)});
    return true;
  });
  // After the list is settled: a callback may launch again.
  for (Ended& e : ended)
    if (e.finished) e.finished(e.succeeded, e.how);
  return children_.size();
}

void SpawnLauncher::endFrame(Engine& engine) {
  if (!children_.empty()) reapFinished(&engine.log());
}

LaunchResult RecordingLauncher::launch(const std::vector<std::string>& argv, Finished finished) {
  LaunchResult result;
  result.simulated = true;
  if (argv.empty()) {
    result.message = "no program to run";
    return result;
  }
  launched_.push_back(argv);
  if (log_ != nullptr) log_->info("launcher: would run " + joined(argv));
  result.started = true;
  // Runs inside launch, before the caller has the result, whereas a spawned program's callback
  // comes from a later reap.
  if (finished) finished(true, {});
  return result;
}

}  // namespace rb
