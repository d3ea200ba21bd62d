#pragma once
// The game's sound clips by name, loaded on first use from one folder of WAV files and kept for
// the whole run (an engine service). The folder, first match wins:
//   $RB_SOUNDS_DIR; sounds/ in the data root (an installed tree); data/sounds next to the
//   running binary (where the build writes them);
//   the build tree's data/sounds given at compile time.
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace rb {

class Log;

class ClipLibrary {
 public:
  explicit ClipLibrary(std::filesystem::path folder, Log* log = nullptr);

  static std::filesystem::path defaultFolder();

  // The clip "<folder>/<name>.wav"; nullptr (and one warning per name) when it is missing or
  // unreadable.
  ClipRef get(std::string_view name);
  bool exists(std::string_view name) const;
  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
  Log* log_;
  std::map<std::string, ClipRef, std::less<>> clips_;
  std::set<std::string, std::less<>> missing_;
};

}  // namespace rb
