// Steering by the race buttons (touches hit-tested by rays) and by tilting.
#include <gtest/gtest.h>

#include "platform/physics/Rigidbody.h"
#include "race/ball/ControlManager.h"
#include "race/ball/player_control.h"
#include "race/ball/player_control_mobile.h"
#include "tests/ball/BallLab.h"
#include "tests/ball/TestDoubles.h"

namespace rb {
namespace {

// Each test gets its own lab, with the ball released and a camera double in the scene to count the
// turn calls.
class Steering : public ::testing::Test {
 protected:
  void SetUp() override {
    LabSetup setup;
    setup.extras = [](Scene& scene) { scene.createObject("Camera").addComponent<CameraDouble>(); };
    lab = std::make_unique<BallLab>(setup);
    lab->release();
    lab->seconds(1.0);  // past the start push
  }
  player_control& ball() { return lab->ball(); }
  // The lookup result is dereferenced unchecked, so the scene must hold the double that SetUp adds
  // through extras.
  CameraDouble& camera() { return *lab->scene().findComponent<CameraDouble>(); }

  std::unique_ptr<BallLab> lab;
};

TEST_F(Steering, AHeldButtonPushesTheBallSideways) {
  // Read before the press, so that sideways speed the ball already had is not counted as gained.
  const float vx0 = lab->body().velocity().x;
  ASSERT_TRUE(lab->buttons().pressButton("left"));
  lab->frames(1);
  EXPECT_TRUE(ball().isPressed_left);
  EXPECT_EQ(ball().vect, 1.0f);
  lab->seconds(1.0);
  EXPECT_FLOAT_EQ(ball().movement.x, ball().speed);
  // A force of speed newtons on the ball's mass for a second, less what rolling and drag take.
  const float gained = lab->body().velocity().x - vx0;
  // Force over mass, times one second, is the speed gained if nothing were lost. If that were 50,
  // the two checks below would accept a gain between 20 and 50.
  const float pushOnly = ball().speed / lab->body().mass;
  EXPECT_GT(gained, 0.4f * pushOnly);
  EXPECT_LT(gained, 1.0f * pushOnly);
  // The button has been down for over a second of frames, yet the camera hears of it once: on the
  // press, not on each frame.
  EXPECT_EQ(camera().count("setLeft"), 1);
}

TEST_F(Steering, ReleasingOneOfTwoButtonsSteersTheOtherWayAtOnce) {
  ControlManager& buttons = lab->buttons();
  // Counted from here, because setup may already have stopped a turn. The check at the end wants
  // exactly one more stop over both releases, so letting go of one button while the other is held
  // must not add its own.
  const int turnsStopped = camera().count("stopTurn");
  buttons.pressButton("left");
  buttons.pressButton("right");
  lab->frames(1);
  EXPECT_EQ(ball().vect, -1.0f) << "the later press wins";
  buttons.releaseButton("right");
  lab->frames(1);
  EXPECT_EQ(ball().vect, 1.0f);
  EXPECT_TRUE(ball().enabled());
  buttons.releaseButton("left");
  lab->frames(1);
  EXPECT_EQ(ball().vect, 0.0f);
  EXPECT_FALSE(ball().enabled()) << "no steering force without a held button";
  EXPECT_EQ(camera().count("stopTurn"), turnsStopped + 1);
  // Without the force, drag only slows the sideways motion.
  const float vx = lab->body().velocity().x;
  lab->seconds(0.5);
  EXPECT_LE(std::fabs(lab->body().velocity().x), std::fabs(vx) + 1e-3f);
}

TEST_F(Steering, ATouchThatSlidesOffItsButtonKeepsItHeld) {
  ControlManager& buttons = lab->buttons();
  const glm::vec2 left = *buttons.buttonScreenPoint("left");
  const glm::vec2 nowhere{0.5f, 0.5f};  // the middle of the screen has no button
  ASSERT_FALSE(buttons.hitTest(nowhere).has_value());
  ASSERT_EQ(buttons.hitTest(left).value_or(""), "left");
  // Both phases are queued before a frame runs. The end is hit-tested where the finger lifts, and
  // no button lies there, so nothing releases left.
  buttons.queueTouch({1, left, TouchPhase::Began});
  buttons.queueTouch({1, nowhere, TouchPhase::Ended});
  lab->frames(2);
  EXPECT_TRUE(ball().isPressed_left);
  EXPECT_EQ(ball().vect, 1.0f);
  // Touch 2 never began, yet its end over the button releases what touch 1 pressed: a release goes
  // by position, not by touch id.
  buttons.queueTouch({2, left, TouchPhase::Ended});
  lab->frames(1);
  EXPECT_FALSE(ball().isPressed_left);
  EXPECT_EQ(ball().vect, 0.0f);
}

TEST_F(Steering, KeysAndScriptPressesActAsTouchesOnTheirButtons) {
  Input& input = lab->input();
  input.press(InputButton::Right, InputSource::Keyboard);
  lab->frames(1);
  EXPECT_TRUE(ball().isPressed_right);
  EXPECT_EQ(ball().vect, -1.0f);
  input.release(InputButton::Right, InputSource::Keyboard);
  lab->frames(1);
  EXPECT_FALSE(ball().isPressed_right);
  EXPECT_EQ(ball().vect, 0.0f);
  // In the tilt scheme the steering buttons cannot be hit, by a key either.
  lab->buttons().changeState(false);
  input.press(InputButton::Left, InputSource::Script);
  lab->frames(1);
  EXPECT_FALSE(ball().isPressed_left);
  input.release(InputButton::Left, InputSource::Script);
  lab->frames(1);
}

TEST_F(Steering, TheTiltSchemeSwitchesTheSteeringButtonsOff) {
  ControlManager& buttons = lab->buttons();
  buttons.changeState(false);
  buttons.pressButton("left");
  lab->frames(2);
  EXPECT_FALSE(ball().isPressed_left);
  buttons.changeState(true);
  buttons.pressButton("left");
  lab->frames(1);
  EXPECT_TRUE(ball().isPressed_left);
}

TEST(TiltSteering, TheDeviceTiltSetsTheSteeringValue) {
  // The value is -4 times the x acceleration, held within -1 to 1: -0.1 gives 0.4, while 0.8 would
  // give -3.2 and is cut to -1.
  const struct {
    float accelerationX;
    float vect;
  } cases[] = {{-0.25f, 1.0f}, {-1.0f, 1.0f}, {-0.1f, 0.4f}, {0.0f, 0.0f}, {0.1f, -0.4f}, {0.25f, -1.0f}, {0.8f, -1.0f}};
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(player_control_mobile::tiltToVect(c.accelerationX), c.vect) << "x acceleration " << c.accelerationX;
}

TEST(TiltSteering, TiltPushesTheBallAndAFirmTiltCountsForTheTurningSound) {
  BallLab lab;
  lab.release();
  lab.seconds(1.0);
  player_control_mobile& mobile = *player_control_mobile::Instance();
  mobile.setEnable();
  mobile.startAccelSound();
  // -0.125 leaves inAir set and -0.13 clears it, so the bound for a left tilt lies between those
  // two.
  const struct {
    float accelerationX;
    bool inAirCleared;
  } cases[] = {{-0.125f, false}, {0.12f, false}, {-0.13f, true}, {0.2f, true}};
  for (const auto& c : cases) {
    // Set anew for each case, as an earlier firm tilt clears it.
    lab.ball().inAir = true;
    lab.input().setScriptTilt(c.accelerationX);
    // Velocity carries over from case to case, so each push is judged against the speed just
    // before it.
    const float vx0 = lab.body().velocity().x;
    lab.seconds(0.5);
    EXPECT_EQ(!lab.ball().inAir, c.inAirCleared) << "x acceleration " << c.accelerationX;
    EXPECT_FLOAT_EQ(mobile.movement.x, player_control_mobile::tiltToVect(c.accelerationX) * mobile.speed);
    // Tilting left (negative x) pushes towards +x.
    EXPECT_EQ(lab.body().velocity().x > vx0, c.accelerationX < 0.0f) << "x acceleration " << c.accelerationX;
  }
}

}  // namespace
}  // namespace rb
