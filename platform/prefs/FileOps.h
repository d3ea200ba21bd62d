#pragma once
// The few file-system calls a durable write makes, behind an interface so tests can make any
// one of them fail (a full disk, an fsync error) without a broken disk.
#include <string>
#include <string_view>

namespace rb {

class FileOps {
 public:
  virtual ~FileOps() = default;
  // Each returns 0 on success, else an errno value.
  virtual int writeAll(int fd, std::string_view bytes);
  virtual int fsync(int fd);
  virtual int rename(const std::string& from, const std::string& to);
  virtual int link(const std::string& from, const std::string& to);

  static FileOps& system();
};

// Writes `bytes` to `path` atomically and durably: a temporary file in the same folder is
// written and fsynced, renamed over `path`, then the folder is fsynced. Returns "" on success,
// else what failed (the old file is then untouched). Never retries a failed fsync.
std::string writeFileDurably(const std::string& path, std::string_view bytes, FileOps& io);
// fsync of a folder, so a rename in it survives a power cut. Returns 0 or an errno value.
int syncFolder(const std::string& folder, FileOps& io);

}  // namespace rb
