#pragma once
// Where the game's own data is read from (courses, strings, configuration, the sound set,
// generated sounds): never a path fixed at build time, so an installed, moved or unpacked tree
// works. The candidates, first existing folder wins:
//   $RB_DATA_DIR alone when it is set (what --data-root sets: no fallback behind it);
//   <executable's folder>/../share/ridgeball (an installed or unpacked tree);
//   the source tree's data/ when the executable is one the build tree made;
//   ridgeball/ in each folder of $XDG_DATA_DIRS (default /usr/local/share:/usr/share).
// The build tree's own binaries read the source tree ahead of the system folders, so an older
// installed copy never shadows the data being edited; any other binary never reads the source
// tree, so a broken install is an error rather than a silent borrow from a checkout. Resolved on
// every call (a few stat calls, only while loading): nothing is cached.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rb {

struct DataRootInputs {
  std::optional<std::filesystem::path> overrideRoot;  // $RB_DATA_DIR
  std::filesystem::path executable;                   // empty when unknown
  std::string xdgDataDirs;                            // colon-separated; empty means the default
  std::filesystem::path buildDir;                     // the build tree that made the binaries
  std::filesystem::path sourceData;                   // the source tree's data/
};

// The folders to look in, in order (the rule above), whether or not they exist.
std::vector<std::filesystem::path> dataRootCandidates(const DataRootInputs& inputs);
// The inputs of this process: its environment, /proc/self/exe and the build's own paths.
DataRootInputs processDataRootInputs();
// The first candidate that is a folder; nullopt when none is.
std::optional<std::filesystem::path> findDataRoot(const DataRootInputs& inputs);
// The data root of this process; the first candidate when none exists (loaders then say what
// they could not open; main checks the root before anything loads).
std::filesystem::path dataRoot();
// dataRoot() / relative, e.g. dataFile("config/game.json").
std::filesystem::path dataFile(std::string_view relative);

}  // namespace rb
