// Hint zones: counted showings, the third is the last, the artifact and activity exceptions.
#include <gtest/gtest.h>

#include "RaceFlowFixture.h"
#include "content/HintZone.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/TextMesh.h"
#include "race/flow/HelpInfo.h"
#include "store/SavingManager.h"

namespace rb::test {
namespace {

// Checks when a hint zone is present in a race, when entering it counts, and what it stores.
// raceWithZone() adds a hint and a ball to level_01 and hands both back; most tests then call
// onTriggerEnter() themselves, so no physics is needed, while the rolling-ball test goes through
// real colliders. Counters live in plain record 23 and must be stored before the scene loads,
// because the hint decides from them whether it stays active.
struct Zone {
  HelpInfo* help = nullptr;
  GameObject* ball = nullptr;
};

// The hook writes into the local zone by reference, so it has to run inside f.load(), before this
// function returns. The scene owns both objects, and the pointers are good only while it stays
// loaded.
Zone raceWithZone(RaceFlowFixture& f, HelpInfo::helpType type) {
  Zone zone;
  f.extra = [&zone, type](Scene& scene) {
    zone.help = &scene.createObject("Hint").addComponent<HelpInfo>(type);
    zone.ball = &scene.createObject("Ball");
    zone.ball->setTag("Player");
  };
  f.load("level_01");
  f.frames(1);
  return zone;
}

TEST(HelpInfo, CountsEachShowingAndDisappearsAfterTheThird) {
  // The limit lies between 2 and 3: a stored "2" allows one last showing, which makes it 3, and
  // from then on the hint is inactive.
  const std::pair<const char*, bool> cases[] = {{"0", true}, {"2", true}, {"3", false}, {"7", false}};
  for (const auto& [stored, present] : cases) {
    RaceFlowFixture f;
    f.setPlain(23, "hlp2", stored);
    Zone zone = raceWithZone(f, HelpInfo::helpType::jump);
    EXPECT_EQ(zone.help->gameObject().activeSelf(), present) << stored;
    if (!present) continue;
    zone.help->onTriggerEnter(*zone.ball);
    zone.help->onTriggerEnter(*zone.ball);  // once per race
    EXPECT_EQ(f.plain(23, "hlp2"), std::to_string(std::stoi(stored) + 1));
  }
}

TEST(HelpInfo, OnlyThePlayersBallTriggersIt) {
  RaceFlowFixture f;
  f.setPlain(23, "hlp1", "0");
  Zone zone = raceWithZone(f, HelpInfo::helpType::magnit);
  GameObject& rock = f.scene().createObject("Rock");
  // The untagged rock must not use up the race's one showing either, which is why the ball is
  // still expected to count afterwards.
  zone.help->onTriggerEnter(rock);
  EXPECT_EQ(f.plain(23, "hlp1"), "0");
  zone.help->onTriggerEnter(*zone.ball);
  EXPECT_EQ(f.plain(23, "hlp1"), "1");
}

TEST(HelpInfo, MagnetAndJumpHintsAdvanceTheTrainingStage) {
  struct Case {
    HelpInfo::helpType type;
    const char* before;
    const char* after;
  };
  // Each hint moves the stage only from its own step, the magnet from 2 to 3 and the jump from 3
  // to 4. The last two rows try them at the wrong step, where nothing may change.
  const Case cases[] = {{HelpInfo::helpType::magnit, "2", "3"}, {HelpInfo::helpType::jump, "3", "4"},
                        {HelpInfo::helpType::magnit, "3", "3"}, {HelpInfo::helpType::jump, "2", "2"}};
  for (const Case& c : cases) {
    RaceFlowFixture f;
    f.setPlain(0, "first", c.before);
    Zone zone = raceWithZone(f, c.type);
    zone.help->onTriggerEnter(*zone.ball);
    EXPECT_EQ(f.plain(0, "first"), c.after);
  }
}

TEST(HelpInfo, ArtifactHintGoesOnceMoreThanEighteenAreFound) {
  for (const auto& [found, present] : {std::pair{"18", true}, std::pair{"19", false}}) {
    RaceFlowFixture f;
    f.setGame(1, "artfct", found);
    Zone zone = raceWithZone(f, HelpInfo::helpType::artifacts);
    EXPECT_EQ(zone.help->gameObject().activeSelf(), present) << found;
    if (present) {
      // The whole record is compared as text, so a counter written under any key would show.
      const std::string hints = SavingManager::plainRecord(23);
      zone.help->onTriggerEnter(*zone.ball);
      EXPECT_EQ(SavingManager::plainRecord(23), hints);  // the artifact hint keeps no counter
    }
  }
}

TEST(HelpInfo, ActivityHintNeedsAnActivityCard) {
  for (const auto& [cards, present] : {std::pair{"0", false}, std::pair{"2", true}}) {
    RaceFlowFixture f;
    f.setGame(1, "crtv2", cards);
    // One showing is below the limit, so only the number of cards can decide whether the hint is
    // present.
    f.setPlain(23, "hlp9", "1");
    Zone zone = raceWithZone(f, HelpInfo::helpType::activity);
    EXPECT_EQ(zone.help->gameObject().activeSelf(), present) << cards;
  }
}

}  // namespace
}  // namespace rb::test

namespace rb::test {
namespace {

// A ball rolling through a hint zone on real physics: the zone fires once, counts the showing
// and slows the game through the camera; a second pass in the same race does nothing more.
TEST(HintZone, ARollingBallTriggersItOncePerRace) {
  // The counter starts at 1 so that the hint is still below its limit after the first pass. If the
  // second pass then adds nothing, the once-per-race rule is the reason and not the limit of
  // three.
  RaceFlowFixture f;
  installPhysics(f.engine);
  f.setPlain(23, "hlp3", "1");
  Rigidbody* body = nullptr;
  f.extra = [&body](Scene& scene) {
    addHintZone(scene, HelpInfo::helpType::water, {0.0f, 0.0f, -600.0f}, 100.0f);
    GameObject& ball = scene.createObject("Ball");
    ball.setTag("Player");
    auto& sphere = ball.addComponent<SphereCollider>();
    sphere.radius = 5.0f;
    body = &ball.addComponent<Rigidbody>();
    body->mass = 10.0f;
    // There is no floor under this ball, so gravity would pull it off the straight line to the
    // zone at z = -600.
    body->useGravity = false;
  };
  f.load("level_01");
  EXPECT_EQ(f.object("Hint_hint_water/Sign").getComponent<TextMesh>()->text, "Water slows you down. Keep to the dry line.");
  body->setVelocity({0.0f, 0.0f, -1000.0f});  // through the zone in about a second
  f.seconds(1.5);
  EXPECT_EQ(f.plain(23, "hlp3"), "2");
  body->teleport({0.0f, 0.0f, 0.0f});
  f.seconds(1.5);
  EXPECT_EQ(f.plain(23, "hlp3"), "2");
}

}  // namespace
}  // namespace rb::test

namespace rb::test {
namespace {

TEST(HelpInfo, CountsInAStoredStateThatPredatesItsCounter) {
  RaceFlowFixture f;
  // Writes the record in one piece, without hlp4, the counter of the bombs hint. A missing counter
  // has to read as zero and be added as "1", with its neighbours left as they were.
  SavingManager::setRecording(23, "01=0;02=0;hlp1=0;hlp2=0;hlp9=0;shHelp=0;enmHelp=0;");
  Zone zone = raceWithZone(f, HelpInfo::helpType::bombs);
  ASSERT_TRUE(zone.help->gameObject().activeSelf());
  zone.help->onTriggerEnter(*zone.ball);
  EXPECT_EQ(f.plain(23, "hlp4"), "1");
  EXPECT_EQ(f.plain(23, "hlp1"), "0");
}

}  // namespace
}  // namespace rb::test
