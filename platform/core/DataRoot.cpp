/*
 * Gathers the places game data may live from the environment, the running binary and two
 * build-time paths, ranks them, and picks the first that is a folder. Reading the process and
 * ranking are kept apart: the ranking depends only on the inputs it is given, apart from resolving
 * paths for the build-tree test. dataFile repeats the whole chain on each call.
 */
#include "platform/core/DataRoot.h"

#include <cstdlib>
#include <system_error>

namespace rb {

namespace {

// An empty variable counts as unset, so an empty RB_DATA_DIR does not override anything.
std::optional<std::string> environment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || value[0] == '\0') return std::nullopt;
  return std::string(value);
}

// Empty items are skipped too: "/a::b:/c" gives /a and /c.
std::vector<std::filesystem::path> splitSearchPath(std::string_view list) {
  std::vector<std::filesystem::path> dirs;
  while (!list.empty()) {
    const std::size_t colon = list.find(':');
    const std::string_view item = list.substr(0, colon);
    // The XDG rule: relative entries are invalid and ignored.
    if (!item.empty() && item.front() == '/') dirs.emplace_back(item);
    list = colon == std::string_view::npos ? std::string_view{} : list.substr(colon + 1);
  }
  return dirs;
}

bool insideFolder(const std::filesystem::path& file, const std::filesystem::path& folder) {
  if (file.empty() || folder.empty()) return false;
  std::error_code ec;
  // Compared by path component, not by text: against /b/build, /b/build/bin/x gives bin/x and
  // passes, while /b/build-old/x gives ../build-old/x and fails.
  const auto relative = std::filesystem::weakly_canonical(file, ec).lexically_relative(
      std::filesystem::weakly_canonical(folder, ec));
  return !ec && !relative.empty() && *relative.begin() != "..";
}

}  // namespace

std::vector<std::filesystem::path> dataRootCandidates(const DataRootInputs& inputs) {
  if (inputs.overrideRoot) return {*inputs.overrideRoot};
  std::vector<std::filesystem::path> candidates;
  if (!inputs.executable.empty())
    candidates.push_back(inputs.executable.parent_path().parent_path() / "share" / "ridgeball");
  if (insideFolder(inputs.executable, inputs.buildDir)) candidates.push_back(inputs.sourceData);
  const std::string xdg = inputs.xdgDataDirs.empty() ? "/usr/local/share:/usr/share" : inputs.xdgDataDirs;
  for (const auto& dir : splitSearchPath(xdg)) candidates.push_back(dir / "ridgeball");
  return candidates;
}

DataRootInputs processDataRootInputs() {
  DataRootInputs inputs;
  if (auto root = environment("RB_DATA_DIR")) inputs.overrideRoot = std::filesystem::path(*root);
  std::error_code ec;
  inputs.executable = std::filesystem::read_symlink("/proc/self/exe", ec);
  // An empty path drops both candidates that depend on the executable.
  if (ec) inputs.executable.clear();
  inputs.xdgDataDirs = environment("XDG_DATA_DIRS").value_or("");
  inputs.buildDir = RB_BUILD_DIR;
  inputs.sourceData = RB_SOURCE_DATA_DIR;
  return inputs;
}

std::optional<std::filesystem::path> findDataRoot(const DataRootInputs& inputs) {
  for (const auto& dir : dataRootCandidates(inputs)) {
    std::error_code ec;
    if (std::filesystem::is_directory(dir, ec)) return dir;
  }
  return std::nullopt;
}

std::filesystem::path dataRoot() {
  const DataRootInputs inputs = processDataRootInputs();
  if (auto found = findDataRoot(inputs)) return *found;
  const auto candidates = dataRootCandidates(inputs);
  // The list is empty when the executable is unknown and XDG_DATA_DIRS holds only relative
  // entries.
  return candidates.empty() ? std::filesystem::path("share/ridgeball") : candidates.front();
}

std::filesystem::path dataFile(std::string_view relative) { return dataRoot() / relative; }

}  // namespace rb
