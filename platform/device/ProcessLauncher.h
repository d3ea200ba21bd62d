#pragma once
// Starting helper programs (the browser opener, the desktop notifier) from an argument vector,
// never through a shell, and without waiting for them. The real launcher spawns the program;
// the recording one (headless runs, tests) only logs and keeps what it would have run.
#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/EngineHook.h"

namespace rb {

class Log;

struct LaunchResult {
  bool started = false;    // the program was started (or, recorded, would have been)
  bool simulated = false;  // nothing was run: a recording launcher
  int error = 0;           // errno when it could not be started (ENOENT: not installed)
  std::string message;     // what went wrong, for the log
};

class ProcessLauncher {
 public:
  // How a started program ended: true for exit status 0; `how` describes any other end.
  using Finished = std::function<void(bool succeeded, const std::string& how)>;
  virtual ~ProcessLauncher() = default;
  // argv[0] is looked up on PATH; every further entry reaches the program as one argument.
  // `finished` runs on the game thread once the started program has ended (never when it
  // could not be started).
  virtual LaunchResult launch(const std::vector<std::string>& argv, Finished finished = {}) = 0;
};

// posix_spawnp with the default signal mask and dispositions, stdin from /dev/null, in a
// process group of its own. Children are reaped without blocking: at every launch, at the end
// of every frame while one runs (as an engine hook), and on destruction (which runs no
// `finished` any more); only our own children are waited for, by pid, so other code's children
// keep their exit status.
class SpawnLauncher : public ProcessLauncher, public EngineHook {
 public:
  SpawnLauncher() = default;
  SpawnLauncher(const SpawnLauncher&) = delete;
  SpawnLauncher& operator=(const SpawnLauncher&) = delete;
  ~SpawnLauncher() override;

  LaunchResult launch(const std::vector<std::string>& argv, Finished finished = {}) override;
  // Collects the children that have ended (a failed exit is logged when `log` is given).
  // Returns how many still run.
  std::size_t reapFinished(Log* log = nullptr);
  std::size_t running() const { return children_.size(); }
  pid_t lastPid() const { return lastPid_; }  // the last child started, for tests and diagnostics

  void endFrame(Engine& engine) override;

 private:
  struct Child {
    pid_t pid;
    std::string program;
    Finished finished;
  };
  std::vector<Child> children_;
  pid_t lastPid_ = 0;
};

// Runs nothing: logs "launcher: would run ARGS" and keeps every argument vector; the program
// counts as succeeded at once.
class RecordingLauncher : public ProcessLauncher {
 public:
  explicit RecordingLauncher(Log* log = nullptr) : log_(log) {}
  LaunchResult launch(const std::vector<std::string>& argv, Finished finished = {}) override;
  const std::vector<std::vector<std::string>>& launched() const { return launched_; }

 private:
  Log* log_;
  std::vector<std::vector<std::string>> launched_;
};

}  // namespace rb
