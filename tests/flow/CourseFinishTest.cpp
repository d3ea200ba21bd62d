// A real course scene (level_01 from its course file) with the game's record store in a fresh
// data folder: a ball crossing the course's finish line ends the race, and the result is on
// disk for the next start of the level.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <regex>

#include "content/SceneCatalog.h"
#include "pages/CanvSwitchGame.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/UiInput.h"
#include "race/flow/GameFinish.h"
#include "race/flow/GameFinishFinal.h"
#include "race/flow/GameScores.h"
#include "race/flow/ReadyManager.h"
#include "store/RecordStoreScene.h"
#include "store/RecordStoreServices.h"
#include "store/SavingManager.h"

namespace rb::test {
namespace {

class CourseFinishTest : public ::testing::Test {
 protected:
  CourseFinishTest()
      : dataDir(std::filesystem::temp_directory_path() / ("rb_course_finish_" + std::to_string(getpid()))) {
    std::filesystem::create_directories(dataDir);
    store = std::make_unique<RecordStoreServices>(engine, dataDir);
    engine.services().provide(input);
    installPhysics(engine);
    registerScenes(engine);
    engine.registerScene("empty", [](Scene& scene) { addRecordStore(scene); });
  }
  ~CourseFinishTest() override {
    engine.loadScene("empty");  // the race ends while the store is still wired
    store.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dataDir, ignored);
  }
  void gameSeconds(double seconds) {
    const Ticks end = engine.time().frameTicks() + toTicks(seconds);
    while (engine.time().frameTicks() < end && engine.time().timeScale() > 0) engine.frame(16'667);
  }
  void realSeconds(double seconds) {
    const Ticks end = engine.time().realTicks() + toTicks(seconds);
    while (engine.time().realTicks() < end) engine.frame(16'667);
  }

  std::filesystem::path dataDir;
  UiInput input;
  Engine engine;
  std::unique_ptr<RecordStoreServices> store;
};

TEST_F(CourseFinishTest, ABallThroughTheFinishLineEndsTheRaceAndTheBestTimeIsStored) {
  ASSERT_TRUE(engine.loadScene("level_01"));
  engine.frame(16'667);
  GameObject* line = engine.currentScene().findWithTag("Finish");
  ASSERT_NE(line, nullptr);
  ASSERT_NE(line->getComponent<GameFinish>(), nullptr);
  gameSeconds(0.3);
  ReadyManager::Instance()->setReady();
  gameSeconds(3.1 + 41.0);

  // A ball rolling into the finish zone (the course's own ball waits at the start).
  GameObject& ball = engine.currentScene().createObject("Runner");
  ball.setTag("Player");
  ball.transform().position = line->worldPosition() + glm::vec3(0, 20, 60);
  ball.addComponent<SphereCollider>().radius = 5;
  auto& body = ball.addComponent<Rigidbody>();
  body.mass = 10;
  body.useGravity = false;
  body.continuousCollision = true;
  body.setVelocity({0, 0, -600});
  gameSeconds(0.5);
  ASSERT_TRUE(GameScores::Instance()->isFinished);
  realSeconds(2);
  EXPECT_TRUE(engine.currentScene().findComponent<CanvSwitchGame>()->pageShown(5));
  const std::string best = SavingManager::getData(8, "time");
  EXPECT_TRUE(std::regex_match(best, std::regex(R"(4[0-9]\.\d\d0)"))) << best;
  EXPECT_EQ(SavingManager::getData(6, "lvl_upd").substr(0, 2), "01");

  // A new run of the game on the same data folder reads the stored state from disk.
  engine.loadScene("empty");
  store.reset();
  store = std::make_unique<RecordStoreServices>(engine, dataDir);
  ASSERT_TRUE(engine.loadScene("level_01"));
  engine.frame(16'667);
  EXPECT_EQ(SavingManager::getData(8, "time"), best);
  EXPECT_EQ(SavingManager::getData(0, "time"), "999");  // the race record starts afresh: no time
}

// The last course ends on the final finish (the credits follow it); every other race on an
// ordinary finish line.
TEST_F(CourseFinishTest, OnlyTheLastCourseEndsOnTheFinalFinish) {
  const struct {
    const char* level;
    bool final;
  } cases[] = {{"level_01", false}, {"level_18", false}, {"level_19", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    ASSERT_TRUE(engine.loadScene(c.level));
    engine.frame(16'667);
    const GameObject* line = engine.currentScene().find("finish_line");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->getComponent<GameFinishFinal>() != nullptr, c.final);
    EXPECT_EQ(line->getComponent<GameFinish>() != nullptr, !c.final);
  }
}

}  // namespace
}  // namespace rb::test
