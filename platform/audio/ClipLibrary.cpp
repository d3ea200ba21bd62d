/*
 * Hands out sound clips by name, remembering successes and failures alike so that the disk is
 * tried once per name. Names are checked before they become paths, and clips are opened with their
 * samples left in the file.
 */
#include "platform/audio/ClipLibrary.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "platform/core/DataNames.h"
#include "platform/core/DataRoot.h"
#include "platform/core/Log.h"

namespace rb {

ClipLibrary::ClipLibrary(std::filesystem::path folder, Log* log) : folder_(std::move(folder)), log_(log) {}

std::filesystem::path ClipLibrary::defaultFolder() {
  if (const char* env = std::getenv("RB_SOUNDS_DIR"); env != nullptr && env[0] != '\0') return env;
  // The error-code overloads turn a failed lookup into a skipped candidate instead of an
  // exception.
  std::error_code ec;
  // An installed tree keeps its generated sounds with the rest of its data.
  if (const auto installed = dataFile("sounds"); std::filesystem::is_directory(installed, ec)) return installed;
  // This link names the running binary on Linux; where it cannot be read, the step is skipped.
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const std::filesystem::path beside = exe.parent_path() / "data" / "sounds";
    if (std::filesystem::is_directory(beside, ec)) return beside;
  }
#ifdef RB_BUILD_SOUNDS_DIR
  return RB_BUILD_SOUNDS_DIR;
#else
  return "data/sounds";
#endif
}

// Asks the disk and not the caches, so a damaged file exists here though get() returns null for
// it.
bool ClipLibrary::exists(std::string_view name) const {
  if (!isPlainFileName(name)) return false;
  std::error_code ec;
  return std::filesystem::is_regular_file(folder_ / (std::string(name) + ".wav"), ec);
}

ClipRef ClipLibrary::get(std::string_view name) {
  if (auto it = clips_.find(name); it != clips_.end()) return it->second;
  if (missing_.contains(name)) return nullptr;
  if (!isPlainFileName(name)) {
    // A name from data that would reach outside the sounds folder is never tried.
    missing_.emplace(name);
    if (log_ != nullptr) log_->warning("audio: refused the clip name \"" + std::string(name) + "\" (not a plain name)");
    return nullptr;
  }
  try {
    ClipRef clip = openWav(folder_ / (std::string(name) + ".wav"));
    clips_.emplace(std::string(name), clip);
    return clip;
  } catch (const std::runtime_error& e) {
    // Remembering the failure limits the warning to one per name; a file added later is not
    // noticed by this library.
    missing_.emplace(name);
    if (log_ != nullptr) log_->warning(std::string("audio: ") + e.what());
    return nullptr;
  }
}

}  // namespace rb
