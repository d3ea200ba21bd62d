#include "app/DataDir.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "platform/audio/ClipLibrary.h"
#include "platform/core/DataNames.h"
#include "platform/core/DataRoot.h"

namespace rb {

std::filesystem::path defaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/')
    return std::filesystem::path(xdg) / "ridgeball";
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0')
    return std::filesystem::path(home) / ".local" / "share" / "ridgeball";
  return std::filesystem::current_path() / ".ridgeball";
}

std::filesystem::path prepareDataDir(const std::optional<std::string>& requested) {
  const std::filesystem::path dir = requested ? std::filesystem::path(*requested) : defaultDataDir();
  // The player's folder is theirs alone (0700), like the files the store keeps in it.
  if (!makePrivateFolder(dir)) throw std::runtime_error("cannot create the data folder " + dir.string());
  return dir;
}

std::filesystem::path makeFreshDataDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "ridgeball-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary data folder");
  return pattern;
}

namespace {

// What every run opens before its first frame; the courses are the level_*.json in courses/.
constexpr std::string_view kRequiredFiles[] = {
    "config/game.json", "config/world.json", "audio/sounds.json", "strings/English.xml", "strings/Russian.xml",
    "menu/world_map.json", "menu/sky.json", "intro/sky.json"};

bool hasCourse(const std::filesystem::path& folder) {
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->path().filename().string().starts_with("level_") && it->path().extension() == ".json" &&
        it->is_regular_file(ec))
      return true;
  return false;
}

std::string joined(const std::vector<std::string>& items) {
  std::string out;
  for (const auto& item : items) out += (out.empty() ? "" : ", ") + item;
  return out;
}

}  // namespace

// Through the environment, where the data root already looks first: every loader, whichever
// layer it lives in, sees the same folder without one being handed down to it.
void useDataRoot(std::string_view dir) {
  const std::string absolute = std::filesystem::absolute(std::filesystem::path(dir)).lexically_normal().string();
  ::setenv("RB_DATA_DIR", absolute.c_str(), 1);
}

std::vector<std::string> missingGameData(const std::filesystem::path& root, const std::filesystem::path& soundsFolder) {
  std::vector<std::string> missing;
  std::error_code ec;
  for (std::string_view file : kRequiredFiles)
    if (!std::filesystem::is_regular_file(root / file, ec)) missing.emplace_back(file);
  if (!hasCourse(root / "courses")) missing.emplace_back("courses/level_*.json");
  // clips.txt is the sound generator's list of what it wrote: without it there are no sounds.
  if (!std::filesystem::is_regular_file(soundsFolder / "clips.txt", ec))
    missing.push_back((soundsFolder / "clips.txt").string() + " (the generated sounds)");
  return missing;
}

std::filesystem::path requireGameData() {
  const DataRootInputs inputs = processDataRootInputs();
  const auto root = findDataRoot(inputs);
  if (!root) {
    std::vector<std::string> looked;
    for (const auto& dir : dataRootCandidates(inputs)) looked.push_back(dir.string());
    throw std::runtime_error("the game's data folder is missing: none of " + joined(looked) +
                             " exists (reinstall the game, or give the folder with --data-root DIR)");
  }
  const auto missing = missingGameData(*root, ClipLibrary::defaultFolder());
  if (!missing.empty())
    throw std::runtime_error("the game's data folder " + root->string() + " is incomplete: missing " + joined(missing));
  return *root;
}

}  // namespace rb
