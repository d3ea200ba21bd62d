// The sequencer of named delayed steps: which steps run, when, and what is pending in between.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "progression/DelayedSteps.h"
#include "tests/core/EngineFixture.h"

namespace rb::test {
namespace {

// Six steps in the shape of the map's update: a step, one that joins it, a middle step, two
// branches decided when scheduled, and a last step.
class Stepper : public Component {
  RB_COMPONENT(Stepper)

 public:
  std::map<std::string, bool, std::less<>> holds{{"first", true}, {"joined", true}, {"middle", true},
                                                 {"left", true},  {"right", false}, {"last", true}};
  std::vector<std::pair<std::string, double>> ran;  // step, game time
  DelayedSteps steps{*this, table()};

 private:
  DelayedSteps::Step step(std::string_view name, double delay) {
    return {.name = name,
            .delay = delay,
            .condition = [this, name] { return holds.find(name)->second; },
            .action = [this, name] { ran.emplace_back(std::string(name), time().time()); }};
  }
  std::vector<DelayedSteps::Step> table() {
    std::vector<DelayedSteps::Step> t{step("first", 0.3), step("joined", 0.2), step("middle", 0.4),
                                      step("left", 0.1),  step("right", 0.1),  step("last", 0.0)};
    t[1].joinsPrevious = true;
    t[3].decidedWhenScheduled = t[4].decidedWhenScheduled = true;
    return t;
  }
};

class DelayedStepsTest : public ::testing::Test, public EngineFixture {
 protected:
  static constexpr Ticks kFrame = 10'000;  // every due time below falls on a frame

  DelayedStepsTest() : stepper(root().addComponent<Stepper>()) { frames(1, kFrame); }

  // Runs the sequence on a fresh stepper with these steps skipped, the first step 0.5 s after
  // the start; the steps that ran, with their times from the start.
  std::vector<std::pair<std::string, double>> play(const std::vector<std::string>& skipped) {
    Stepper& s = scene().createObject("stepper").addComponent<Stepper>();
    for (const std::string& name : skipped) s.holds[name] = false;
    frames(1, kFrame);
    const double t0 = engine.time().time();
    s.steps.start(0.5);
    seconds(3.0, kFrame);
    auto out = s.ran;
    for (auto& [name, at] : out) at = std::round((at - t0) * 100.0) / 100.0;
    return out;
  }

  Stepper& stepper;
};

using Runs = std::vector<std::pair<std::string, double>>;

TEST_F(DelayedStepsTest, EachStepWaitsForTheDelayOfTheLastOneThatDidSomething) {
  const struct {
    const char* why;
    std::vector<std::string> skipped;
    Runs expected;
  } cases[] = {
      {"every step (but the other branch)", {},
       {{"first", 0.5}, {"joined", 0.5}, {"middle", 0.7}, {"left", 1.1}, {"last", 1.2}}},
      {"a skipped step takes no time, the owed delay holds", {"joined"},
       {{"first", 0.5}, {"middle", 0.8}, {"left", 1.2}, {"last", 1.3}}},
      {"a joining step after a skipped one waits for the start's delay", {"first"},
       {{"joined", 0.5}, {"middle", 0.7}, {"left", 1.1}, {"last", 1.2}}},
      {"skipped steps hand on at once", {"first", "joined"}, {{"middle", 0.5}, {"left", 0.9}, {"last", 1.0}}},
      {"neither branch: the last step after the middle's delay", {"middle", "left"},
       {{"first", 0.5}, {"joined", 0.5}, {"last", 0.7}}},
      {"nothing to do but the end", {"first", "joined", "middle", "left"}, {{"last", 0.5}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(play(c.skipped), c.expected) << c.why;
  }
}

TEST_F(DelayedStepsTest, ABranchThatWillNotHappenIsNeverPending) {
  stepper.holds["left"] = false;
  stepper.holds["right"] = true;
  stepper.steps.start(0.5);
  seconds(0.75, kFrame);  // the middle step has run
  ASSERT_EQ(stepper.ran.size(), 3u);
  EXPECT_FALSE(stepper.isInvoking("left"));
  EXPECT_TRUE(stepper.isInvoking("right"));
  seconds(1.0, kFrame);
  EXPECT_EQ(stepper.ran.back().first, "last");
  EXPECT_EQ(stepper.ran[3].first, "right");
}

TEST_F(DelayedStepsTest, AStepThatAsksWhenDueIsPendingEvenIfItWillPassOn) {
  stepper.holds["joined"] = false;
  stepper.holds["middle"] = false;
  stepper.steps.start(0.5);
  seconds(0.55, kFrame);  // the first step has run
  EXPECT_TRUE(stepper.isInvoking("middle"));
  seconds(0.3, kFrame);  // at 0.8 s it came due and passed on at once to the first branch
  EXPECT_FALSE(stepper.isInvoking("middle"));
  EXPECT_EQ(stepper.ran.back().first, "left");
}

TEST_F(DelayedStepsTest, EveryStepIsBoundByNameAndABranchCalledByNameJustRuns) {
  for (const char* name : {"first", "joined", "middle", "left", "right", "last"})
    EXPECT_TRUE(stepper.hasOperation(name)) << name;
  stepper.holds["right"] = false;
  stepper.call("right");  // a branch decided elsewhere, like a level's unlock from the stage tasks
  EXPECT_EQ((Runs{{"right", engine.time().time()}}), stepper.ran);
  EXPECT_TRUE(stepper.isInvoking("last"));
  EXPECT_FALSE(stepper.isInvoking("first"));
}

}  // namespace
}  // namespace rb::test
