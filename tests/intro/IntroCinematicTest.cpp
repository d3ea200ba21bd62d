// The intro scene as the game builds it, played headless: the shots' timing and what each shot
// switches, and the hand-over to the training course.
#include <gtest/gtest.h>

#include <vector>

#include "IntroFixture.h"
#include "content/intro/IntroScene.h"
#include "intro/Anim_Intro_Control.h"
#include "race/hazards/level_08_rock_fall.h"
#include "intro/SkyFogIntro.h"
#include "effects/StaticCombine.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/rig/CameraBlender.h"
#include "platform/ui/UiButton.h"

namespace rb::test {
namespace {

// Game seconds each shot lasts, shots 0 to 17 (the last one until the training course loads).
constexpr double kShotLength[] = {5.65, 6, 3, 3.45, 4, 4.2, 7.6, 5, 4, 2.75, 6, 8.2, 8.2, 0.8, 3.25, 3, 3.75, 5};
// Animator speed of each shot, indexed by shot number like kShotLength, so both tables need one
// entry per shot.
constexpr float kShotSpeed[] = {0.03f, 0.125f, 0.075f, 0.05f, 0.1f, 0.025f, 0.06f, 0.15f, 0.15f,
                                0.175f, 0.1f, 0.035f, 0.035f, 0.2f, 0.04f, 0.1f, 0.1f, 0.15f};

class IntroCinematicTest : public ::testing::Test, public IntroFixture {
 protected:
  IntroCinematicTest() {
    // Registered directly and not through scene(), so nothing is put into the scene ahead of
    // buildIntroScene. The empty level_00 is enough for the hand-over, where only the current
    // scene's name is checked.
    engine.registerScene("intro", buildIntroScene);
    scene("level_00", [](Scene&) {});
  }
  // Needs the intro scene loaded. Looked up on each call because some tests load the intro
  // repeatedly, and a reference kept across a load would point into the scene before.
  Anim_Intro_Control& control() { return *Anim_Intro_Control::Instance(); }
};

TEST_F(IntroCinematicTest, ShotsFollowTheirTimingSpeedsAndCameras) {
  load("intro");
  Anim_Intro_Control& intro = control();
  ASSERT_EQ(intro.cameras.size(), 18u) << "one virtual camera per shot";
  const Renderer* shadow = intro.house_shadow;
  ASSERT_NE(shadow, nullptr);
  EXPECT_FALSE(shadow->enabled());
  EXPECT_FALSE(intro.anim_boom->enabled());

  // What the scene looked like in the frame a new shot was first seen. Shot 0 is already running
  // and gets no entry, so changes[i] belongs to shot i + 1.
  struct Change {
    int shot;
    double at;        // game time
    double timeScale; // right after the change
    float fogEnd;
  };
  std::vector<Change> changes;
  const double start = engine.time().time();  // the scene started in the frame load() ran
  int seen = intro.scene_number;
  EXPECT_EQ(seen, 0);
  EXPECT_EQ(intro.anim->currentState(), "0");
  EXPECT_FLOAT_EQ(intro.anim->speed(), kShotSpeed[0]);
  auto* blender = current().findComponent<CameraBlender>();
  ASSERT_NE(blender, nullptr);
  // The real-time limit ends the loop if the hand-over is not requested. It must lie well above
  // the 83.85 s of game time, because slow motion stretches real time: shot 13 alone takes 0.8 /
  // 0.2 = 4 s.
  while (!intro.trainingRequested() && engine.time().realtimeSinceStartup() < 200.0) {
    frames(1);
    if (intro.scene_number == seen) continue;
    seen = intro.scene_number;
    changes.push_back({seen, engine.time().time(), engine.time().timeScale(), RenderSettings::of(current()).fogEndDistance});
    EXPECT_EQ(intro.anim->currentState(), std::to_string(seen));
    EXPECT_FLOAT_EQ(intro.anim->speed(), kShotSpeed[seen]) << "shot " << seen;
    EXPECT_EQ(blender->activeCamera(), intro.cameras[static_cast<std::size_t>(seen)]) << "shot " << seen;
    EXPECT_FALSE(intro.cameras[static_cast<std::size_t>(seen - 1)]->enabled()) << "shot " << seen;
    EXPECT_EQ(shadow->enabled(), seen >= 8) << "shot " << seen;
    // The sky stays at 0 up to shot 10, then steps once per shot: shot 11 gives 1, shot 16 gives
    // 6, and shot 17 stays at 6.
    EXPECT_EQ(SkyFogIntro::Instance()->dayTime, std::clamp(seen - 10, 0, 6)) << "shot " << seen;
  }
  ASSERT_TRUE(intro.trainingRequested());
  // Must stop the test on failure, since fixed indices up to 16 are read below.
  ASSERT_EQ(changes.size(), 17u);
  // One frame is 0.01 s of real time: at most that much game time late.
  double due = start;
  for (const Change& c : changes) {
    // Summed from the start and not from the last measured change: shot 1 is due at 5.65 s, shot 2
    // at 11.65 s. Lateness therefore may not build up from shot to shot.
    due += kShotLength[c.shot - 1];
    EXPECT_NEAR(c.at, due, 0.0101) << "shot " << c.shot;
  }
  EXPECT_NEAR(engine.time().time() - start, 83.85, 0.03) << "the whole intro in game time";
  EXPECT_DOUBLE_EQ(changes[12].timeScale, 0.2);   // shot 13
  EXPECT_DOUBLE_EQ(changes[13].timeScale, 0.75);  // shot 14 and on
  EXPECT_DOUBLE_EQ(changes[16].timeScale, 0.75);
  EXPECT_FLOAT_EQ(changes[13].fogEnd, 9000.0f);
  EXPECT_FLOAT_EQ(changes[14].fogEnd, 4100.0f);   // shot 15
  EXPECT_FLOAT_EQ(changes[15].fogEnd, 3000.0f);   // shot 16 at the default quality "2"
  // The rock broke loose and the loose rocks came down.
  EXPECT_TRUE(intro.anim_boom->enabled());
  EXPECT_EQ(intro.anim_boom->currentState(), "anim_bone_rock_go");
  EXPECT_LT(intro.anim_boom->gameObject().worldPosition().y, intro::boulderPosition().y - 200.0f);
  ASSERT_FALSE(intro.rocks_fall.empty());
  // Each flew down the slope and broke where it landed.
  for (FallingRock* rock : intro.rocks_fall) {
    // The list holds the base type, so the cast is needed to read the falling and broken states.
    // Either state passes, as a rock may still be in the air when the intro ends.
    const auto* fall = dynamic_cast<const level_08_rock_fall*>(rock);
    ASSERT_NE(fall, nullptr);
    EXPECT_TRUE(fall->isFalling || fall->broken());
  }
}

TEST_F(IntroCinematicTest, LowQualityFogsTheStormNearer) {
  const struct {
    const char* quality;
    float fogEnd;
  } cases[] = {{"0", 2500.0f}, {"1", 3000.0f}, {"2", 3000.0f}};
  for (const auto& c : cases) {
    SavingManager::setDecData(0, "quality", c.quality);
    // Committed before the load, because a value that is only set does not outlast the next start
    // of the store.
    SavingManager::saveData();
    load("intro");
    // Sixteen direct calls skip the 75.1 s of game time before shot 16. No frame runs afterwards,
    // so the fog distance has to be set within the call itself.
    for (int shot = 1; shot <= 16; ++shot) control().call("nextScene");
    EXPECT_EQ(control().scene_number, 16);
    EXPECT_FLOAT_EQ(RenderSettings::of(current()).fogEndDistance, c.fogEnd) << "quality " << c.quality;
  }
}

TEST_F(IntroCinematicTest, TheStaticLandscapeIsBatched) {
  load("intro");
  auto* combine = current().findComponent<StaticCombine>();
  ASSERT_NE(combine, nullptr);
  // More than 500 pieces in at most 11 batches means over 45 pieces per batch on average. Limits
  // instead of exact counts let the scenery change a little without failing.
  EXPECT_GT(combine->mergedCount(), 500u) << "terrain, trees, stones and the house";
  EXPECT_LT(combine->batchCount(), 12u);
}

TEST_F(IntroCinematicTest, LoadTrainingMovesOnlyNewPlayersToTheTrainingStepAndCommits) {
  const struct {
    const char* first;
    const char* after;
  } cases[] = {{"0", "2"}, {"1", "2"}, {"2", "2"}, {"3", "3"}, {"4", "4"}};
  // Steps below 2 move up to 2, while 3 and 4 stay, so replaying the intro does not set a player
  // back.
  for (const auto& c : cases) {
    SavingManager::setDecData(0, "first", c.first);
    SavingManager::saveData();
    load("intro");
    control().call("loadTraining");
    EXPECT_TRUE(control().trainingRequested());
    EXPECT_TRUE(object("IntroCanvas/Loading").activeSelf());
    // Whatever was not committed is lost at the next start-up: the value must have been.
    SavingManager::setDecData(0, "first", "9");
    // Loading the hub reads the store again and drops the uncommitted 9. Had loadTraining set the
    // step without saving it, the first row would come back as 0.
    load("hub");
    EXPECT_EQ(SavingManager::getDecData(0, "first"), c.after) << "from " << c.first;
  }
}

TEST_F(IntroCinematicTest, SkipGoesStraightToTheTrainingCourse) {
  load("intro");
  // Shot 0 ends at 5.65 s and shot 1 at 11.65 s, so 7 s lands inside shot 1.
  gameSeconds(7.0);
  ASSERT_EQ(control().scene_number, 1);
  auto* skip = object("IntroCanvas/Skip").getComponent<UiButton>();
  ASSERT_NE(skip, nullptr);
  ASSERT_TRUE(skip->tap());
  EXPECT_TRUE(control().trainingRequested());
  EXPECT_EQ(SavingManager::getDecData(0, "first"), "2");
  auto* next = object("IntroCanvas/Loading/Continue").getComponent<UiButton>();
  EXPECT_FALSE(next->tap()) << "not before the training course is ready";
  // This reaches about 17 s, when shot 3 would be running if the shots had gone on. It also gives
  // the training course time to get ready, after which the same Continue button accepts the tap it
  // refused above.
  gameSeconds(10.0);
  EXPECT_EQ(control().scene_number, 1) << "the shots stop once the training course loads";
  EXPECT_EQ(object("IntroCanvas/Loading/Indicator").getComponent<Animator>()->currentState(), "hidden");
  ASSERT_TRUE(next->tap());
  // The tap only asks for the change; frames have to run before level_00 is the current scene.
  gameSeconds(1.0);
  EXPECT_EQ(current().name(), "level_00");
}

}  // namespace
}  // namespace rb::test
