// Decorations that switch their animation, mesh and colliders with the main camera's view,
// driven by the null renderer's visibility pass as in a headless run.
#include <gtest/gtest.h>

#include "IntroFixture.h"
#include "effects/SkinAnimGroupOptimize.h"
#include "effects/SkinAnimOptimize.h"
#include "effects/SkinAnimParentOptimize.h"
#include "effects/SkinOptimize.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Geometry.h"
#include "platform/render/MeshRenderer.h"

namespace rb::test {
namespace {

// The camera stands at the origin and looks along -z, so z = -200 lies ahead of it and z = 200
// behind it. Moving an object between these two points is how the tests change what is seen; the
// camera itself stays put.
constexpr glm::vec3 kInView{0.0f, 0.0f, -200.0f};
constexpr glm::vec3 kBehind{0.0f, 0.0f, 200.0f};

// Each test builds and loads its own copy of the scene in the constructor, so an object moved
// behind the camera by one test is back in view for the next.
class VisibilitySwitchTest : public ::testing::Test, public IntroFixture {
 protected:
  VisibilitySwitchTest() {
    scene("decorations", [](Scene& s) {
      s.createObject("Camera").addComponent<Camera>();  // at the origin, looking along -z
      // A flag animating on its own.
      GameObject& flag = s.createObject("Flag");
      flag.transform().position = kInView;
      flag.addComponent<MeshRenderer>(geometry::box({20, 20, 20}), Material{});
      flag.addComponent<Animator>();
      flag.addComponent<SkinAnimOptimize>();
      // A flock: one bounding renderer, animated birds below it.
      GameObject& flock = s.createObject("Flock");
      flock.transform().position = kInView;
      flock.addComponent<MeshRenderer>(geometry::box({40, 20, 40}), Material{});
      flock.createChild("Bird1").addComponent<Animator>();
      GameObject& bird = flock.createChild("Bird2");
      bird.addComponent<Animator>();
      // Wing sits two levels below Flock. With Bird1 and Bird2 it makes the three animators the
      // group must collect, which a search of direct children alone would miss.
      bird.createChild("Wing").addComponent<Animator>();
      flock.addComponent<SkinAnimGroupOptimize>();
      // A windmill: its sails are the skinned mesh that hides a moment after it leaves the view.
      GameObject& mill = s.createObject("Mill");
      mill.transform().position = kInView;
      mill.addComponent<MeshRenderer>(geometry::box({30, 60, 30}), Material{});
      // The mill's own box decides what counts as seen, while the sails are the mesh being
      // switched. The two pointers are filled in by hand, and parent is written to again after
      // more components were added, so this relies on components keeping their addresses.
      auto& parent = mill.addComponent<SkinAnimParentOptimize>();
      parent.anim = &mill.addComponent<Animator>();
      GameObject& sails = mill.createChild("Sails");
      sails.transform().position = {0.0f, 40.0f, 20.0f};
      parent.mesh = &sails.addComponent<MeshRenderer>(geometry::box({60, 60, 2}), Material{});
      // A fence whose posts collide only while seen.
      GameObject& fence = s.createObject("Fence");
      fence.transform().position = kInView;
      fence.addComponent<MeshRenderer>(geometry::box({80, 10, 10}), Material{});
      for (const char* name : {"Post1", "Post2"}) fence.createChild(name).addComponent<BoxCollider>();
      fence.addComponent<SkinOptimize>();
    });
    load("decorations");
    // The tests take the in-view state as settled: the first one asserts isVisible before it runs
    // a frame of its own.
    frames(2);
  }
  // Writes the position and nothing more. The switches react during a later frame, so each move in
  // the tests is followed by frames or gameSeconds before anything is checked.
  void move(const char* path, glm::vec3 to) { object(path).transform().position = to; }
  // Only for paths to an object with an Animator, since the result is dereferenced without a
  // check.
  bool animating(const char* path) { return object(path).getComponent<Animator>()->enabled(); }
};

// One frame after the move is enough in both directions, for an animator on the object itself and
// for those below a group.
TEST_F(VisibilitySwitchTest, AnimationsStopAtOnceWhenTheirObjectLeavesTheView) {
  ASSERT_TRUE(object("Flag").getComponent<MeshRenderer>()->isVisible());
  EXPECT_TRUE(animating("Flag"));
  EXPECT_EQ(object("Flock").getComponent<SkinAnimGroupOptimize>()->animators().size(), 3u)
      << "every animator below it, none of its own";
  move("Flag", kBehind);
  move("Flock", kBehind);
  frames(1);
  EXPECT_FALSE(animating("Flag"));
  for (const char* bird : {"Flock/Bird1", "Flock/Bird2", "Flock/Bird2/Wing"}) EXPECT_FALSE(animating(bird)) << bird;
  move("Flag", kInView);
  move("Flock", kInView);
  frames(1);
  EXPECT_TRUE(animating("Flag"));
  for (const char* bird : {"Flock/Bird1", "Flock/Bird2", "Flock/Bird2/Wing"}) EXPECT_TRUE(animating(bird)) << bird;
}

// The checks fall on both sides of the limit: 0.9 s after the move the mesh and its animator are
// still on, and at 0.9 + 0.2 = 1.1 s both are off. Coming back has no delay, so a single frame
// restores them.
TEST_F(VisibilitySwitchTest, TheSkinnedMeshHidesOneSecondAfterLeavingTheView) {
  auto& sails = *object("Mill/Sails").getComponent<MeshRenderer>();
  move("Mill", kBehind);
  gameSeconds(0.9);
  EXPECT_TRUE(sails.enabled()) << "still shown within the second";
  EXPECT_TRUE(animating("Mill"));
  gameSeconds(0.2);
  EXPECT_FALSE(sails.enabled());
  EXPECT_FALSE(animating("Mill"));
  move("Mill", kInView);
  frames(1);
  EXPECT_TRUE(sails.enabled());
  EXPECT_TRUE(animating("Mill"));
}

// The mesh is checked after every frame out of view, so even a one-frame gap fails. A switch-off
// left over from the first departure would show up during the second round.
TEST_F(VisibilitySwitchTest, LeavingAndReturningWithinASecondKeepsTheMeshShownThroughout) {
  auto& sails = *object("Mill/Sails").getComponent<MeshRenderer>();
  // Out and back twice, each time for most of a second: the pending switch-off never lands.
  for (int round = 0; round < 2; ++round) {
    move("Mill", kBehind);
    for (int f = 0; f < 80; ++f) {
      frames(1);
      ASSERT_TRUE(sails.enabled()) << "round " << round << " frame " << f;
    }
    move("Mill", kInView);
    frames(1);
  }
  // Longer than the one-second delay, so a switch-off still pending from the last departure would
  // have landed by now.
  gameSeconds(2.0);
  EXPECT_TRUE(sails.enabled());
  EXPECT_TRUE(animating("Mill"));
}

// Unlike the mill's mesh, colliders follow without a delay: one frame out of view disables both
// posts and one frame back enables them.
TEST_F(VisibilitySwitchTest, BoxCollidersFollowTheView) {
  auto* fence = object("Fence").getComponent<SkinOptimize>();
  ASSERT_EQ(fence->colliders().size(), 2u);
  for (auto* box : fence->colliders()) EXPECT_TRUE(box->enabled());
  move("Fence", kBehind);
  frames(1);
  for (auto* box : fence->colliders()) EXPECT_FALSE(box->enabled());
  move("Fence", kInView);
  frames(1);
  for (auto* box : fence->colliders()) EXPECT_TRUE(box->enabled());
}

}  // namespace
}  // namespace rb::test
