// A main file that passes its checks but holds no usable progress never costs the good backup:
// the start loads the backup, keeps the main file's value in set-aside/, and the commits after
// it never put a fresh state over the only good copy.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "StoreHarness.h"
#include "store/RecordText.h"

namespace rb::test {
namespace {

namespace fs = std::filesystem;

std::string readText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The gold of game record 1 in a preferences file's stored progress; "" when it has none.
std::string goldIn(const fs::path& file, const StoreConfig& config) {
  const auto values = PrefsStore::parse(readText(file));
  if (!values || !values->contains("gameData")) return {};
  const auto plain = D64X::TryDecrypt(std::get<std::string>(values->at("gameData")), config.cipherKey);
  const auto parts = plain ? splitState(*plain) : std::nullopt;
  return parts ? std::string(record::lookup(parts->game[1], "gold").value_or("")) : std::string();
}

int filesIn(const fs::path& folder) {
  if (!fs::is_directory(folder)) return 0;
  return static_cast<int>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

struct BadMain {
  const char* name;
  std::function<void(StoreGame&)> damage;  // writes the bad main file (the good one becomes the backup)
  int keptAside;                           // values kept in set-aside/
};

TEST(BackupKept, AMainFileWithoutUsableProgressLoadsTheGoodBackup) {
  const BadMain cases[] = {
      {"no progress", [](StoreGame& g) { g.prefs().deleteKey("gameData"); }, 0},
      {"not enciphered", [](StoreGame& g) { g.prefs().setString("gameData", "not base64 at all!"); }, 1},
      {"no records",
       [](StoreGame& g) {
         g.prefs().setString("gameData",
                             D64X::Encrypt(bindingEntry(g.device().identifier()) + "|gold=1;", g.config().cipherKey));
       },
       1},
      {"another device",
       [](StoreGame& g) {
         auto parts = g.defaultParts();
         parts.binding = bindingEntry("5b0c8d1e-0000-4000-8000-000000000001");
         g.prefs().setString("gameData", D64X::Encrypt(joinState(parts), g.config().cipherKey));
       },
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    StoreGame game(folder.path());
    auto parts = game.defaultParts();
    record::replace(parts.game[1], "gold", "4321");
    game.writeState(parts, 2);
    c.damage(game);
    ASSERT_TRUE(game.prefs().flush());  // the good file is now only the backup
    const fs::path backup = game.prefs().backupFile();
    ASSERT_EQ(goldIn(backup, game.config()), "4321");

    game.restart();
    game.load("start_game");
    EXPECT_FALSE(game.engine().quitRequested());
    EXPECT_FALSE(game.logged("ID Error"));
    EXPECT_EQ(SavingManager::getData(1, "gold"), "4321");
    EXPECT_EQ(filesIn(folder.path() / "set-aside"), c.keptAside);

    // Commit twice: the main file gets the progress back and the backup never loses it.
    for (const char* gold : {"4322", "4323"}) {
      SavingManager::setData(1, "gold", gold);
      ASSERT_TRUE(SavingManager::saveData());
      EXPECT_EQ(goldIn(game.prefs().file(), game.config()), gold);
      EXPECT_NE(goldIn(backup, game.config()), "");
    }
  }
}

TEST(BackupKept, WithoutAGoodBackupTheBadMainFileIsStillSetAside) {
  TempFolder folder;
  StoreGame game(folder.path());
  game.prefs().setString("gameData", "not base64 at all!");
  ASSERT_TRUE(game.prefs().flush());
  ASSERT_TRUE(game.prefs().flush());  // the backup is as bad as the main file
  game.restart();
  game.load("start_game");
  EXPECT_TRUE(game.logged("cannot be read"));
  EXPECT_TRUE(game.engine().quitRequested());
  EXPECT_EQ(filesIn(folder.path() / "set-aside"), 1);
}

}  // namespace
}  // namespace rb::test
