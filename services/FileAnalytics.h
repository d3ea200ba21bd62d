#pragma once
// The local analytics back end: every event becomes one JSON object on a line of a file in the
// player's data folder ({"event":"LEVEL_COMPLETED: ","params":{"level":"level_01",...}}).
// Lines are appended; flush() (and destruction) pushes them to the file.
#include <filesystem>
#include <fstream>

#include "services/Analytics.h"

namespace rb {

class FileAnalytics : public Analytics {
 public:
  explicit FileAnalytics(std::filesystem::path file);
  ~FileAnalytics() override;
  FileAnalytics(const FileAnalytics&) = delete;
  FileAnalytics& operator=(const FileAnalytics&) = delete;

  void customEvent(std::string_view name, const Params& params = {}) override;
  void flush() override;
  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
  std::ofstream out_;
};

}  // namespace rb
