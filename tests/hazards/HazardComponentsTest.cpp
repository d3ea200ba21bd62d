// The hazard components on their own, in an empty scene stepped frame by frame: who a zone
// reacts to and how often, the slow-motion call, loose bodies that freeze out of sight, and the
// red mine's fuse, single explosion and blast.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "race/hazards/enemyRed.h"
#include "race/hazards/rigidbody_flow.h"
#include "race/hazards/slowMoTime.h"
#include "race/shared/RaceCameraControls.h"

namespace rb::test {
namespace {

// The race camera's side: records the slow-motion calls.
class CameraCalls : public Component, public RaceCameraControls {
  RB_COMPONENT(CameraCalls)

 public:
  // One entry per call in call order, scale first and delay second. The other camera calls are
  // left empty because the base class requires them but these tests do not look at them.
  std::vector<std::pair<float, float>> timeBool;
  void setLeft() override {}
  void setRight() override {}
  void stopTurn() override {}
  void playerBreak() override {}
  void setSpeed() override {}
  void setTimeBool(float scale, float delay) override { timeBool.emplace_back(scale, delay); }
  void setTimeBoolAbil(float, float) override {}
  void setTimeFov(float) override {}
};

// Builds a scene with one object tagged Player and one tagged Enemy, so a test can offer a hazard
// either of them. Tests call the trigger and visibility handlers directly; no body has to be moved
// into a zone.
class HazardComponents : public ::testing::Test {
 protected:
  HazardComponents() {
    engine.registerScene("course", [](Scene& scene) { scene.createObject("root"); });
    // The scene is loaded before the objects are made, since createObject is called on the current
    // scene.
    engine.loadScene("course");
    ball = &scene().createObject("ball");
    ball->setTag("Player");
    rival = &scene().createObject("rival");
    rival->setTag("Enemy");
  }
  Scene& scene() { return engine.currentScene(); }
  // Steps whole frames until the real clock reaches the end, so it can run past the time asked for
  // by part of a frame. The tests keep their checks some way off the exact moments for that
  // reason.
  void seconds(double s) {
    const Ticks end = engine.time().realTicks() + toTicks(s);
    while (engine.time().realTicks() < end) engine.frame(10'000);
  }

  Engine engine;
  // Plain pointers to objects that the scene created; the fixture does not delete them.
  GameObject* ball = nullptr;
  GameObject* rival = nullptr;
};

TEST_F(HazardComponents, SlowMotionZoneHalvesTimeForOneSecondOnceAndOnlyForThePlayer) {
  auto& camera = scene().createObject("camera").addComponent<CameraCalls>();
  GameObject& zone = scene().createObject("slowmo");
  auto& box = zone.addComponent<BoxCollider>();
  box.isTrigger = true;
  auto& slow = zone.addComponent<slowMoTime>();
  slow.col = &box;
  engine.frame(10'000);
  // The rival must neither start slow motion nor use up the zone: the box stays enabled for the
  // player who comes later.
  slow.onTriggerEnter(*rival);
  EXPECT_TRUE(camera.timeBool.empty());
  EXPECT_TRUE(box.enabled());
  slow.onTriggerEnter(*ball);
  ASSERT_EQ(camera.timeBool.size(), 1u);
  EXPECT_FLOAT_EQ(camera.timeBool[0].first, 0.5f);
  EXPECT_FLOAT_EQ(camera.timeBool[0].second, 1.0f);
  EXPECT_FALSE(box.enabled());
  // Calling the handler directly passes by the disabled box, so this shows that the component
  // itself also ignores a second entry.
  slow.onTriggerEnter(*ball);
  EXPECT_EQ(camera.timeBool.size(), 1u);
}

TEST_F(HazardComponents, LooseBodyFreezesOneAndAHalfSecondsOutOfSightAndMovesWhileSeen) {
  GameObject& crate = scene().createObject("crate");
  crate.addComponent<BoxCollider>();
  auto& body = crate.addComponent<Rigidbody>();
  auto& flow = crate.addComponent<rigidbody_flow>();
  flow.body = &body;
  engine.frame(10'000);
  // The first count is called off after 1.4 s. At 2.4 s, well past the original 1.5 s, the body is
  // still loose, so the old freeze is really gone. Going out of sight again starts a full new
  // count, which has run out after 1.6 s.
  flow.onBecameInvisible();
  seconds(1.4);
  EXPECT_FALSE(body.isKinematic());
  // Seen again before the 1.5 s are up: the freeze is called off.
  flow.onBecameVisible();
  seconds(1.0);
  EXPECT_FALSE(body.isKinematic());
  flow.onBecameInvisible();
  seconds(1.6);
  EXPECT_TRUE(body.isKinematic());
  // No frame is stepped after this call: the body must be loose again at once.
  flow.onBecameVisible();
  EXPECT_FALSE(body.isKinematic());
}

// A mine with two trigger spheres: its own, which wakes it, and one on a child object for the
// blast. The fixture leaves the blast sphere enabled, and the first test expects it off after the
// first frame, so the mine switches it off itself.
class RedMine : public HazardComponents {
 protected:
  RedMine() {
    GameObject& object = scene().createObject("mine");
    auto& zone = object.addComponent<SphereCollider>();
    zone.isTrigger = true;
    mine = &object.addComponent<enemyRed>();
    mine->col = &zone;
    // The fuse in seconds. It counts from "go", which itself comes 0.5 s after the mine is woken.
    mine->time = 5.0f;
    mine->mesh1 = &object.addComponent<MeshRenderer>(nullptr, Material{});
    GameObject& blast = object.createChild("blast");
    mine->col_boom = &blast.addComponent<SphereCollider>();
    mine->col_boom->isTrigger = true;
    engine.frame(10'000);
  }
  enemyRed* mine = nullptr;
};

// Counted from waking: "go" comes at 0.5 s and "boom" is due at 0.5 + 5.0 = 5.5 s. The checks fall
// at 0.45, 0.55, 5.45 and 5.55 s, just before and after each moment. At 5.85 s the blast sphere is
// already off again.
TEST_F(RedMine, NobodyTouchesItItExplodesItsFuseAfterItSetOffAndOnlyOnce) {
  EXPECT_FALSE(mine->col_boom->enabled());
  mine->onTriggerEnter(*rival);  // anything wakes it
  // The waking sphere goes off at once, so a further contact cannot start a second fuse.
  EXPECT_FALSE(mine->col->enabled());
  seconds(0.45);
  EXPECT_FALSE(mine->isInvoking("boom"));
  seconds(0.1);  // "go" at 0.5 s
  EXPECT_TRUE(mine->isInvoking("boom"));
  seconds(4.9);
  EXPECT_FALSE(mine->exploded());
  seconds(0.1);
  EXPECT_TRUE(mine->exploded());
  EXPECT_FALSE(mine->mesh1->enabled());
  EXPECT_TRUE(mine->col_boom->enabled());
  EXPECT_FLOAT_EQ(mine->col_boom->radius, enemyRed::kBlastRadius);
  seconds(0.3);
  EXPECT_FALSE(mine->col_boom->enabled());
  // Its meshes are hidden: a second "boom" does nothing.
  mine->boom();
  EXPECT_FALSE(mine->col_boom->enabled());
}

TEST_F(RedMine, ItsOwnPartsNeverWakeIt) {
  // The blast sphere sits on the mine's child. If it counted as a visitor, the mine could set
  // itself off with nobody near.
  mine->onTriggerEnter(mine->col_boom->gameObject());
  EXPECT_TRUE(mine->col->enabled());
  // Twice the 0.5 s that "go" takes, so a wrongly started fuse would show as a waiting "boom".
  seconds(1.0);
  EXPECT_FALSE(mine->isInvoking("boom"));
}

}  // namespace
}  // namespace rb::test
