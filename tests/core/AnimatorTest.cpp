/*
 * Exercises the animator with small hand-built state machines whose keyframes make each expected
 * value easy to work out. The fixture puts an animator on the root object of a one-scene engine.
 * Tests either step it directly with advance or let engine frames drive it, then read the outcome
 * from transforms, a canvas group, the current state or the log.
 */
#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/core/EngineFixture.h"

namespace rb::test {
namespace {

AnimControllerRef doorController() {
  auto c = std::make_shared<AnimController>();
  c->defaultState = "closed";
  c->states = {
      {"closed", 0.0f, false, {{"position.y", {{0.0f, 0.0f}}}}, {}},
      {"opening", 1.0f, false, {{"position.y", {{0.0f, 0.0f}, {1.0f, 10.0f}}}}, {{0.5f, "halfway"}}},
      {"open", 0.0f, false, {{"position.y", {{0.0f, 10.0f}}}}, {}},
      {"pulse", 0.5f, true, {{"alpha", {{0.0f, 0.0f}, {0.5f, 1.0f}}}}, {}},
  };
  // The fields are from, to and trigger. With its empty trigger, the second entry takes opening on
  // to open once its one second is up.
  c->transitions = {{"closed", "opening", "open"}, {"opening", "open", ""}, {"*", "closed", "close"}};
  return c;
}

class AnimatorTest : public ::testing::Test, public EngineFixture {
 protected:
  // The engine fixture is a base class, so its scene is loaded before this initializer asks for
  // the root.
  AnimatorTest() : anim(root().addComponent<Animator>(doorController())) {}
  Animator& anim;
};

TEST_F(AnimatorTest, TriggersAndStateEndsDriveTransitions) {
  EXPECT_EQ(anim.currentState(), "closed");
  anim.setTrigger("open");
  anim.advance(0.0f);
  EXPECT_EQ(anim.currentState(), "opening");
  EXPECT_FALSE(anim.triggerSet("open"));  // consumed
  anim.advance(0.5f);
  EXPECT_FLOAT_EQ(root().transform().position.y, 5.0f);
  // 1.1 s in all passes the one-second length, so the state ends and the single key of open holds
  // y at 10.
  anim.advance(0.6f);
  EXPECT_EQ(anim.currentState(), "open");
  EXPECT_FLOAT_EQ(root().transform().position.y, 10.0f);
  anim.setTrigger("close");
  anim.resetTrigger("close");
  anim.advance(0.1f);
  EXPECT_EQ(anim.currentState(), "open");
}

TEST_F(AnimatorTest, EventsCallOperationsAndSpeedScales) {
  int halfway = 0;
  root().addComponent<Recorder>().bind("halfway", [&] { ++halfway; });
  anim.play("opening");
  anim.setSpeed(2.0f);
  // At double speed this is 0.4 s into the state, still short of the event at 0.5 s.
  anim.advance(0.2f);
  EXPECT_EQ(halfway, 0);
  anim.advance(0.1f);  // 0.6 s into the state
  EXPECT_EQ(halfway, 1);
}

TEST_F(AnimatorTest, RunsHeadlessOnScaledTimeAndHoldsWhenDisabled) {
  auto& group = root().addComponent<CanvasGroup>(0.0f);
  anim.play("pulse");
  // Alpha climbs from 0 to 1 in 0.5 s, so it is halfway here. Ten frames wrongly counted while
  // disabled or frozen would shift it by about 0.33, far outside the tolerance.
  frames(15);  // 0.25 s
  EXPECT_NEAR(group.alpha(), 0.5f, 0.02f);
  anim.setEnabled(false);
  frames(10);
  EXPECT_NEAR(group.alpha(), 0.5f, 0.02f);
  anim.setEnabled(true);
  engine.time().setTimeScale(0.0f);
  frames(10);
  EXPECT_NEAR(group.alpha(), 0.5f, 0.02f);
  anim.setUnscaledTime(true);
  frames(6);  // 0.1 s of real time moves it on while the game is frozen
  EXPECT_NEAR(group.alpha(), 0.7f, 0.02f);
}

TEST_F(AnimatorTest, SwappingTheControllerResetsToItsDefault) {
  anim.play("open");
  anim.setController(makeFadeController(0.25f));
  EXPECT_EQ(anim.currentState(), "idle");
  anim.play("nonexistent");
  EXPECT_EQ(anim.currentState(), "idle");
  EXPECT_TRUE(engine.log().anyMatches("no state \"nonexistent\""));
}

TEST_F(AnimatorTest, TracksWithAChildPathAnimateObjectsBelowTheAnimator) {
  GameObject& hand = root().createChild("Arm").createChild("Hand");
  auto& group = hand.addComponent<CanvasGroup>(1.0f);
  auto c = std::make_shared<AnimController>();
  c->defaultState = "wave";
  c->states = {{"wave",
                1.0f,
                false,
                {{"Arm/Hand:position.x", {{0.0f, 0.0f}, {1.0f, 20.0f}}},
                 {"Arm/Hand:alpha", {{0.0f, 1.0f}, {1.0f, 0.0f}}},
                 {"Missing:position.x", {{0.0f, 5.0f}}},
                 {"position.z", {{0.0f, 3.0f}}}},
                {}}};
  anim.setController(c);
  // Half of the one-second state: x is midway from 0 to 20 and alpha midway from 1 to 0.
  anim.advance(0.5f);
  EXPECT_FLOAT_EQ(hand.transform().position.x, 10.0f);
  EXPECT_FLOAT_EQ(group.alpha(), 0.5f);
  EXPECT_FLOAT_EQ(root().transform().position.x, 0.0f) << "a missing child is skipped, not the animator's own";
  EXPECT_FLOAT_EQ(root().transform().position.z, 3.0f);
  EXPECT_FLOAT_EQ(hand.parent()->transform().position.x, 0.0f);
}

}  // namespace
}  // namespace rb::test
