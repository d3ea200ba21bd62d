// The last level's finish: cut-scene, credits line by line, then the results; a player who
// finished the game before may skip the credits.
#include <gtest/gtest.h>

#include "pages/CanvSwitchGame.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "race/flow/GameFinishFinal.h"
#include "race/flow/GameScores.h"
#include "tests/flow/RaceFixture.h"

namespace rb::test {
namespace {

class LastLevelTest : public ::testing::Test, public RaceFixture {
 protected:
  void SetUp() override {
    store.games[26] = store.games[8];  // level_19's record: never finished
    load("level_19");
    GameObject& zone = engine.currentScene().createObject("FinalFinish");
    finale = &zone.addComponent<GameFinishFinal>();
    finale->lastScene = &zone.createChild("LastScene");
    finale->lastScene->setActive(false);
    finale->but_back = &zone.createChild("Back");
    finale->but_back->setActive(false);
    const auto controller = makeFadeController(0.5f);
    for (Animator** anim : {&finale->titres, &finale->anim_gameName, &finale->anim_gameAuth, &finale->anim_dev,
                            &finale->anim_music}) {
      *anim = &zone.createChild("Credit").addComponent<Animator>(controller);
      (*anim)->setEnabled(false);
    }
    other = &engine.currentScene().createObject("Ball");
    other->addComponent<SphereCollider>().radius = 5.0f;
  }
  bool shownNow(const Animator* anim) { return anim->enabled() && anim->currentState() == "show"; }
  bool resultsUp() { return engine.currentScene().findComponent<CanvSwitchGame>()->pageShown(5); }

  GameFinishFinal* finale = nullptr;
  GameObject* other = nullptr;
};

TEST_F(LastLevelTest, CreditsRollLineByLineThenTheResultsCome) {
  startRace();
  gameSeconds(40);
  finale->onTriggerEnter(*other);
  EXPECT_TRUE(finale->lastScene->activeSelf());
  EXPECT_FALSE(finale->but_back->activeSelf());  // first time through: no skipping
  EXPECT_TRUE(GameScores::Instance()->isFinished);
  EXPECT_NE(store.games[26]["time"], "999");
  finale->onTriggerEnter(*other);  // a second body in the zone changes nothing
  gameSeconds(6.1);
  EXPECT_TRUE(shownNow(finale->titres));
  EXPECT_FALSE(shownNow(finale->anim_gameName));
  gameSeconds(0.5);
  EXPECT_TRUE(shownNow(finale->anim_gameName));
  gameSeconds(4);
  EXPECT_TRUE(shownNow(finale->anim_gameAuth));
  gameSeconds(8);
  EXPECT_TRUE(shownNow(finale->anim_music));
  EXPECT_FALSE(resultsUp());
  gameSeconds(9.6);
  EXPECT_TRUE(resultsUp());
  EXPECT_EQ(finale->anim_music->currentState(), "hide");
  EXPECT_EQ(store.commits, 1);
  EXPECT_EQ(store.games[6]["lvl_upd"].substr(0, 3), "190");  // level 19, gold
}

TEST_F(LastLevelTest, APlayerWhoFinishedBeforeCanSkipTheCredits) {
  store.games[26]["time"] = "48.000";
  startRace();
  gameSeconds(50);
  finale->onTriggerEnter(*other);
  EXPECT_TRUE(finale->but_back->activeSelf());
  gameSeconds(2);
  finale->endTitres();
  EXPECT_FALSE(finale->but_back->activeSelf());
  EXPECT_TRUE(resultsUp());
  EXPECT_EQ(store.commits, 1);
  finale->endTitres();  // the timer's own end after a skip does nothing more
  EXPECT_EQ(store.commits, 1);
}

// Only a collider starts the finale: the rival (a zone tagged "Enemy") and the shadow ball's
// fade zone cross the line first and leave the player's finish to the player.
TEST_F(LastLevelTest, ZonesThatTravelWithTheBallsPassTheLine) {
  startRace();
  gameSeconds(40);
  for (const char* tag : {"Enemy", "playerShadow"}) {
    GameObject& zone = engine.currentScene().createObject(tag);
    zone.setTag(tag);
    auto& sphere = zone.addComponent<SphereCollider>();
    sphere.radius = 20.0f;
    sphere.isTrigger = true;
    finale->onTriggerEnter(zone);
    EXPECT_FALSE(finale->started()) << tag;
    EXPECT_FALSE(finale->lastScene->activeSelf()) << tag;
  }
  EXPECT_FALSE(GameScores::Instance()->isFinished);
  finale->onTriggerEnter(*other);
  EXPECT_TRUE(finale->started());
  EXPECT_TRUE(finale->lastScene->activeSelf());
}

}  // namespace
}  // namespace rb::test
