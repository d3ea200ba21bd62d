// The finish line as a real trigger zone: balls rolling through it under physics.
#include <gtest/gtest.h>

#include "pages/CanvSwitchGame.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "race/flow/GameFinish.h"
#include "race/flow/GameScores.h"
#include "tests/flow/RaceFixture.h"

namespace rb::test {
namespace {

class FinishLineTest : public ::testing::Test, public RaceFixture {
 protected:
  // A finish zone across the course at z = -300 and a ball rolling at it along -z.
  GameFinish& addFinish() {
    GameObject& line = engine.currentScene().createObject("Finish");
    line.transform().position = {0, 0, -300};
    auto& box = line.addComponent<BoxCollider>();
    box.size = {400, 200, 4};
    box.isTrigger = true;
    return line.addComponent<GameFinish>();
  }
  void roll(const char* name, const char* tag, float x, float speed) {
    GameObject& ball = engine.currentScene().createObject(name);
    ball.setTag(tag);
    ball.transform().position = {x, 0, 0};
    ball.addComponent<SphereCollider>().radius = 5;
    auto& body = ball.addComponent<Rigidbody>();
    body.mass = 10;
    body.useGravity = false;
    body.continuousCollision = true;
    body.setVelocity({0, 0, -speed});
  }
};

TEST_F(FinishLineTest, ThePlayersBallEndsTheRaceOnceAndTheEnemyOnlyCountsAhead) {
  load();
  startRace();
  GameFinish& finish = addFinish();
  roll("Enemy", "Enemy", -50, 600);  // arrives at about 0.5 s
  roll("Ball", "Player", 50, 300);   // arrives at about 1 s
  gameSeconds(0.7);
  EXPECT_TRUE(GameScores::Instance()->isEnmFinished);
  EXPECT_FALSE(GameScores::Instance()->isFinished);
  gameSeconds(0.5);
  EXPECT_TRUE(GameScores::Instance()->isFinished);
  EXPECT_TRUE(finish.playerPassed());
  EXPECT_FALSE(finish.gameObject().getComponent<BoxCollider>()->enabled());
  realSeconds(2);  // slow motion, then the results freeze time
  EXPECT_TRUE(engine.currentScene().findComponent<CanvSwitchGame>()->pageShown(5));
  EXPECT_EQ(store.commits, 1);
  EXPECT_NE(level("time"), "999");
}

}  // namespace
}  // namespace rb::test
