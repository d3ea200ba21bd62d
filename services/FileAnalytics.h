#pragma once
// The local analytics back end: every event becomes one JSON object on a line of a file in the
// player's data folder ({"event":"LEVEL_COMPLETED: ","params":{"level":"level_01",...}}).
// Events wait in memory; flush() (and destruction) adds them to the file, written whole the
// store's atomic, durable way (temporary file, fsync, rename, fsync of the folder), so a kill
// never leaves half a line.
//
// In the game the file is written under the record store's lock (keepUnder): while the data
// folder is not locked, or once the store is gone, nothing is written and the events wait.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "services/Analytics.h"

namespace rb {

class PrefsStore;

class FileAnalytics : public Analytics {
 public:
  // The store now; nullptr once it is gone.
  using StoreLookup = std::function<PrefsStore*()>;
  static constexpr std::size_t kMaxWaiting = 1 << 20;  // bytes of events kept while none can be written

  explicit FileAnalytics(std::filesystem::path file);
  ~FileAnalytics() override;
  FileAnalytics(const FileAnalytics&) = delete;
  FileAnalytics& operator=(const FileAnalytics&) = delete;

  // From now on the file is written through the store (it must be in the store's folder).
  void keepUnder(StoreLookup store) { store_ = std::move(store); }

  void customEvent(std::string_view name, const Params& params = {}) override;
  void flush() override;
  const std::filesystem::path& file() const { return file_; }
  // The events not in the file yet.
  const std::string& waiting() const { return waiting_; }

 private:
  std::string write(const std::string& bytes);

  std::filesystem::path file_;
  std::string waiting_;
  std::optional<StoreLookup> store_;
};

}  // namespace rb
