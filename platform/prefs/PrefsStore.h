#pragma once
// The player's preferences store: text and integer values by key, kept in one file in the data
// folder and written only by flush().
//
// File "prefs.dat": a format line, the entries, and a checksum line over everything before it.
// A flush writes a temporary file, fsyncs it, keeps the current file as "prefs.dat.bak" (a hard
// link, so the swap is atomic), renames the new file into place and fsyncs the folder; a kill at
// any point leaves either the old or the new state. Loading verifies format and checksum and
// falls back to the backup; when both are damaged they are set aside
// ("set-aside/prefs.dat.damaged-...") and an error is logged: the store starts empty, but nothing is thrown away.
//
// One running game per data folder: the constructor takes an exclusive lock on "lock" in the
// folder and throws PrefsLockedError when another process holds it. When the lock cannot be
// taken for another reason (a read-only folder, "lock" is a folder), nothing is ever written
// and writable() says so, for the player's notice.
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace rb {

class FileOps;
class Log;

class PrefsLockedError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class PrefsStore {
 public:
  static constexpr int kFormatVersion = 1;
  static constexpr std::string_view kFileName = "prefs.dat";
  // Where stored states the player may want back are kept, in the data folder.
  static constexpr std::string_view kSetAsideFolder = "set-aside";

  enum class LoadSource { Empty, Main, Backup, Damaged };

  // Opens the store in `folder` (which must exist). `io` is for tests; by default the system.
  PrefsStore(std::filesystem::path folder, Log& log, FileOps* io = nullptr);
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;
  ~PrefsStore();

  bool hasKey(std::string_view key) const;
  // The text of a key: a text value as stored, an integer in decimal; "" when absent.
  std::string getString(std::string_view key, std::string_view fallback = {}) const;
  // An integer value; a text value that is a whole decimal number counts too.
  int getInt(std::string_view key, int fallback = 0) const;
  void setString(std::string_view key, std::string value);
  void setInt(std::string_view key, int value);
  void deleteKey(std::string_view key);
  std::vector<std::string> keys() const;

  // A text value of the backup file as it stands on disk ("" when absent or the backup is
  // damaged), so the caller can judge the backup before it gives up the main file's values.
  std::string backupString(std::string_view key) const;
  // Replaces the values with the backup's when the backup passes its checks. The next flush
  // then rewrites the main file from them and leaves the backup as it is.
  bool useBackup();

  // Writes every value durably. Returns false when any step failed: the failure is logged,
  // the last good file stays as it was, the values stay in memory and the next flush tries
  // again from the start.
  bool flush();
  bool dirty() const { return dirty_; }

  // The data folder's other files the game keeps (the analytics log, the reminder), by a plain
  // file name: written the store's atomic, durable way and only while the store holds the
  // folder's lock. Return "" on success, else what failed or why nothing was written.
  std::string writeFile(std::string_view name, std::string_view bytes);
  std::string removeFile(std::string_view name);

  const std::filesystem::path& folder() const { return folder_; }
  std::filesystem::path file() const { return folder_ / std::string(kFileName); }
  std::filesystem::path backupFile() const { return folder_ / (std::string(kFileName) + ".bak"); }
  std::filesystem::path setAsideFolder() const { return folder_ / std::string(kSetAsideFolder); }
  LoadSource loadSource() const { return loadSource_; }
  // False when the folder could not be opened for writing or locked at start: no flush will succeed.
  bool writable() const { return writable_; }
  // The files set aside by the last load (both damaged), for the player's report.
  const std::vector<std::filesystem::path>& setAside() const { return setAside_; }

  // The file form of a set of values, and its strict reading (nullopt on any damage).
  using Value = std::variant<std::string, int>;
  using Values = std::map<std::string, Value, std::less<>>;
  static std::string serialize(const Values& values);
  static std::optional<Values> parse(std::string_view bytes);

 private:
  void lock();
  void refuseWrites(int err);
  void removeLeftovers();
  void load();
  void refreshBackup();

  std::filesystem::path folder_;
  Log* log_;
  FileOps* io_;
  int lockFd_ = -1;
  Values values_;
  bool dirty_ = false;
  bool writable_ = true;
  LoadSource loadSource_ = LoadSource::Empty;
  std::vector<std::filesystem::path> setAside_;
};

}  // namespace rb
