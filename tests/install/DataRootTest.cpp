// Where the game's own data is found: the order of the candidates for an installed, a moved, a
// build-tree and an overridden binary, the first existing one chosen, and the start-up check
// that names what a partial data folder lacks.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "app/DataDir.h"
#include "platform/core/DataRoot.h"
#include "tests/support/TempFolder.h"

namespace rb {
namespace {

using Paths = std::vector<std::filesystem::path>;

// buildDir and sourceData are made-up paths; a case varies the executable, and overrideRoot and
// xdgDataDirs keep their defaults until a test sets them.
DataRootInputs inputsFor(std::filesystem::path executable) {
  DataRootInputs in;
  in.executable = std::move(executable);
  in.buildDir = "/src/ridgeball/build/ci";
  in.sourceData = "/src/ridgeball/data";
  return in;
}

struct CandidateCase {
  const char* name;
  DataRootInputs inputs;
  Paths expected;
};

TEST(DataRoot, CandidatesInOrder) {
  DataRootInputs overridden = inputsFor("/usr/bin/ridgeball");
  overridden.overrideRoot = "/opt/data";
  DataRootInputs customXdg = inputsFor("/opt/rb/bin/ridgeball");
  // The four entries are absolute, relative, empty and absolute. Only /x/share and /y/share
  // survive, each with ridgeball appended, and they replace the two system folders instead of
  // adding to them.
  customXdg.xdgDataDirs = "/x/share:relative/share::/y/share";
  // The first candidate swaps the binary's folder for share/ridgeball: /usr/bin/ridgeball gives
  // /usr/share/ridgeball, which comes up again as a system folder, so duplicates are kept. The
  // ci-old path starts with the characters of buildDir but lies outside it, so a plain
  // string-prefix test would wrongly add the source data.
  const std::vector<CandidateCase> cases = {
      {"installed: beside the binary, then the system folders", inputsFor("/usr/bin/ridgeball"),
       {"/usr/share/ridgeball", "/usr/local/share/ridgeball", "/usr/share/ridgeball"}},
      {"moved tree: its own share first, never the source tree", inputsFor("/tmp/unpacked/usr/bin/ridgeball"),
       {"/tmp/unpacked/usr/share/ridgeball", "/usr/local/share/ridgeball", "/usr/share/ridgeball"}},
      {"build tree: the source data before the system folders", inputsFor("/src/ridgeball/build/ci/ridgeball"),
       {"/src/ridgeball/build/share/ridgeball", "/src/ridgeball/data", "/usr/local/share/ridgeball",
        "/usr/share/ridgeball"}},
      {"a sibling of the build tree is not in it", inputsFor("/src/ridgeball/build/ci-old/ridgeball"),
       {"/src/ridgeball/build/share/ridgeball", "/usr/local/share/ridgeball", "/usr/share/ridgeball"}},
      {"--data-root: that folder alone", overridden, {"/opt/data"}},
      {"XDG_DATA_DIRS: absolute entries in order, the rest ignored", customXdg,
       {"/opt/rb/share/ridgeball", "/x/share/ridgeball", "/y/share/ridgeball"}},
      {"unknown executable: the system folders", inputsFor(""),
       {"/usr/local/share/ridgeball", "/usr/share/ridgeball"}},
  };
  for (const auto& c : cases) EXPECT_EQ(dataRootCandidates(c.inputs), c.expected) << c.name;
}

TEST(DataRoot, FirstExistingCandidateWins) {
  test::TempFolder tmp("rb-dataroot");
  const auto tree = tmp.path() / "tree";
  std::filesystem::create_directories(tree / "bin");
  std::filesystem::create_directories(tmp.path() / "second" / "ridgeball");
  std::filesystem::create_directories(tmp.path() / "third" / "ridgeball");
  // The binary itself is not created; its path is enough. Neither tree/share/ridgeball nor first
  // exists yet, so the search must pass both and then stop at second, although third exists too.
  DataRootInputs in = inputsFor(tree / "bin" / "ridgeball");
  in.xdgDataDirs = (tmp.path() / "first").string() + ":" + (tmp.path() / "second").string() + ":" +
                   (tmp.path() / "third").string();
  EXPECT_EQ(findDataRoot(in), tmp.path() / "second" / "ridgeball");
  // With the same inputs the earlier candidate now exists and takes over; a result cached from the
  // first call would fail here.
  std::filesystem::create_directories(tree / "share" / "ridgeball");
  EXPECT_EQ(findDataRoot(in), tree / "share" / "ridgeball");
  // The folders that won before still exist, so an empty result shows that they are not even
  // tried.
  in.overrideRoot = tmp.path() / "missing";
  EXPECT_EQ(findDataRoot(in), std::nullopt) << "an override never falls back";
}

TEST(DataRoot, ThisBuildReadsTheSourceTree) {
  // One folder can be spelt in several ways, through symlinks or dot-dot parts, so both sides are
  // canonicalised before comparing.
  EXPECT_EQ(std::filesystem::weakly_canonical(dataRoot()), std::filesystem::weakly_canonical(RB_SOURCE_DATA_DIR));
}

// A copy of the source data with generated sounds beside it, then parts taken away.
TEST(GameDataCheck, NamesWhatIsMissing) {
  test::TempFolder tmp("rb-datacheck");
  const auto root = tmp.path() / "data";
  const auto sounds = tmp.path() / "sounds";
  std::filesystem::copy(RB_SOURCE_DATA_DIR, root, std::filesystem::copy_options::recursive);
  std::filesystem::create_directories(sounds);
  EXPECT_EQ(missingGameData(root, sounds), std::vector<std::string>{(sounds / "clips.txt").string() + " (the generated sounds)"});
  // The temporary stream closes at the end of this statement, so the file is written out before
  // the next check looks for it.
  std::ofstream(sounds / "clips.txt") << "roll\n";
  EXPECT_EQ(missingGameData(root, sounds), std::vector<std::string>{}) << "the source data is complete";

  std::filesystem::remove(root / "strings" / "English.xml");
  std::filesystem::remove(root / "config" / "world.json");
  for (const auto& course : std::filesystem::directory_iterator(root / "courses"))
    if (course.path().extension() == ".json") std::filesystem::remove(course.path());
  // Data files are named relative to the root, in the check's own order and not that of removal;
  // the courses share one pattern entry however many are gone.
  EXPECT_EQ(missingGameData(root, sounds), (std::vector<std::string>{"config/world.json", "strings/English.xml", "courses/level_*.json"}));
  // The sounds are still in place and add nothing: eight files and the single courses entry make
  // nine.
  EXPECT_EQ(missingGameData(tmp.path() / "nowhere", sounds).size(), 9u) << "every file and the courses";
}

}  // namespace
}  // namespace rb
