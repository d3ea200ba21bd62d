// Commits of the whole game: a commit that cannot be written keeps the last good progress and
// is retried, a game killed while committing starts again from a complete state, and a second
// game on the same data folder is refused.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <random>

#include "StoreHarness.h"
#include "store/RecordStoreServices.h"
#include "store/RecordText.h"

namespace rb::test {
namespace {

std::string storedGold(StoreGame& game) {
  const auto parts = game.storedParts();
  return parts ? std::string(record::lookup(parts->game[1], "gold").value_or("")) : "(unreadable)";
}

TEST(DurableCommit, AFailedCommitKeepsTheLastGoodProgressAndIsRetried) {
  TempFolder folder;
  StoreGame game(folder.path());
  game.load("level_05");
  SavingManager::setData(1, "gold", "111");
  ASSERT_TRUE(SavingManager::saveData());

  game.ops().diskFull = true;
  SavingManager::setData(1, "gold", "222");
  EXPECT_FALSE(SavingManager::saveData());
  EXPECT_TRUE(game.logged("could not save the progress"));
  EXPECT_EQ(SavingManager::getData(1, "gold"), "222");  // the game goes on in memory
  {
    // What a crash now would leave on disk: the last good progress.
    game.ops().diskFull = false;
    const auto onDisk = PrefsStore::parse([&] {
      std::ifstream in(folder.path() / "prefs.dat", std::ios::binary);
      return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }());
    ASSERT_TRUE(onDisk.has_value());
    const auto plain = D64X::Decrypt(std::get<std::string>(onDisk->at("gameData")), game.config().cipherKey);
    EXPECT_EQ(record::lookup(splitState(plain)->game[1], "gold").value_or(""), "111");
  }
  ASSERT_TRUE(SavingManager::saveData());
  game.restart();
  game.load("level_05");
  EXPECT_EQ(SavingManager::getData(1, "gold"), "222");
}

TEST(DurableCommit, AGameKilledWhileCommittingStartsFromACompleteState) {
  TempFolder folder;
  int firstGold = 0;
  {
    StoreGame first(folder.path());  // the first start, with its identifier
    first.load("level_05");
    firstGold = std::stoi(SavingManager::getData(1, "gold"));
  }
  std::mt19937 random(7);
  int windowUs = 40'000;  // widens while the child has not committed yet (a slow machine)
  int lastGold = firstGold;
  for (int round = 0; round < 12; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // A game that commits as fast as it can, with every ghost recording full. It never
      // returns into the test runner.
      try {
        StoreGame game(folder.path());
        game.load("level_05");
        std::string run;
        for (int i = 0; i < 1500; ++i) run += "r" + std::to_string(i % 1000) + "=1.5,2.5,3.5;";
        for (int r = 3; r <= 22; ++r) SavingManager::setRecording(r, run + "count=1500;time=50;");
        for (int gold = std::stoi(SavingManager::getData(1, "gold")) + 1;; ++gold) {
          SavingManager::setData(1, "gold", std::to_string(gold));
          SavingManager::saveData();
        }
      } catch (...) {
      }
      _exit(1);
    }
    usleep(static_cast<useconds_t>(std::uniform_int_distribution<int>(windowUs / 20, windowUs)(random)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);

    StoreGame game(folder.path());
    game.load("level_05");
    ASSERT_FALSE(game.engine().quitRequested()) << "round " << round;
    const int gold = std::stoi(SavingManager::getData(1, "gold"));
    EXPECT_GE(gold, lastGold) << "round " << round;
    EXPECT_EQ(std::to_string(gold), storedGold(game));
    if (gold == lastGold) windowUs = std::min(windowUs * 2, 2'000'000);
    lastGold = gold;
  }
  EXPECT_GT(lastGold, firstGold) << "no commit finished in any round; the test proves nothing";
}

TEST(DurableCommit, ASecondGameOnTheSameFolderIsRefused) {
  TempFolder folder;
  Engine first, second;
  RecordStoreServices running(first, folder.path());
  EXPECT_NE(first.services().find<PrefsStore>(), nullptr);
  try {
    RecordStoreServices again(second, folder.path());
    FAIL() << "two games opened one data folder";
  } catch (const PrefsLockedError& e) {
    EXPECT_NE(std::string(e.what()).find(folder.path().string()), std::string::npos);
  }
  EXPECT_EQ(second.services().find<PrefsStore>(), nullptr);
}

TEST(DurableCommit, ACommitAfterTheServicesWentDownIsRefusedNotACrash) {
  TempFolder folder;
  Engine engine;
  auto services = std::make_unique<RecordStoreServices>(engine, folder.path());
  engine.registerScene("level_05", [](Scene& scene) { addRecordStore(scene); });
  engine.loadScene("level_05");
  ASSERT_TRUE(SavingManager::saveData());
  services.reset();  // the app shuts down its platform pieces before the last scene ends
  EXPECT_FALSE(SavingManager::saveData());
  EXPECT_FALSE(SavingManager::installCopy(SavingManager::storedCopy()));
  EXPECT_EQ(SavingManager::storedCopy(), "");
}

}  // namespace
}  // namespace rb::test
