/*
 * Wraps POSIX file calls so that they return 0 or an errno value, and builds a whole-file
 * replacement from them. The data travels through a temporary file that is written, synced, closed
 * and renamed over the target, after which the folder is synced. The sync must come before the
 * rename, or a power cut could leave the final name on incomplete contents.
 */
#include "platform/prefs/FileOps.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace rb {

int FileOps::writeAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      // A signal arrived before a byte was written, so the same range is tried again.
      if (errno == EINTR) continue;
      return errno;
    }
    // No progress on a non-empty request would make this loop spin forever, so it is reported as
    // an I/O error.
    if (n == 0) return EIO;
    // A write may be short: if 4 of 10 bytes went out, the next round sends 6 from offset 4.
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

int FileOps::fsync(int fd) { return ::fsync(fd) == 0 ? 0 : errno; }

int FileOps::rename(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int FileOps::link(const std::string& from, const std::string& to) {
  return ::link(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

FileOps& FileOps::system() {
  static FileOps ops;
  return ops;
}

int syncFolder(const std::string& folder, FileOps& io) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int err = io.fsync(fd);
  ::close(fd);
  return err;
}

std::string writeFileDurably(const std::string& path, std::string_view bytes, FileOps& io) {
  const std::string temp = path + ".tmp";
  // O_TRUNC empties a temporary file left by an earlier run, and mode 0600 makes a new one
  // readable by its owner alone.
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return "cannot create " + temp + ": " + std::strerror(errno);
  // Takes the error as an argument because the unlink inside may change errno before the message
  // is built.
  auto fail = [&](std::string_view step, int err) {
    ::unlink(temp.c_str());
    std::string message(step);
    message += ' ';
    message += temp;
    message += ": ";
    message += std::strerror(err);
    return message;
  };
  if (const int err = io.writeAll(fd, bytes); err != 0) {
    ::close(fd);
    return fail("cannot write", err);
  }
  if (const int err = io.fsync(fd); err != 0) {
    ::close(fd);
    return fail("cannot sync", err);
  }
  if (::close(fd) != 0) return fail("cannot close", errno);
  if (const int err = io.rename(temp, path); err != 0) return fail("cannot rename", err);
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  // A bare file name such as "prefs.dat" has an empty parent path, which open() would refuse, so
  // the current folder is used.
  const std::filesystem::path folder = parent.empty() ? std::filesystem::path(".") : parent;
  if (const int err = syncFolder(folder.string(), io); err != 0) {
    std::string message = "cannot sync the folder ";
    message += folder.string();
    message += ": ";
    message += std::strerror(err);
    return message;
  }
  return {};
}

}  // namespace rb
