// The race camera on real race scenes: the roll while steering, the slow-motion ramps of game
// time and sound pitch, the field-of-view kick and its easing back, the aspect states, the
// break view and the graphics settings.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Bloom.h"
#include "platform/render/Camera.h"
#include "platform/render/ColorCorrection.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/Screen.h"
#include "platform/rig/CameraBlender.h"
#include "platform/rig/VirtualCamera.h"
#include "race/ball/CameraFollow.h"
#include "race/ball/ControlManager.h"
#include "race/ball/RaceCameraRig.h"
#include "race/ball/player_control.h"
#include "tests/ball/BallLab.h"

namespace rb {
namespace {

constexpr float kMusicVolume = 0.4f;

// The lab course with the race camera and a music source, like a course scene.
LabSetup cameraLab() {
  LabSetup setup;
  setup.extras = [](Scene& scene) {
    GameObject& music = scene.createObject("music");
    music.setTag("music");
    music.addComponent<AudioSource>(nullptr, true, kMusicVolume);
    GameObject& main = scene.createObject("Main Camera");
    main.setTag("MainCamera");
    main.addComponent<Camera>();
    rigRaceCamera(scene, *scene.findWithTag("Player"));
  };
  return setup;
}

class RaceCamera : public ::testing::Test {
 protected:
  void SetUp() override {
    lab = std::make_unique<BallLab>(cameraLab());
    lab->frames(1);
  }
  CameraFollow& follow() { return *CameraFollow::Instance(); }
  VirtualCamera& game() { return *follow().cam_game; }
  Camera& mainCamera() { return *Camera::main(lab->scene()); }
  AudioSource& rolling() { return *follow().snd[0]; }
  AudioSource& music() { return *follow().snd5; }
  double scale() { return lab->engine().time().timeScale(); }
  void call(std::string_view op, std::vector<std::string> args = {}) { follow().call(op, CallArgs(std::move(args))); }

  std::unique_ptr<BallLab> lab;
};

TEST_F(RaceCamera, IsTheSceneMainCameraAndFollowsTheBallFromBehindAndAbove) {
  lab->release();
  lab->seconds(3.0);
  const glm::vec3 ball = lab->ball().gameObject().worldPosition();
  const GameObject& cam = mainCamera().gameObject();
  EXPECT_EQ(cam.tag(), "MainCamera");
  EXPECT_EQ(follow().cam_main->activeCamera(), &game());
  EXPECT_GT(cam.worldPosition().y, ball.y + 10.0f);
  EXPECT_GT(cam.worldPosition().z, ball.z + 10.0f);  // the course runs along -z
  EXPECT_TRUE(mainCamera().seesSphere(ball, 5.0f));
  EXPECT_FLOAT_EQ(mainCamera().fieldOfView, CameraFollow::kGameFov);
  // The ball's sounds are the pitched ones; the music is the object tagged "music".
  EXPECT_EQ(&rolling().gameObject(), &lab->ball().gameObject());
  EXPECT_EQ(music().gameObject().tag(), "music");
}

// The roll of the race view while a race button is held: toward 0.05 x 45 degrees at once,
// toward 0.25 x 45 after 0.2 s, back to level after the release, then the per-frame work stops.
TEST_F(RaceCamera, SteeringRollsTheViewAndLevelsItAfterTheRelease) {
  lab->release();
  ASSERT_TRUE(lab->buttons().pressButton("left"));
  lab->seconds(0.15);
  EXPECT_GT(game().lens.dutch, 0.0f);
  EXPECT_LT(game().lens.dutch, 0.05f * 45.0f);
  lab->seconds(3.0);
  EXPECT_NEAR(game().lens.dutch, 0.25f * 45.0f, 0.1f);
  // The main camera's picture turns with it: its up vector leans sideways.
  const glm::vec3 up = mainCamera().gameObject().transform().rotation * glm::vec3(0, 1, 0);
  EXPECT_GT(std::abs(up.x), 0.1f);
  ASSERT_TRUE(lab->buttons().releaseButton("left"));
  lab->seconds(0.5);
  EXPECT_TRUE(follow().enabled());
  const float settling = game().lens.dutch;
  EXPECT_LT(settling, 0.25f * 45.0f * 0.5f);
  lab->seconds(0.6);
  EXPECT_FALSE(follow().enabled());  // 1 s after the release
  const float held = game().lens.dutch;
  lab->seconds(0.5);
  EXPECT_FLOAT_EQ(game().lens.dutch, held);

  // Right rolls the other way.
  ASSERT_TRUE(lab->buttons().pressButton("right"));
  lab->seconds(3.0);
  EXPECT_NEAR(game().lens.dutch, -0.25f * 45.0f, 0.1f);
}

TEST_F(RaceCamera, TiltSchemeRollsWithTheDeviceAndStaysOnAfterTheButtonsReturn) {
  call("enableUpdate");
  EXPECT_FLOAT_EQ(follow().smooth, 0.2f);
  lab->input().setSensorAcceleration({-0.2f, 0.0f, -1.0f});
  lab->seconds(2.0);
  EXPECT_NEAR(game().lens.dutch, 0.2f * 45.0f, 0.05f);
  // A button press and release do not hand the roll back to the buttons.
  call("setLeft");
  call("stopTurn");
  lab->input().setSensorAcceleration({0.1f, 0.0f, -1.0f});
  lab->seconds(2.0);
  EXPECT_TRUE(follow().isAccelControl);
  EXPECT_TRUE(follow().enabled());
  EXPECT_NEAR(game().lens.dutch, -0.1f * 45.0f, 0.05f);
}

// setTimeBool(0.5, 1): half speed and half pitch at once, held for 1 s of game time, then
// both rise by 0.01 every 0.01 s of game time back to 1.
TEST_F(RaceCamera, SlowMotionHoldsThenRampsTimeAndPitchBack) {
  call("setTimeBool", {"0.5", "1"});
  EXPECT_DOUBLE_EQ(scale(), 0.5);
  EXPECT_FLOAT_EQ(rolling().pitch(), 0.5f);
  lab->seconds(0.95);
  EXPECT_DOUBLE_EQ(scale(), 0.5);
  lab->seconds(0.25);  // 0.2 s into the ramp (at most a frame more): about 20 steps
  EXPECT_NEAR(scale(), 0.7, 0.04);
  EXPECT_NEAR(rolling().pitch(), static_cast<float>(scale()), 1e-4f);
  lab->seconds(1.0);
  EXPECT_DOUBLE_EQ(scale(), 1.0);
  EXPECT_FLOAT_EQ(rolling().pitch(), 1.0f);
  EXPECT_FALSE(follow().isInvoking("setEffect"));
}

TEST_F(RaceCamera, RampsWaitWhileTheGameIsPaused) {
  setPlainValue(0, "vol_msc", "0.7");
  call("setTimeBool", {"0.5", "0"});
  call("setTimeBoolAbil", {"0.5", "0"});
  lab->seconds(0.1);
  const double before = scale();
  ASSERT_LT(before, 1.0);
  // A pause menu that leaves a sliver of time still counts as paused.
  lab->engine().time().setTimeScale(0.02);
  const float pitch = rolling().pitch();
  lab->frames(300);
  EXPECT_DOUBLE_EQ(scale(), 0.02);
  EXPECT_FLOAT_EQ(rolling().pitch(), pitch);
  // Restored, both ramps go on, each adding its step, until time runs at 1.
  lab->engine().time().setTimeScale(before);
  lab->seconds(0.05);
  EXPECT_GT(scale(), before + 0.05);
  lab->seconds(1.0);
  EXPECT_DOUBLE_EQ(scale(), 1.0);
}

TEST_F(RaceCamera, SlowTimeAbilityQuietsTheMusicAndBringsItBack) {
  setPlainValue(0, "vol_msc", "0.7");
  call("setTimeBoolAbil", {"0.5", "2"});
  EXPECT_FLOAT_EQ(music().pitch(), 0.5f);
  EXPECT_FLOAT_EQ(music().volume(), 0.0f);
  EXPECT_FLOAT_EQ(rolling().pitch(), 0.5f);
  lab->seconds(1.9);
  EXPECT_FLOAT_EQ(music().volume(), 0.0f);
  lab->seconds(0.35);
  EXPECT_GT(music().volume(), 0.1f);
  EXPECT_NEAR(music().pitch(), static_cast<float>(scale()), 1e-4f);
  lab->seconds(2.0);
  EXPECT_DOUBLE_EQ(scale(), 1.0);
  EXPECT_FLOAT_EQ(music().pitch(), 1.0f);
  EXPECT_FLOAT_EQ(music().volume(), 0.7f);  // the stored music volume
}

TEST_F(RaceCamera, SlowTimeAbilityWithTheMusicOffLeavesTheMusicAlone) {
  setPlainValue(0, "vol_msc", "0");
  call("setTimeBoolAbil", {"0.5", "0.2"});
  EXPECT_DOUBLE_EQ(scale(), 0.5);
  lab->seconds(1.0);
  EXPECT_DOUBLE_EQ(scale(), 1.0);
  EXPECT_FLOAT_EQ(music().pitch(), 1.0f);
  EXPECT_FLOAT_EQ(music().volume(), kMusicVolume);
}

// setFov(120) eases down by 0.5 per step, a step at once and one every 0.015 s of game time,
// and reaches 65 at the 110th step.
TEST_F(RaceCamera, FieldOfViewKickEasesBackToTheRaceView) {
  const double start = lab->engine().time().time();
  call("setFov", {"120"});
  EXPECT_FLOAT_EQ(game().lens.fieldOfView, 119.5f);
  for (double t : {0.3, 0.9, 1.5}) {
    lab->seconds(start + t - lab->engine().time().time());
    const double elapsed = lab->engine().time().time() - start;
    const float expected = 120.0f - 0.5f * static_cast<float>(1 + std::floor(elapsed / 0.015 + 1e-6));
    EXPECT_NEAR(game().lens.fieldOfView, expected, 0.5f + 1e-3f) << "after " << elapsed << " s";
  }
  EXPECT_GT(game().lens.fieldOfView, 65.0f);
  lab->seconds(1.65 - (lab->engine().time().time() - start) + 0.05);
  EXPECT_FLOAT_EQ(game().lens.fieldOfView, 65.0f);
  EXPECT_FALSE(follow().isInvoking("backFov"));
  lab->frames(2);
  EXPECT_FLOAT_EQ(mainCamera().fieldOfView, 65.0f);
}

TEST_F(RaceCamera, WideViewOfTheSlowTimeAbilityHoldsThenEases) {
  call("setTimeFov", {"0.5"});
  lab->seconds(0.45);
  EXPECT_FLOAT_EQ(game().lens.fieldOfView, 100.0f);
  lab->frames(1);
  EXPECT_FLOAT_EQ(mainCamera().fieldOfView, 100.0f);
  lab->seconds(0.3);
  EXPECT_LT(game().lens.fieldOfView, 100.0f);
  EXPECT_GT(game().lens.fieldOfView, 65.0f);
  // A kick during the easing takes over from it.
  call("setFov", {"80"});
  lab->seconds(1.0);
  EXPECT_FLOAT_EQ(game().lens.fieldOfView, 65.0f);
}

struct AspectCase {
  int width, height;
  const char* state;
};

TEST_F(RaceCamera, AspectStatesFollowTheScreen) {
  const AspectCase cases[] = {
      {1280, 1024, "5x4"},  {1279, 1000, "5x4"},   {1024, 768, "4x3"},    {1280, 1000, "4x3"},
      {1440, 960, "3x2"},   {1570, 1000, "16x10a"}, {1630, 1000, "16x10"}, {1280, 800, "16x10a"},
      {1700, 1000, "16x10b"}, {1920, 1080, "16x9"}, {1950, 1000, "18x9"},  {2160, 1080, "18x9"},
      {2100, 1000, "19x9"}, {2340, 1080, "19x9"},
  };
  Screen screen;
  lab->engine().services().provide(screen);
  for (const AspectCase& c : cases) {
    screen.width = c.width;
    screen.height = c.height;
    follow().fitAspect();
    EXPECT_EQ(follow().aspectStatePlayed(), c.state) << c.width << "x" << c.height;
    EXPECT_EQ(follow().cameraResolution->currentState(), c.state) << c.width << "x" << c.height;
  }
  // After a second the fitting state machine is switched off and its pose stays.
  screen.width = 1024;
  screen.height = 768;
  follow().fitAspect();
  lab->seconds(1.1);
  EXPECT_FALSE(follow().cameraResolution->enabled());
  EXPECT_GT(game().distance, 1.0f);  // a narrower screen sees the course from further back
  const float distance = game().distance;
  lab->seconds(0.5);
  EXPECT_FLOAT_EQ(game().distance, distance);
  lab->engine().services().remove<Screen>();
}

TEST_F(RaceCamera, BreakViewTakesOverWithTheDefaultBlend) {
  lab->release();
  lab->seconds(1.0);
  EXPECT_TRUE(follow().isCamGameTrue());
  call("setCamBlendTime", {"0.5"});
  call("playerBreak");
  lab->frames(1);
  EXPECT_FALSE(follow().isCamGameTrue());
  EXPECT_EQ(follow().cam_main->activeCamera(), follow().cam_break);
  EXPECT_TRUE(follow().cam_main->blending());
  lab->seconds(0.6);
  EXPECT_FALSE(follow().cam_main->blending());
  // The break view stays where the race view was and keeps the ball in sight.
  const glm::vec3 ball = lab->ball().gameObject().worldPosition();
  EXPECT_TRUE(mainCamera().seesSphere(ball, 5.0f));
}

TEST_F(RaceCamera, StartViewShowsThePreviewUntilTheAnimationStops) {
  call("showPreview");
  lab->frames(1);
  EXPECT_EQ(follow().cam_main->activeCamera(), follow().cam_start);
  EXPECT_FALSE(follow().isCamGameTrue());
  const std::string first = follow().anim_start->currentState();
  EXPECT_TRUE(first == "1" || first == "2" || first == "3") << first;
  lab->seconds(9.05);
  const int next = std::stoi(first) % 3 + 1;
  EXPECT_EQ(follow().anim_start->currentState(), std::to_string(next));
  call("showReady");
  EXPECT_GE(follow().viewValue, 4);
  EXPECT_LE(follow().viewValue, 6);
  call("stopAnimation");
  lab->frames(1);
  EXPECT_EQ(follow().cam_main->activeCamera(), &game());
  EXPECT_FALSE(follow().anim_start->enabled());
}

// A teleport cuts the race view's damping so it jumps with the ball, then brings it back by
// 0.1 every 0.01 s after 0.1 s; the finish softens it to 0.5.
TEST_F(RaceCamera, TeleportCutsTheFollowDampingAndRestoresIt) {
  lab->seconds(0.5);  // past the settling at the scene's start
  call("setTeleport");
  EXPECT_EQ(game().body.damping, glm::vec3(0.0f));
  EXPECT_FLOAT_EQ(game().smoother.positionSmoothing, 0.0f);
  lab->seconds(0.05);
  EXPECT_EQ(game().body.damping, glm::vec3(0.0f));
  lab->seconds(0.1);
  EXPECT_GT(game().body.damping.x, 0.0f);
  EXPECT_LT(game().body.damping.x, 1.0f);
  EXPECT_FLOAT_EQ(game().body.damping.y, game().body.damping.x);
  EXPECT_FLOAT_EQ(game().smoother.positionSmoothing, game().body.damping.x);
  lab->seconds(0.2);
  EXPECT_EQ(game().body.damping, glm::vec3(1.0f));
  EXPECT_FLOAT_EQ(game().smoother.positionSmoothing, 1.0f);
  EXPECT_FALSE(follow().isInvoking("setTeleportBack"));
  call("setGameCamDampFinish");
  EXPECT_EQ(game().body.damping, glm::vec3(0.5f));
  EXPECT_FLOAT_EQ(game().smoother.rotationSmoothing, 0.5f);
}

// A training stop: the start view switched on, a named view played, its damping set.
TEST_F(RaceCamera, TrainingViewsMoveTheStartView) {
  call("trainingView", {"train2"});
  call("setStartCamDamp", {"5"});
  call("switchCam", {"1"});
  lab->frames(1);
  EXPECT_EQ(follow().anim_start->currentState(), "train2");
  EXPECT_EQ(follow().cam_main->activeCamera(), follow().cam_start);
  EXPECT_EQ(follow().cam_start->body.damping, glm::vec3(5.0f));
  const glm::vec3 view2 = follow().cam_start->body.followOffset;
  call("trainingView", {"train3"});
  lab->frames(1);
  EXPECT_NE(follow().cam_start->body.followOffset, view2);
  call("switchCam", {"0"});
  lab->frames(1);
  EXPECT_EQ(follow().cam_main->activeCamera(), &game());
}

struct SettingsCase {
  const char* quality;
  const char* shadows;
  bool grade, bloom;
  int level;
};

TEST_F(RaceCamera, GraphicsSettingsReachTheEffectsAndTheQualityLevel) {
  GraphicsQuality quality;
  lab->engine().services().provide(quality);
  const SettingsCase cases[] = {
      {"2", "2", true, true, 2}, {"1", "1", false, true, 1}, {"0", "0", false, false, 0}, {"7", "x", false, false, 0}};
  for (const SettingsCase& c : cases) {
    setPlainValue(0, "quality", c.quality);
    setPlainValue(0, "shadows", c.shadows);
    call("updateQuality");
    call("updateVision");
    EXPECT_EQ(follow().colorCorrection->enabled(), c.grade) << c.quality;
    EXPECT_EQ(follow().bloomEffect->enabled(), c.bloom) << c.quality;
    EXPECT_EQ(quality.level(), c.level) << c.shadows;
  }
  lab->engine().services().remove<GraphicsQuality>();
}

// The ball's own calls reach the camera on the game's own course.
TEST(RaceCameraOnCourse, Level01HasTheRaceCameraAndTheBallReachesIt) {
  LabSetup setup;
  setup.sceneName = "level_01";
  setup.gameCourse = true;
  BallLab lab(setup);
  lab.frames(1);
  ASSERT_NE(CameraFollow::Instance(), nullptr);
  CameraFollow& follow = *CameraFollow::Instance();
  EXPECT_EQ(Camera::main(lab.scene())->gameObject().getComponent<CameraBlender>(), follow.cam_main);
  lab.release();
  lab.seconds(2.0);
  const glm::vec3 ball = lab.ball().gameObject().worldPosition();
  EXPECT_TRUE(Camera::main(lab.scene())->seesSphere(ball, 5.0f));
  ASSERT_TRUE(lab.buttons().pressButton("right"));
  lab.seconds(1.0);
  EXPECT_LT(follow.cam_game->lens.dutch, -5.0f);
}

}  // namespace
}  // namespace rb
