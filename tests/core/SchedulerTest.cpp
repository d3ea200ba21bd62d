/*
 * Exercises calls that a component schedules by name to run later, once or repeatedly. Each test
 * schedules through the recorder, moves the engine on by whole frames or seconds, then compares
 * what was recorded. A name has to be bound with listen or bind before its call comes due, or the
 * engine counts a component error.
 */
#include <gtest/gtest.h>

#include "tests/core/EngineFixture.h"

namespace rb::test {
namespace {

class SchedulerTest : public ::testing::Test, public EngineFixture {
 protected:
  // The fixture is a base class, so it is built before this member and root() can already be used
  // here.
  SchedulerTest() : recorder(root().addComponent<Recorder>()) {
    for (const char* n : {"a", "b", "c", "tick"}) recorder.listen(n);
  }
  Recorder& recorder;
};

TEST_F(SchedulerTest, OnceRunsAfterItsDelayOnScaledTime) {
  recorder.invoke("a", 0.5);
  frames(29);  // 0.483 s
  EXPECT_TRUE(recorder.calls.empty());
  frames(1);  // 0.500 s
  ASSERT_EQ(recorder.calls.size(), 1u);
  EXPECT_GE(recorder.calls[0].at, 0.5);
  seconds(2.0);
  EXPECT_EQ(recorder.calls.size(), 1u);
}

// At half speed 1.9 real seconds are 0.95 scaled, still short of 1.0; 0.15 more makes 2.05 real
// and 1.025 scaled.
TEST_F(SchedulerTest, HalfTimeScaleDoublesTheRealWait) {
  engine.time().setTimeScale(0.5);
  recorder.invoke("a", 1.0);
  seconds(1.9);
  EXPECT_TRUE(recorder.calls.empty());
  seconds(0.15);
  EXPECT_EQ(recorder.calls.size(), 1u);
}

TEST_F(SchedulerTest, TimeScaleZeroFreezesCallsAndRealtimeCallsStillRun) {
  recorder.invokeRepeating("tick", 0.1, 0.1);
  recorder.invokeRealtime("b", 0.5);
  engine.time().setTimeScale(0.0);
  seconds(3.0);
  EXPECT_EQ(recorder.names(), std::vector<std::string>{"b"});
  engine.time().setTimeScale(1.0);
  // The 3 frozen seconds added nothing to scaled time, so only the ticks at 0.1, 0.2 and 0.3 come
  // due now, beside the earlier "b".
  seconds(0.35);
  EXPECT_EQ(recorder.calls.size(), 1u + 3u);
}

TEST_F(SchedulerTest, RepeatingRunsEveryPeriodUntilCancelledByName) {
  recorder.invokeRepeating("tick", 0.0, 0.25);
  recorder.invoke("a", 10.0);
  seconds(1.01);
  // Due at 0, 0.25, 0.5, 0.75, 1.0.
  EXPECT_EQ(recorder.calls.size(), 5u);
  recorder.cancelInvoke("tick");
  EXPECT_FALSE(recorder.isInvoking("tick"));
  EXPECT_TRUE(recorder.isInvoking("a"));
  seconds(1.0);
  EXPECT_EQ(recorder.calls.size(), 5u);
}

TEST_F(SchedulerTest, CancelRemovesEveryPendingCallOfThatNameOnly) {
  recorder.invoke("a", 0.1);
  recorder.invoke("a", 0.2);
  recorder.invoke("b", 0.3);
  recorder.cancelInvoke("a");
  seconds(1.0);
  EXPECT_EQ(recorder.names(), std::vector<std::string>{"b"});
}

TEST_F(SchedulerTest, NamesBuiltAtRunTime) {
  for (int n = 0; n < 3; ++n) recorder.listen("clear" + std::to_string(n));
  // Scheduled backwards, "clear2" at 0.3 down to "clear0" at 0.1, so the ascending result can only
  // come from the due times.
  for (int n = 2; n >= 0; --n) recorder.invoke("clear" + std::to_string(n), 0.1 * (n + 1));
  seconds(1.0);
  EXPECT_EQ(recorder.names(), (std::vector<std::string>{"clear0", "clear1", "clear2"}));
}

TEST_F(SchedulerTest, ZeroOrNegativeDelayRunsAtTheNextPass) {
  frames(1);
  recorder.invoke("a", 0.0);
  // A negative delay counts as zero: were it due a second ago, "b" would run before "a".
  recorder.invoke("b", -1.0);
  EXPECT_TRUE(recorder.calls.empty());
  frames(1);
  EXPECT_EQ(recorder.names(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(SchedulerTest, ACallScheduledDuringAPassWaitsForTheNextPass) {
  recorder.bind("chain", [&] { recorder.invoke("a", 0.0); });
  recorder.invoke("chain", 0.0);
  frames(1);
  EXPECT_TRUE(recorder.calls.empty());
  frames(1);
  EXPECT_EQ(recorder.names(), std::vector<std::string>{"a"});
}

TEST_F(SchedulerTest, OneLongFrameRunsEveryDueOccurrenceInDueTimeOrder) {
  recorder.invokeRepeating("tick", 0.1, 0.1);
  recorder.invoke("a", 0.25);
  recorder.invoke("b", 0.15);
  recorder.invoke("c", 0.25);  // same due time as "a": scheduling order breaks the tie
  // Due times are tick 0.1, b 0.15, tick 0.2, a and c 0.25, tick 0.3; the one due exactly at the
  // end of the frame still runs.
  engine.frame(toTicks(0.3));  // one frame of 0.3 s
  EXPECT_EQ(recorder.names(), (std::vector<std::string>{"tick", "b", "tick", "a", "c", "tick"}));
}

TEST_F(SchedulerTest, SameOutcomeAtAnyFrameRate) {
  // Each run has its own engine. Ticks fall at 0.05, 0.35, 0.65 and 0.95, then "a" at 1.0, then
  // 1.25, 1.55 and 1.85.
  auto run = [](Ticks interval) {
    EngineFixture f;
    auto& r = f.root().addComponent<Recorder>();
    r.listen("tick");
    r.listen("a");
    r.invokeRepeating("tick", 0.05, 0.3);
    r.invoke("a", 1.0);
    f.seconds(2.0, interval);
    return r.names();
  };
  EXPECT_EQ(run(16'667), run(100'000));
  EXPECT_EQ(run(16'667), run(7'000));
}

TEST_F(SchedulerTest, DestroyedComponentsLoseTheirCalls) {
  GameObject& other = scene().createObject("other");
  auto& doomed = other.addComponent<Recorder>();
  doomed.listen("a");
  doomed.invoke("a", 0.5);
  scene().destroy(other);
  frames(1);
  // The count is for the whole scene, and can be 0 only because the fixture's own recorder has
  // scheduled nothing.
  EXPECT_EQ(scene().scheduler().size(), 0u);
  seconds(1.0);  // nothing runs on the destroyed component (ASan would catch it)
}

TEST_F(SchedulerTest, InvokingAnUnboundNameIsReportedNotCrashed) {
  recorder.invoke("nobody", 0.0);
  // The second frame shows that the failed call is dropped, not tried again: the error count stays
  // at 1.
  frames(2);
  EXPECT_EQ(engine.componentErrors(), 1);
  EXPECT_TRUE(engine.log().anyMatches("has no operation \"nobody\""));
}

}  // namespace
}  // namespace rb::test
