// The ghost run on a real race scene: the stored text, what is stored when, and the shadow
// ball's replay of a stored run; the path follower's rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "content/GhostRunContent.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "race/flow/GameTimer.h"
#include "race/ghost/PlayerRecording.h"
#include "race/ghost/RecordingText.h"
#include "race/ghost/SplineController.h"
#include "race/ghost/SplineInterpolator.h"
#include "race/ghost/player_shadow_help.h"
#include "race/ghost/player_shadow_visibility.h"
#include "platform/render/TextMesh.h"
#include "platform/render/Material.h"
#include "platform/render/TrailRenderer.h"
#include "tests/flow/RaceFixture.h"

namespace rb::test {

namespace {

// Rolls straight down the z axis at 10 units a second of race time from the release.
class StraightBall : public Component {
 public:
  static constexpr std::string_view kTypeName = "StraightBall";
  std::string_view typeName() const override { return kTypeName; }
  // Negative means not released yet: the ball then stays at z = 0. Once this is set, z is -10
  // times the seconds since that level time, so samples a quarter of a second apart lie 2.5 units
  // apart.
  double releasedAt = -1.0;
  void update() override {
    const double t = releasedAt < 0 ? 0.0 : time().timeSinceLevelLoad() - releasedAt;
    gameObject().setWorldPosition({1.0f, 2.0f, static_cast<float>(-10.0 * t)});
  }
};

// Puts a ghost run that records a StraightBall into the race scene, so every sampled position can
// be worked out from the race time alone.
class GhostRunTest : public ::testing::Test, public RaceFixture {
 protected:
  GhostRunTest() {
    // Set in the constructor so that it is in place before a test calls load(). Each run points
    // mover at the ball it has just created, so after a reload mover does not keep pointing into
    // the earlier scene.
    addToScene = [this](Scene& scene) {
      GameObject& ball = scene.createObject("TestBall");
      mover = &ball.addComponent<StraightBall>();
      addGhostRun(scene, &ball, 5.0f);
    };
  }
  PlayerRecording& recording() { return *PlayerRecording::Instance(); }
  SplineController& shadow() { return *recording().spl_cont; }
  GameTimer& timer() { return *GameTimer::Instance(); }
  void race() {
    load();
    startRace();
    // The release is worked back from the race clock instead of being taken as "now", so the
    // ball's own time agrees with raceTime() even if race time has already passed when startRace()
    // returns.
    mover->releasedAt = engine.time().timeSinceLevelLoad() - raceTime();
  }
  // Takes a race time, not a duration. Since it runs just the remainder, the overshoot of one step
  // does not add up over several calls.
  void runTo(double seconds) { gameSeconds(seconds - raceTime()); }
  // Searches for a part of a line in the whole log, so it does not tell which scene or which
  // moment the line came from.
  bool logged(std::string_view text) {
    const auto& lines = engine.log().lines();
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
  }

  StraightBall* mover = nullptr;
};

// Three points over 2 s, so each of the two segments takes 1 s. They are the points of the
// Catmull-Rom test below, and the replay test expects the same positions at the same times.
const char* const kHandWritten = "r000=0.0,0.0,0.0;r001=10.0,0.0,0.0;r002=20.0,0.0,-10.0;count=3;time=2;";

}  // namespace

TEST(RecordingTextFormat, WritesTheStoredFormatExactly) {
  EXPECT_EQ(RecordingText::format({{1.0f, 2.0f, 3.0f}, {1.5f, 2.0f, 2.5f}}, 0.4),
            "r000=1.0,2.0,3.0;r001=1.5,2.0,2.5;count=2;time=0.4;");
  // Tenths, "." in every locale, no "-0.0"; the time in its shortest text.
  EXPECT_EQ(RecordingText::format({{12.34f, 4.46f, -67.81f}, {-0.04f, 0.96f, -1234.5f}}, 75.46),
            "r000=12.3,4.5,-67.8;r001=0.0,1.0,-1234.5;count=2;time=75.46;");
  // An empty run still has its count and time entries, and a whole number of seconds is written
  // without a decimal point.
  EXPECT_EQ(RecordingText::format({}, 0.0), "count=0;time=0;");
}

TEST(RecordingTextFormat, KeysHaveThreeDigitsUpToSample999) {
  // 1001 samples make 1000 the last index, the first one that no longer fits into three digits.
  // Its key simply grows to r1000.
  std::vector<glm::vec3> samples(1001, glm::vec3(0.0f));
  const std::string text = RecordingText::format(samples, 250.25);
  // The leading ";" makes sure that a whole key is matched. The first entry opens the text, so it
  // has none.
  for (const char* entry : {"r000=", ";r009=", ";r010=", ";r099=", ";r100=", ";r137=", ";r999="})
    EXPECT_NE(text.find(entry), std::string::npos) << entry;
  EXPECT_NE(text.find(";r1000=0.0,0.0,0.0;count=1001;time=250.25;"), std::string::npos);
}

TEST(RecordingTextFormat, ReadsPointsAsStoredAndInTheToolsForm) {
  EXPECT_EQ(RecordingText::parsePoint("12.3,4.5,-67.8"), glm::vec3(12.3f, 4.5f, -67.8f));
  EXPECT_EQ(RecordingText::parseBracketPoint("(1.5, -2.0, 3.25)"), glm::vec3(1.5f, -2.0f, 3.25f));
  // Values are rounded to tenths here as well: -2.04 becomes -2.0.
  EXPECT_EQ(RecordingText::bracketPoint({1.0f, -2.04f, 3.0f}), "(1.0, -2.0, 3.0)");
}

TEST(SplinePath, NeedsTwoPoints) {
  for (std::size_t n : {0u, 1u}) {
    SplineInterpolator path;
    try {
      path.setPoints(std::vector<glm::vec3>(n, glm::vec3(1.0f)), std::vector<double>(n, 0.0));
      // Reached only if setPoints() did not throw, which is how a path that accepts too few points
      // fails the test.
      ADD_FAILURE() << n << " points were accepted";
    } catch (const std::invalid_argument& e) {
      // The text matters beyond this class: the follower tests look for the same words in the log.
      EXPECT_STREQ(e.what(), "Invalid number of points");
    }
  }
}

TEST(SplinePath, PassesThroughItsPointsOnACatmullRomCurve) {
  SplineInterpolator path;
  // The middle of the first segment, from the weights below: x = 0/2 + 5/8 + 10/2 - 10/8 = 4.375
  // and z = 5/8 = 0.625. The curve swings slightly to +z before it turns towards -10.
  path.setPoints({{0, 0, 0}, {10, 0, 0}, {20, 0, -10}}, {0.0, 1.0, 2.0});
  struct Case {
    double t;
    glm::vec3 at;
  };
  // Tangents with the end points doubled: (p1-p0)/2 = (5,0,0) at the start, (p2-p1)/2 =
  // (5,0,-5) at the end, (p2-p0)/2 = (10,0,-5) in the middle; halfway along a segment the
  // Hermite weights are 1/2, 1/8, 1/2, -1/8.
  const Case cases[] = {{-1.0, {0, 0, 0}},         {0.0, {0, 0, 0}},   {0.5, {4.375f, 0, 0.625f}}, {1.0, {10, 0, 0}},
                        {1.5, {15.625f, 0, -5.0f}}, {2.0, {20, 0, -10}}, {9.0, {20, 0, -10}}};
  // Times outside the path are held at its ends: -1 gives the first point and 9 the last.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    const glm::vec3 p = path.positionAt(c.t);
    EXPECT_NEAR(p.x, c.at.x, 1e-4);
    EXPECT_NEAR(p.y, c.at.y, 1e-4);
    EXPECT_NEAR(p.z, c.at.z, 1e-4);
  }
}

TEST_F(GhostRunTest, AHandWrittenRunIsReplayedFromTheReleaseOverItsTime) {
  store.plains[4] = {};
  RaceRecordStore& stand = store;
  stand.setRecording(4, kHandWritten);
  level("time") = "50.000";  // finished before: no break marker
  race();
  EXPECT_TRUE(shadow().gameObject().activeSelf());
  EXPECT_EQ(shadow().controlPoints().size(), 3u);
  EXPECT_FALSE(recording().lastBreakPoint->activeSelf());
  struct Case {
    double raceTime;
    glm::vec3 at;
  };
  // The last case lies half a second past the stored 2 s: the shadow ball must rest on the final
  // point, and arrived() must then be true.
  const Case cases[] = {{0.5, {4.375f, 0, 0.625f}}, {1.0, {10, 0, 0}}, {1.5, {15.625f, 0, -5}}, {2.5, {20, 0, -10}}};
  for (const Case& c : cases) {
    runTo(c.raceTime);
    SCOPED_TRACE(c.raceTime);
    const glm::vec3 p = shadow().gameObject().worldPosition();
    // Within what the ball covers in one frame on this path (about 10 units a second).
    EXPECT_NEAR(glm::length(p - c.at), 0.0f, 0.25f) << p.x << " " << p.z;
  }
  EXPECT_TRUE(shadow().arrived());
}

TEST_F(GhostRunTest, ABrokenOffRunOfANeverFinishedLevelShowsTheBreakMarkerAtItsEnd) {
  RaceRecordStore& stand = store;
  stand.setRecording(4, kHandWritten);
  load();
  gameSeconds(0.3);
  ASSERT_TRUE(recording().lastBreakPoint->activeSelf());
  // The marker stands on the last stored point, which is where the broken-off run ended.
  EXPECT_EQ(recording().lastBreakPoint->worldPosition(), glm::vec3(20, 0, -10));
  EXPECT_FALSE(shadow().gameObject().activeSelf());  // until the release
}

TEST_F(GhostRunTest, NoStoredRunMeansNoReplay) {
  // Each record lacks a run in a different way: no samples and no time, a time without samples,
  // and samples whose time is still the "999" of a run never made. Count and time must both be
  // valid for a replay.
  const MemoryRecordStore::Record none[] = {{{"count", "0"}, {"time", "999"}},
                                           {{"count", "0"}, {"time", "12.5"}},
                                           {{"r000", "1.0,1.0,1.0"}, {"r001", "2.0,2.0,2.0"}, {"count", "2"}, {"time", "999"}}};
  // race() loads the scene again in each pass, so the shadow ball and the marker start from the
  // new record, not from the state of the case before.
  for (const auto& stored : none) {
    store.plains[4] = stored;
    race();
    gameSeconds(0.5);
    EXPECT_FALSE(shadow().gameObject().activeSelf());
    EXPECT_FALSE(shadow().following());
    EXPECT_FALSE(recording().lastBreakPoint->activeSelf());
  }
}

TEST_F(GhostRunTest, ARunIsSampledEveryQuarterSecondAndStoredAsWritten) {
  level("time") = "50.000";
  race();
  runTo(1.1);
  // Must be set before the run is stopped, since it is what makes this finish worth storing over a
  // best time of 50 s.
  timer().isNewTime = true;
  // This only asks for the end of the recording. The last sample and the storing come with the
  // next quarter-second tick, at 1.25 s, so the game has to run on for another 0.3 s.
  recording().lastRecord();
  gameSeconds(0.3);
  // At the release, 0.25, 0.5, 0.75, 1.0, and the final sample at the stop (1.25).
  ASSERT_EQ(recording().pl_record.size(), 6u);
  const auto& stored = store.plains[4];
  EXPECT_EQ(stored.at("count"), "6");
  EXPECT_NEAR(std::stod(stored.at("time")), 1.25, 0.02);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    const glm::vec3 p = RecordingText::parsePoint(stored.at(key::recording::point(i)));
    // Compares the text and not the numbers: the samples in memory keep full precision, while the
    // record holds them rounded to tenths.
    EXPECT_EQ(stored.at(key::recording::point(i)), RecordingText::tenths(recording().pl_record[static_cast<std::size_t>(i)].x) +
                                                       "," + RecordingText::tenths(recording().pl_record[static_cast<std::size_t>(i)].y) +
                                                       "," + RecordingText::tenths(recording().pl_record[static_cast<std::size_t>(i)].z));
    // Sample i is due at i * 0.25 s, so the last one, i = 5, lies near z = -12.5. The tolerance of
    // 0.25 units allows a tick to come 0.025 s late.
    EXPECT_NEAR(p.z, -2.5f * static_cast<float>(i), 0.25f);
    EXPECT_EQ(p.x, 1.0f);
  }
  EXPECT_TRUE(logged("ghost: run of 6 samples stored in plain record 4"));
}

TEST_F(GhostRunTest, OnlyAQualifyingRunReplacesTheStoredOne) {
  struct Case {
    const char* what;
    const char* best;   // level record "time"
    bool storedRun;     // a ghost exists before the race
    bool gameOver, breakPointDone, newTime, leave;
    bool stored;
  };
  // A finish needs a new best time. A game over counts only on a level never finished, and there
  // it replaces an existing run only past the break point. In the last row the run would qualify,
  // but time stops before the tick that stores it.
  const Case cases[] = {
      {"a new best time", "50.000", true, false, false, true, false, true},
      {"a slower finish", "50.000", true, false, false, false, false, false},
      {"the first finish", "999", false, false, false, true, false, true},
      {"game over, never finished, no run yet", "999", false, true, false, false, false, true},
      {"game over, never finished, before the break point", "999", true, true, false, false, false, false},
      {"game over, never finished, past the break point", "999", true, true, true, false, false, true},
      {"game over on a finished level", "50.000", false, true, true, false, false, false},
      {"restart: time stops before the next tick", "50.000", true, false, false, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    store.plains[4] = {{"count", "0"}, {"time", "999"}};
    if (c.storedRun) {
      RaceRecordStore& stand = store;
      stand.setRecording(4, kHandWritten);
    }
    // A copy taken after the set-up, so any change to the record during the race shows as a
    // difference.
    const auto before = store.plains[4];
    level("time") = c.best;
    race();
    runTo(1.0);
    timer().isGameOver = c.gameOver;
    timer().isBreakPointDone = c.breakPointDone;
    timer().isNewTime = c.newTime;
    if (c.gameOver) recording().isBreakLast();
    recording().lastRecord();
    // At time scale 0 game time stands still, so the tick that would store the run does not come
    // within the 0.3 s below.
    if (c.leave) engine.time().setTimeScale(0.0);
    gameSeconds(0.3);
    // The engine is used again by the next case, which could not run its race with time stopped.
    engine.time().setTimeScale(1.0);
    EXPECT_EQ(store.plains[4] != before, c.stored);
    if (c.stored) {
      // The count must be that of the run just recorded, which tells it from the three points of
      // the hand-written one.
      EXPECT_EQ(store.plains[4].at("count"), std::to_string(recording().pl_record.size()));
    }
  }
}

// A game over before the release (the scene loaded again after an instant game over) stops
// at the first tick with a single sample: nothing a shadow ball could follow.
TEST_F(GhostRunTest, AGameOverBeforeTheReleaseStoresNoRun) {
  store.plains[4] = {{"count", "0"}, {"time", "999"}};
  level("time") = "999";  // never finished: a broken-off run would qualify
  load();
  gameSeconds(0.5);
  timer().isGameOver = true;
  recording().isBreakLast();
  recording().lastRecord();
  startRace();
  gameSeconds(0.5);
  // The sample was taken but is held in memory only; the record below keeps its empty state.
  EXPECT_EQ(recording().pl_record.size(), 1u);
  EXPECT_EQ(store.plains[4].at("time"), "999");
  EXPECT_EQ(store.plains[4].at("count"), "0");
}

TEST_F(GhostRunTest, AStoredRunOfOneSampleIsNotReplayed) {
  RaceRecordStore& stand = store;
  // The time is valid here, so it is the count of one that rules the run out.
  stand.setRecording(4, "r000=1.0,2.0,3.0;count=1;time=3.5;");
  race();
  gameSeconds(0.5);
  EXPECT_FALSE(shadow().following());
  // The replay is not even tried: building a path from one point would have left this text in the
  // log.
  EXPECT_FALSE(logged("Invalid number of points"));
}

TEST_F(GhostRunTest, TheShadowBallFadesWhileThePlayerIsCloseAndBackAfter) {
  load();
  auto& fade = *shadow().gameObject().getComponent<player_shadow_visibility>();
  // No run is stored and the race is not released, so the shadow ball has to be switched on by
  // hand before it can fade.
  shadow().gameObject().setActive(true);
  const float authoredWidth = fade.trail->startWidth;
  const auto alpha = [&] { return fade.mat.front()->getFloat("_Alpha"); };
  ASSERT_FLOAT_EQ(alpha(), 0.2f);
  fade.fadeOut();
  // 0.01 per 0.05 s: 0.2 to 0.03 in 17 steps; the trail, 0.05 per step, takes 20.
  gameSeconds(0.26);  // the steps at 0, 0.05 .. 0.25
  // Six steps of 0.01 from 0.2 leave 0.14. The trail has lost 6 * 0.05 = 0.3 of its width by then,
  // hence the 0.7 below.
  EXPECT_NEAR(alpha(), 0.14f, 0.006f);
  EXPECT_NEAR(fade.trail->startWidth, authoredWidth * 0.7f, authoredWidth * 0.03f);
  gameSeconds(1.0);
  EXPECT_FLOAT_EQ(alpha(), 0.03f);
  EXPECT_FLOAT_EQ(fade.trail->startWidth, 0.0f);
  // The repeating step must end itself, and not before the slower trail has reached zero.
  EXPECT_FALSE(fade.isInvoking("hide"));
  // Back in halfway: it starts from what is shown.
  fade.fadeOut();
  fade.fadeIn();
  gameSeconds(0.26);
  // Six steps up from the 0.03 reached before give 0.09, so the fade-out called just before is no
  // longer pulling the value down.
  EXPECT_NEAR(alpha(), 0.09f, 0.006f);
  gameSeconds(1.0);
  EXPECT_FLOAT_EQ(alpha(), 0.2f);
  EXPECT_FLOAT_EQ(fade.trail->startWidth, authoredWidth);
  EXPECT_FALSE(fade.isInvoking("show"));
}

TEST_F(GhostRunTest, TheBestRunHintShowsInTheFirstSevenReplays) {
  struct Case {
    const char* shownBefore;
    const char* storedAfter;
    bool shown;
  };
  // The count goes up once per replay and stops at 8. The hint shows while the count before the
  // replay is below 7, so the seventh replay (6 to 7) still has it and the eighth (7 to 8) does
  // not.
  const Case cases[] = {{"0", "1", true}, {"6", "7", true}, {"7", "8", false}, {"8", "8", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shownBefore);
    RaceRecordStore& stand = store;
    // A run of 20 s keeps the shadow ball under way through all the checks below, which end about
    // 7.9 s into the race.
    stand.setRecording(4, "r000=0.0,0.0,0.0;r001=0.0,0.0,-100.0;count=2;time=20;");
    store.plains[23]["shHelp"] = c.shownBefore;
    race();
    GameObject& hint = *shadow().gameObject().findChild("ShadowHint");
    auto& help = *hint.getComponent<player_shadow_help>();
    EXPECT_EQ(store.plains[23]["shHelp"], c.storedAfter);
    EXPECT_EQ(hint.activeSelf(), c.shown);
    if (!c.shown) continue;
    gameSeconds(2.9);
    EXPECT_FLOAT_EQ(help.text->color.a, 0.0f);
    gameSeconds(2.5);  // 5.4 s: in since 3 s (40 steps of 0.025), the backing at its 0.35
    EXPECT_FLOAT_EQ(help.text->color.a, 1.0f);
    EXPECT_NEAR(help.mat->alpha, 0.35f, 1e-4f);
    gameSeconds(1.0);  // fading out from 5.5 s
    // About 6.4 s: 0.9 s into the fade-out, roughly half of the text's opacity is left.
    EXPECT_NEAR(help.text->color.a, 0.5f, 0.03f);
    gameSeconds(1.5);
    EXPECT_FALSE(hint.activeSelf());
  }
}

TEST_F(GhostRunTest, AFollowerWithOnePointReportsIt) {
  load();
  SplineController& follower = shadow();
  // A single control point is one too few for a path.
  follower.SplineRoot->createChild("p0000");
  follower.dontRemove = true;
  follower.compareTransforms();
  follower.FollowSpline();
  EXPECT_FALSE(follower.following());
  // The exception from the path does not leave FollowSpline(): its message ends up in the log and
  // the follower stays idle.
  EXPECT_TRUE(logged("Invalid number of points"));
}

}  // namespace rb::test
