// One game per data folder: where the lock cannot be taken, for whatever reason, the store
// never writes, and the player is told that nothing will be saved.
#include <gtest/gtest.h>

#include <filesystem>

#include "PrefsTestSupport.h"
#include "platform/core/Log.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/core/Engine.h"
#include "store/RecordStoreServices.h"
#include "store/StoreNotice.h"

namespace rb::test {
namespace {

namespace fs = std::filesystem;

// Each case occupies the lock path in its own way before the store opens, then checks that a
// refused lock leaves the folder's contents as they were. The store still opens and can be used in
// memory.
TEST(PrefsLock, WithoutTheLockNothingIsWrittenAndThePlayerIsTold) {
  struct Case {
    const char* name;
    std::function<void(const fs::path& lock)> block;
  };
  const Case cases[] = {
      {"a folder", [](const fs::path& lock) { fs::create_directory(lock); }},
      {"a link to a missing folder", [](const fs::path& lock) { fs::create_symlink("no/such/folder/lock", lock); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    Log log;
    c.block(folder.path() / "lock");
    writeFile(folder.path() / "prefs.dat", "garbage");  // damaged, and still left alone
    // Opening succeeds without the lock; only writable() and the log tell the difference.
    PrefsStore prefs(folder.path(), log);
    EXPECT_FALSE(prefs.writable());
    EXPECT_TRUE(log.anyMatches("cannot lock the data folder .*nothing will be saved"));
    // Setting a value raises nothing here. The refusal shows at flush, which returns false and
    // logs a message of its own, separate from the one logged on opening.
    prefs.setString("gameData", "progress");
    EXPECT_FALSE(prefs.flush());
    EXPECT_TRUE(log.anyMatches("could not save the progress \\(the data folder is not locked\\)"));
    // Moving the damaged file away would itself be a write, so prefs.dat must keep its exact bytes
    // and neither a backup nor a set-aside folder may appear.
    EXPECT_EQ(readFile(folder.path() / "prefs.dat"), "garbage");
    EXPECT_FALSE(fs::exists(folder.path() / "prefs.dat.bak"));
    EXPECT_FALSE(fs::exists(folder.path() / "set-aside"));
    EXPECT_EQ(StoreNotice::of(prefs).take(), std::optional<std::string>(StoreNotice::kNotSaved));
  }
}

TEST(PrefsLock, WithoutTheLockTheGameWritesNoFileAtAll) {
  TempFolder folder;
  fs::create_directory(folder.path() / "lock");
  Engine engine;
  {
    // The inner scope ends the services before the folder is listed, so a file written while they
    // shut down would be caught too.
    RecordStoreServices services(engine, folder.path());
    EXPECT_FALSE(services.prefs().writable());
    EXPECT_FALSE(services.device().identifier().empty());
  }
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder.path())) names.push_back(entry.path().filename().string());
  // The whole listing is compared, so a stray temporary file also fails the test. The one expected
  // entry is the folder made above.
  EXPECT_EQ(names, std::vector<std::string>{"lock"});
}

}  // namespace
}  // namespace rb::test
