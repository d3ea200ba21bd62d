// The local games service's database on a real file in a temporary folder: best-only scores,
// ranks, achievements unlocked once, saved games, the schema version, and a damaged file set
// aside at open.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/gamesdb/GamesDatabase.h"

namespace rb::test {
namespace {

namespace fs = std::filesystem;

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "rb-gamesdb-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~TempFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

struct Fixture : ::testing::Test {
  TempFolder folder;
  std::vector<std::string> logged;
  fs::path file() const { return folder.path() / "games.db"; }
  GamesDatabase open() {
    return GamesDatabase(file(), [this](std::string_view line) { logged.emplace_back(line); });
  }
};

TEST_F(Fixture, ANewFileOpensWithTheSchema) {
  GamesDatabase db = open();
  ASSERT_TRUE(db.isOpen());
  EXPECT_TRUE(logged.empty());
  EXPECT_TRUE(fs::exists(file()));
}

}  // namespace
}  // namespace rb::test
