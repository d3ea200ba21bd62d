/*
 * Checks the engine's life cycle: the order of component hooks, scene changes, fixed steps,
 * clocks, object lookup and inherited transforms and activity. Probes created by two registered
 * scenes write their hooks to one journal owned by the fixture and count their updates and physics
 * steps. Tests load a scene, run frames of about a sixtieth of a second and compare the journal
 * and counters with what those frames should have caused.
 */
#include <gtest/gtest.h>

#include "platform/core/SingleInstance.h"
#include "tests/core/EngineFixture.h"

namespace rb::test {
namespace {

// Logs its hooks into a shared journal.
class Probe : public Component, public SingleInstance<Probe> {
  RB_COMPONENT(Probe)

 public:
  // Keeps a reference to the journal, so the list must outlive the probe; the id is copied in and
  // prefixes each entry.
  Probe(std::vector<std::string>& journal, std::string id) : journal_(journal), id_(std::move(id)) {}
  void awake() override {
    // Done on waking rather than in the constructor, so a probe that is built but not yet awake
    // has not claimed the instance.
    registerInstance(*this);
    note("awake");
  }
  void start() override { note("start"); }
  // Updates and steps are counted instead of journaled, which keeps the journal short enough to
  // check entries by index.
  void update() override { ++updates; }
  void fixedUpdate() override { ++steps; }
  void onDestroy() override { note("destroy"); }
  void onEnable() override { note("enable"); }
  void onDisable() override { note("disable"); }
  int updates = 0;
  int steps = 0;

 private:
  void note(const char* hook) { journal_.push_back(id_ + "." + hook); }
  std::vector<std::string>& journal_;
  std::string id_;
};

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() {
    engine.registerScene("one", [this](Scene& s) {
      s.createObject("first").addComponent<Probe>(journal, "first");
      s.createObject("second").addComponent<Probe>(journal, "second");
    });
    engine.registerScene("two", [this](Scene& s) { s.createObject("third").addComponent<Probe>(journal, "third"); });
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(16'667);
  }
  // Declared before the engine and so destroyed after it: a hook that runs while the engine goes
  // down still has a list to write to.
  std::vector<std::string> journal;
  Engine engine;
};

TEST_F(EngineTest, AwakeInCreationOrderThenStartBeforeTheFirstUpdate) {
  // Outside a frame the load takes effect at once: both probes are awake and enabled before any
  // frame has run, while start waits for the first one.
  engine.loadScene("one");
  EXPECT_EQ(journal, (std::vector<std::string>{"first.awake", "first.enable", "second.awake", "second.enable"}));
  Probe* first = engine.currentScene().find("first")->getComponent<Probe>();
  EXPECT_EQ(first->updates, 0);
  frames(1);
  // Entries 0 to 3 are the awake and enable pairs checked above, so the first start lands at index
  // 4.
  EXPECT_EQ(journal.at(4), "first.start");
  EXPECT_EQ(first->updates, 1);
}

TEST_F(EngineTest, LoadingASceneDestroysTheOldOneAndClearsItsInstance) {
  engine.loadScene("one");
  frames(2);
  Probe* before = Probe::Instance();
  ASSERT_NE(before, nullptr);
  EXPECT_TRUE(engine.loadScene("two"));
  EXPECT_EQ(engine.currentScene().name(), "two");
  EXPECT_NE(Probe::Instance(), before);
  EXPECT_NE(std::find(journal.begin(), journal.end(), "first.destroy"), journal.end());
  // An unknown name is refused with false, and the current scene stays in place.
  EXPECT_FALSE(engine.loadScene("nowhere"));
  EXPECT_EQ(engine.currentScene().name(), "two");
}

TEST_F(EngineTest, ALoadDuringAFrameHappensAtItsEnd) {
  engine.loadScene("one");
  auto& trigger = engine.currentScene().createObject("loader").addComponent<Probe>(journal, "loader");
  trigger.bind("go", [&] { engine.loadScene("two"); });
  // With no delay the call falls due in the next frame, so loadScene is reached from inside that
  // frame while the probe that triggers it belongs to the scene being replaced.
  trigger.invoke("go", 0.0);
  frames(1);
  EXPECT_EQ(engine.currentScene().name(), "two");
  // Exactly zero: the new scene arrives after the frame's time has been counted, so none of that
  // frame is charged to it.
  EXPECT_EQ(engine.time().timeSinceLevelLoad(), 0.0);
}

TEST_F(EngineTest, DisabledComponentsSkipPerFrameWorkAndObjectsDieAtFrameEnd) {
  engine.loadScene("one");
  GameObject& first = *engine.currentScene().find("first");
  Probe& probe = *first.getComponent<Probe>();
  frames(1);
  probe.setEnabled(false);
  frames(3);
  EXPECT_EQ(probe.updates, 1);
  probe.setEnabled(true);
  first.setActive(false);
  frames(2);
  EXPECT_EQ(probe.updates, 1);
  // One disable comes from switching off the component and the other from switching off its
  // object; both reach the same hook.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "first.disable"), 2);
  engine.currentScene().destroy(first);
  EXPECT_NE(engine.currentScene().find("first"), nullptr);  // still there until the frame ends
  frames(1);
  EXPECT_EQ(engine.currentScene().find("first"), nullptr);
}

// The update passes keep their list of live components from frame to frame: every change of the
// scene's shape reaches them at the next pass.
TEST_F(EngineTest, ObjectsSwitchedOnMadeOrDestroyedJoinOrLeaveTheUpdatesAtOnce) {
  engine.loadScene("one");
  Scene& scene = engine.currentScene();
  frames(1);
  GameObject& group = scene.createObject("group");
  // Switched off before the child exists, so the late probe is added under a parent that is
  // already inactive.
  group.setActive(false);
  Probe& late = group.createChild("late").addComponent<Probe>(journal, "late");
  Probe& fresh = scene.createObject("fresh").addComponent<Probe>(journal, "fresh");
  frames(2);
  EXPECT_EQ(late.updates, 0) << "under an inactive parent";
  EXPECT_EQ(fresh.updates, 2) << "a new object's component updates from its first frame";
  group.setActive(true);
  frames(2);
  EXPECT_EQ(late.updates, 2) << "its parent switched on";
  Probe& first = *scene.find("first")->getComponent<Probe>();
  // Copied before the destroy, because the probe is gone once the next frame ends. By now it has
  // updated in 1 + 2 + 2 = 5 frames.
  const int before = first.updates;
  scene.destroy(*scene.find("first"));
  frames(1);
  EXPECT_EQ(scene.find("first"), nullptr);
  EXPECT_EQ(late.updates, 3) << "the others go on after a destroy";
  EXPECT_GE(before, 3);
}

TEST_F(EngineTest, PhysicsStepsFollowScaledTimeInFixedSteps) {
  engine.loadScene("one");
  Probe& probe = *engine.currentScene().find("first")->getComponent<Probe>();
  frames(1);  // start
  const int before = probe.steps;
  // 60 frames of 16,667 ticks make 1.00002 s, or 50 steps of 0.02 s. The tolerance of one allows
  // for time left over from earlier frames.
  for (int i = 0; i < 60; ++i) engine.frame(16'667);  // about 1 s: 50 steps
  EXPECT_NEAR(probe.steps - before, 50, 1);
  engine.time().setTimeScale(0.0);
  const int frozen = probe.steps;
  frames(30);
  EXPECT_EQ(probe.steps, frozen);
  // The same second of frames is now half a second of game time, hence 25 steps. Counting from the
  // frozen value works because no step ran at scale zero.
  engine.time().setTimeScale(0.5);
  for (int i = 0; i < 60; ++i) engine.frame(16'667);
  EXPECT_NEAR(probe.steps - frozen, 25, 1);
}

TEST_F(EngineTest, BackgroundLoadHoldsAtNinetyPercentUntilAllowed) {
  engine.loadScene("one");
  auto load = engine.loadSceneAsync("two");
  ASSERT_NE(load, nullptr);
  // Set before any frame runs, so the load has no chance to switch scenes by itself.
  load->allowSceneActivation = false;
  double last = 0;
  for (int i = 0; i < 10; ++i) {
    frames(1);
    // Progress may stand still from one frame to the next but must not fall back.
    EXPECT_GE(load->progress(), last);
    last = load->progress();
  }
  EXPECT_DOUBLE_EQ(load->progress(), 0.9);
  EXPECT_EQ(engine.currentScene().name(), "one");
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "third.awake"), 0);  // built, not awake
  load->allowSceneActivation = true;
  frames(1);
  EXPECT_TRUE(load->isDone());
  EXPECT_EQ(engine.currentScene().name(), "two");
}

TEST_F(EngineTest, ClocksAndHitchClamp) {
  engine.loadScene("one");
  frames(60);
  EXPECT_NEAR(engine.time().time(), 1.0, 1e-3);
  EXPECT_NEAR(engine.time().realtimeSinceStartup(), 1.0, 1e-3);
  engine.time().setTimeScale(2.0);
  engine.frame(toTicks(5.0));  // a five-second hitch
  EXPECT_NEAR(engine.time().realtimeSinceStartup(), 6.0, 1e-3);
  // Real time takes the whole hitch, 1 + 5 = 6 s, while game time takes one longest allowed frame.
  // The factor 2 stands outside that limit, so the frame is cut first and scaled afterwards.
  EXPECT_NEAR(engine.time().time(), 1.0 + 2 * toSeconds(Engine::kMaxFrameTicks), 1e-3);
}

TEST_F(EngineTest, ObjectsByTagAndPath) {
  engine.loadScene("one");
  Scene& s = engine.currentScene();
  GameObject& canvas = s.createObject("Canvas");
  GameObject& panel = canvas.createChild("Panel");
  GameObject& button = panel.createChild("Play");
  button.setTag("menu");
  EXPECT_EQ(s.find("Canvas/Panel/Play"), &button);
  // A bare name is found at any depth here, whereas a path has to match step by step: Canvas has
  // no child called Nope, so the next lookup gives null.
  EXPECT_EQ(s.find("Play"), &button);
  EXPECT_EQ(s.find("Canvas/Nope"), nullptr);
  EXPECT_EQ(s.findWithTag("menu"), &button);
  // The button itself stays on; its inactive parent is enough to hide it from the search by tag.
  panel.setActive(false);
  EXPECT_EQ(s.findWithTag("menu"), nullptr);
  EXPECT_EQ(button.path(), "Canvas/Panel/Play");
}

// World matrices and activity are kept between changes: each one made anywhere above an object
// shows in it at once, a child made under an inactive object included.
TEST_F(EngineTest, AChangeAboveAnObjectShowsInItsWorldMatrixAndActivityAtOnce) {
  engine.loadScene("one");
  GameObject& top = engine.currentScene().createObject("Top");
  GameObject& middle = top.createChild("Middle");
  GameObject& leaf = middle.createChild("Leaf");
  leaf.transform().position = {1.0f, 0.0f, 0.0f};
  EXPECT_EQ(leaf.worldPosition(), glm::vec3(1.0f, 0.0f, 0.0f));
  top.transform().position = {0.0f, 5.0f, 0.0f};
  EXPECT_EQ(leaf.worldPosition(), glm::vec3(1.0f, 5.0f, 0.0f)) << "the grandparent moved";
  // The scale of Middle doubles the leaf's offset from 1 to 2 but not the 5 that comes from Top
  // above it.
  middle.transform().scale = glm::vec3(2.0f);
  EXPECT_EQ(leaf.worldPosition(), glm::vec3(2.0f, 5.0f, 0.0f)) << "the parent grew";
  // A quarter turn about z takes the leaf's offset (2, 0, 0) to (0, 2, 0); adding the top's own
  // height of 5 gives y = 7.
  top.transform().rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 0.0f, 1.0f));
  const glm::vec3 turned = leaf.worldPosition();
  EXPECT_NEAR(turned.x, 0.0f, 1e-5f);
  EXPECT_NEAR(turned.y, 7.0f, 1e-5f) << "the grandparent turned";
  // Parents multiply from the left, and the order matters because rotation, scale and translation
  // do not commute.
  EXPECT_EQ(leaf.worldMatrix(), top.worldMatrix() * middle.transform().localMatrix() * leaf.transform().localMatrix());

  top.setActive(false);
  EXPECT_FALSE(leaf.activeInHierarchy());
  GameObject& late = leaf.createChild("Late");
  EXPECT_FALSE(late.activeInHierarchy()) << "made under an inactive object";
  // Switched off while Top is off too, so turning Top back on must not revive the objects below
  // Middle.
  middle.setActive(false);
  top.setActive(true);
  EXPECT_FALSE(late.activeInHierarchy()) << "the parent is still off";
  middle.setActive(true);
  EXPECT_TRUE(late.activeInHierarchy());
}

}  // namespace
}  // namespace rb::test
