// A damaged or unwritable device identifier never costs the player the progress: the store
// starts with the same progress, and the identifier files are repaired. Only a readable
// identifier of another installation is rejected (see StartupTest).
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "StoreHarness.h"
#include "store/RecordText.h"

namespace rb::test {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps line ends as they are on disk. A file that is missing reads as "", which never
// equals an identifier with its line end, so the comparisons below also prove that the file
// exists.
std::string readText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary, so the file is flushed and closed by the end of the statement and the
// next start sees all of it.
void writeText(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::string upper(std::string text) {
  // The cast to unsigned char is needed because toupper is undefined for negative values other
  // than EOF.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The same identifier with the hex digit at `at` changed to another hex digit.
std::string slipped(std::string id, std::size_t at) {
  // A '0' becomes '1' and anything else becomes '0', so the result always differs and is still a
  // hex digit. `at` must lie inside the identifier and on a digit, not on a separator.
  id[at] = id[at] == '0' ? '1' : '0';
  return id;
}

// What happens to device_id.bak before the restart: left as written, deleted, or overwritten with
// text that is no identifier.
enum class Copy { Kept, Removed, Garbage };

// One kind of damage: `toMain` changes device_id, given its path and the good identifier, and
// `copy` says what happens to the second file.
struct Damage {
  const char* name;
  std::function<void(const fs::path& file, const std::string& id)> toMain;
  Copy copy;
};

TEST(DamagedIdentifier, TheProgressSurvivesEveryDamageToTheIdentifierFiles) {
  // With the copy removed, the main file is all that is left to read. In "removed" and "both
  // garbage" neither file holds the identifier any more, yet the same one is expected back, so it
  // cannot come from these two files.
  const Damage cases[] = {
      {"one hex digit changed", [](const fs::path& f, const std::string& id) { writeText(f, slipped(id, 2) + "\n"); },
       Copy::Removed},
      {"one character not hex", [](const fs::path& f, const std::string& id) { writeText(f, "z" + id.substr(1) + "\n"); },
       Copy::Removed},
      {"upper case", [](const fs::path& f, const std::string& id) { writeText(f, upper(id) + "\n"); }, Copy::Removed},
      {"byte-order mark", [](const fs::path& f, const std::string& id) { writeText(f, "\xEF\xBB\xBF" + id + "\n"); },
       Copy::Removed},
      {"leading space", [](const fs::path& f, const std::string& id) { writeText(f, "  " + id + "\n"); }, Copy::Removed},
      {"windows line end", [](const fs::path& f, const std::string& id) { writeText(f, id + "\r\n"); }, Copy::Removed},
      {"no line end", [](const fs::path& f, const std::string& id) { writeText(f, id); }, Copy::Removed},
      {"truncated", [](const fs::path& f, const std::string& id) { writeText(f, id.substr(0, 20)); }, Copy::Removed},
      {"empty", [](const fs::path& f, const std::string&) { writeText(f, ""); }, Copy::Removed},
      {"removed", [](const fs::path& f, const std::string&) { fs::remove(f); }, Copy::Removed},
      {"a folder", [](const fs::path& f, const std::string&) {
         // The file has to go first, as a folder cannot be created where a regular file has the
         // same name.
         fs::remove(f);
         fs::create_directory(f);
       }, Copy::Removed},
      {"garbage, copy kept", [](const fs::path& f, const std::string&) { writeText(f, "garbage\n"); }, Copy::Kept},
      {"one digit changed, copy kept",
       [](const fs::path& f, const std::string& id) { writeText(f, slipped(id, 30) + "\n"); }, Copy::Kept},
      {"intact, copy garbage", [](const fs::path&, const std::string&) {}, Copy::Garbage},
      {"both garbage", [](const fs::path& f, const std::string&) { writeText(f, "garbage\n"); }, Copy::Garbage},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const fs::path main = folder.path() / "device_id";
    const fs::path copy = folder.path() / "device_id.bak";
    StoreGame game(folder.path());
    const std::string id = game.device().identifier();
    auto parts = game.defaultParts();
    record::replace(parts.game[1], "gold", "4321");
    game.writeState(parts, 2);
    // Confirms that both files were good before the damage; otherwise a later match would say
    // nothing about repair.
    EXPECT_EQ(readText(main), id + "\n");
    EXPECT_EQ(readText(copy), id + "\n");

    // The damage is done after the progress is written and before the restart, so the new start is
    // the first to meet it.
    c.toMain(main, id);
    if (c.copy == Copy::Removed) fs::remove(copy);
    if (c.copy == Copy::Garbage) writeText(copy, "not an identifier");
    game.restart();
    // The identifier has to be the old one and not merely a valid one, because the stored progress
    // is bound to it.
    EXPECT_EQ(game.device().identifier(), id);
    game.load("start_game");
    EXPECT_FALSE(game.logged("ID Error"));
    EXPECT_FALSE(game.engine().quitRequested());
    EXPECT_EQ(SavingManager::getData(1, "gold"), "4321");
    // Repaired on disk, where it can be written.
    if (!fs::is_directory(main)) {
      EXPECT_EQ(readText(main), id + "\n");
    }
    EXPECT_EQ(readText(copy), id + "\n");
  }
}

TEST(DamagedIdentifier, AnIdentifierThatCannotBeWrittenKeepsTheProgressOnEveryStart) {
  TempFolder folder;
  // Folders in the way of the temporary files: the identifier is never written, the store is.
  fs::create_directory(folder.path() / "device_id.tmp");
  fs::create_directory(folder.path() / "device_id.bak.tmp");
  StoreGame game(folder.path());
  EXPECT_TRUE(game.logged("cannot keep the device identifier"));
  game.load("start_game");
  SavingManager::setData(1, "gold", "555");
  ASSERT_TRUE(SavingManager::saveData());
  // Several starts in a row, because every one of them finds no identifier file and has to arrive
  // at the one the progress was saved under.
  for (int start = 0; start < 3; ++start) {
    game.restart();
    game.load("start_game");
    EXPECT_FALSE(game.logged("ID Error")) << start;
    EXPECT_FALSE(game.engine().quitRequested()) << start;
    EXPECT_EQ(SavingManager::getData(1, "gold"), "555") << start;
  }
  // Proves that the folders did block the writing; had the file appeared, the starts above would
  // have tested the ordinary case.
  EXPECT_FALSE(fs::exists(folder.path() / "device_id"));
}

}  // namespace
}  // namespace rb::test
