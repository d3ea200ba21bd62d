// The scene's render list: renderers join when switched on in the running scene and leave when
// switched off or destroyed; entries keep scene order and their kind; the visibility pass reads
// the list and judges a renderer switched on by a hook in the same pass when it comes later.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "HeadlessGame.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Geometry.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderList.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TrailRenderer.h"

namespace rb {
namespace {

using test::HeadlessGame;

// Straight ahead of the camera that load() creates, which looks along -z from the origin.
constexpr glm::vec3 kInView{0.0f, 0.0f, -100.0f};

// Counts the hook calls, so a test can tell one change of visibility from a repeated one, which
// isVisible() alone would not show.
class VisibilityCount : public Component {
  RB_COMPONENT(VisibilityCount)

 public:
  int shown = 0;
  int hidden = 0;
  void onBecameVisible() override { ++shown; }
  void onBecameInvisible() override { ++hidden; }
};

// Switches another renderer on when its own object's renderer comes into view.
class SwitchOnWhenSeen : public Component {
  RB_COMPONENT(SwitchOnWhenSeen)

 public:
  // Set by the test once both objects exist; while null, the hook does nothing.
  Renderer* target = nullptr;
  void onBecameVisible() override {
    if (target != nullptr) target->setEnabled(true);
  }
};

MeshRenderer& addBox(GameObject& object) {
  object.transform().position = kInView;
  return object.addComponent<MeshRenderer>(geometry::box({10.0f, 10.0f, 10.0f}), Material{});
}

class RenderListTest : public ::testing::Test {
 protected:
  // Runs build inside loadScene, after the camera is made, so the camera comes first in scene
  // order. Locals that build captures by reference need to live only until load returns. A failed
  // assertion here ends load, not the test that called it.
  void load(std::function<void(Scene&)> build) {
    game.engine.registerScene("list", [build = std::move(build)](Scene& scene) {
      scene.createObject("Camera").addComponent<Camera>();  // at the origin, looking along -z
      build(scene);
    });
    ASSERT_TRUE(game.engine.loadScene("list"));
  }
  // Asked of the engine on each call, so it follows a later load to the new scene.
  Scene& scene() { return game.engine.currentScene(); }
  RenderList& list() { return RenderList::of(scene()); }
  // Copies the renderers out in list order, so one comparison checks membership, order and
  // duplicates together.
  std::vector<Renderer*> listed() {
    std::vector<Renderer*> out;
    for (const RenderList::Entry& e : list().entries()) out.push_back(e.renderer);
    return out;
  }

  HeadlessGame game;
};

TEST_F(RenderListTest, RenderersJoinWhenTheSceneRunsNotWhileItIsBuilt) {
  // Starts true so that the test also fails if the build function never runs.
  bool listedWhileBuilt = true;
  load([&](Scene& s) {
    MeshRenderer& box = addBox(s.createObject("Box"));
    listedWhileBuilt = RenderList::of(s).contains(box);
    MeshRenderer& off = addBox(s.createObject("Off"));
    off.setEnabled(false);
    // Inner's renderer and its own object stay switched on; it is the inactive parent that must
    // keep it off the list.
    addBox(s.createObject("Hidden").createChild("Inner"));
    s.find("Hidden")->setActive(false);
  });
  EXPECT_FALSE(listedWhileBuilt);
  EXPECT_EQ(listed(), std::vector<Renderer*>{scene().find("Box")->getComponent<MeshRenderer>()})
      << "only the renderer that is enabled on an active object";
  // One made while the scene runs joins at once.
  MeshRenderer& late = addBox(scene().createObject("Late"));
  EXPECT_TRUE(list().contains(late));
}

TEST_F(RenderListTest, EverySwitchOffTakesARendererOffTheListAndOutOfViewAndItsSwitchOnBringsItBack) {
  // One way of taking the box out of the running scene; set is called with false and then true, so
  // each case leaves the box on for the next.
  struct Case {
    const char* name;
    std::function<void(GameObject& box, bool on)> set;
  };
  const std::vector<Case> cases = {
      {"the renderer disabled", [](GameObject& box, bool on) { box.getComponent<MeshRenderer>()->setEnabled(on); }},
      {"its object switched off", [](GameObject& box, bool on) { box.setActive(on); }},
      {"a parent switched off", [](GameObject& box, bool on) { box.parent()->setActive(on); }},
  };
  load([](Scene& s) {
    // The box sits under Group so that a parent can be switched off without touching the camera.
    GameObject& box = s.createObject("Group").createChild("Box");
    addBox(box);
    box.addComponent<VisibilityCount>();
  });
  GameObject& box = *scene().find("Group/Box");
  auto& renderer = *box.getComponent<MeshRenderer>();
  auto& count = *box.getComponent<VisibilityCount>();
  // Visibility is decided during a frame, so one has to run before the box counts as seen.
  game.frames(1);
  ASSERT_TRUE(renderer.isVisible());
  for (const Case& c : cases) {
    // The count carries over from case to case, so the check below compares against its value
    // before this switch.
    const int hidden = count.hidden;
    c.set(box, false);
    EXPECT_FALSE(list().contains(renderer)) << c.name;
    EXPECT_FALSE(renderer.isVisible()) << c.name << ": at once, not at the end of the frame";
    EXPECT_EQ(count.hidden, hidden + 1) << c.name;
    // A frame with the box still off shows that the visibility pass does not bring it back.
    game.frames(1);
    EXPECT_FALSE(renderer.isVisible()) << c.name;
    c.set(box, true);
    EXPECT_TRUE(list().contains(renderer)) << c.name;
    game.frames(1);
    EXPECT_TRUE(renderer.isVisible()) << c.name;
    // The box is the scene's sole renderer, so a second entry left by rejoining would make this 2.
    EXPECT_EQ(list().size(), 1u) << c.name << ": listed once";
  }
}

TEST_F(RenderListTest, ADestroyedRendererLeavesTheListWithItsObject) {
  load([](Scene& s) {
    addBox(s.createObject("Keep"));
    GameObject& gone = s.createObject("Gone");
    addBox(gone);
    // A renderer on a child object, which has to go when its parent is destroyed.
    gone.createChild("Spark").addComponent<ParticleSystem>();
  });
  game.frames(1);
  // Keep's box, Gone's box and the particle system on Spark.
  ASSERT_EQ(list().size(), 3u);
  scene().destroy(*scene().find("Gone"));
  EXPECT_EQ(list().size(), 3u) << "objects go at the end of the frame";
  game.frames(1);
  EXPECT_EQ(listed(), std::vector<Renderer*>{scene().find("Keep")->getComponent<MeshRenderer>()});
  game.frames(2);  // the passes read the list after it: nothing of the destroyed object is touched
  EXPECT_EQ(game.renderer.visibleCount(), 1);
}

TEST_F(RenderListTest, EntriesComeInSceneOrderWhateverOrderTheyWereSwitchedOnIn) {
  load([](Scene& s) {
    GameObject& a = s.createObject("A");
    a.addComponent<SpriteRenderer>();
    a.createChild("Label").addComponent<TextMesh>("label");
    addBox(s.createObject("B"));
    GameObject& c = s.createObject("C");
    // Two renderers on one object: their order in the list follows the order in which they were
    // added.
    c.addComponent<ParticleSystem>();
    c.addComponent<TrailRenderer>();
  });
  auto* sprite = scene().find("A")->getComponent<SpriteRenderer>();
  auto* text = scene().find("A/Label")->getComponent<TextMesh>();
  auto* mesh = scene().find("B")->getComponent<MeshRenderer>();
  auto* particles = scene().find("C")->getComponent<ParticleSystem>();
  auto* trail = scene().find("C")->getComponent<TrailRenderer>();
  // Switched off and on again last to first: joined in the reverse order, listed as before.
  for (Renderer* r : std::vector<Renderer*>{sprite, text, mesh, particles, trail}) r->setEnabled(false);
  EXPECT_EQ(list().size(), 0u);
  for (Renderer* r : std::vector<Renderer*>{trail, particles, mesh, text, sprite}) r->setEnabled(true);
  // Created last, so it comes last in scene order as well as in joining order.
  MeshRenderer& late = addBox(scene().createObject("D"));
  const std::vector<Renderer*> inSceneOrder{sprite, text, mesh, particles, trail, &late};
  EXPECT_EQ(listed(), inSceneOrder);

  // Each entry is the renderer as its own kind.
  const auto& entries = list().entries();
  // Fatal on a mismatch, since the lines below index up to entry 5.
  ASSERT_EQ(entries.size(), 6u);
  // std::get throws if the entry holds another kind, so these lines check the stored type as well
  // as the pointer.
  EXPECT_EQ(std::get<SpriteRenderer*>(entries[0].item), sprite);
  EXPECT_EQ(std::get<TextMesh*>(entries[1].item), text);
  EXPECT_EQ(std::get<MeshRenderer*>(entries[2].item), mesh);
  EXPECT_EQ(std::get<ParticleSystem*>(entries[3].item), particles);
  EXPECT_EQ(std::get<TrailRenderer*>(entries[4].item), trail);
  EXPECT_EQ(std::get<MeshRenderer*>(entries[5].item), &late);
  // The mesh is entry 2 of 6, which leaves 6 - 2 - 1 = 3 after it: particles, trail and late.
  EXPECT_EQ(list().entriesAfter(*mesh).size(), 3u);
  EXPECT_TRUE(list().entriesAfter(late).empty());
}

// A renderer switched on by another's visibility hook: judged in the same pass when it comes
// later in the scene, in the next pass when it came before.
TEST_F(RenderListTest, ARendererSwitchedOnByAVisibilityHookIsJudgedInScenePassOrder) {
  // targetFirst decides which object is created first and so which the pass reaches first; the
  // expected result is its opposite.
  struct Case {
    const char* name;
    bool targetFirst;
    bool visibleInTheSameFrame;
  };
  for (const Case& c : {Case{"switched on further down the scene", false, true},
                        Case{"switched on above the watcher", true, false}}) {
    SCOPED_TRACE(c.name);
    load([&c](Scene& s) {
      GameObject* target = nullptr;
      if (c.targetFirst) target = &s.createObject("Target");
      GameObject& watcher = s.createObject("Watcher");
      addBox(watcher);
      if (!c.targetFirst) target = &s.createObject("Target");
      // Disabled while the scene is built, so the target is off the list until the watcher's hook
      // switches it on.
      addBox(*target).setEnabled(false);
      target->addComponent<VisibilityCount>();
      watcher.addComponent<SwitchOnWhenSeen>().target = target->getComponent<MeshRenderer>();
    });
    auto& target = *scene().find("Target")->getComponent<MeshRenderer>();
    // Nothing has been drawn yet and the target is off, so any visibility later on comes from the
    // hook.
    ASSERT_FALSE(target.isVisible());
    game.frames(1);
    ASSERT_TRUE(target.enabled()) << "the watcher was seen";
    EXPECT_EQ(target.isVisible(), c.visibleInTheSameFrame);
    // The watcher's own box is in view either way; the target adds the second when it is judged in
    // this frame.
    EXPECT_EQ(game.renderer.visibleCount(), c.visibleInTheSameFrame ? 2 : 1);
    game.frames(1);
    EXPECT_TRUE(target.isVisible());
    // One call in both cases: a target seen in the first frame gets no second call in the next,
    // and one seen late is still told.
    EXPECT_EQ(scene().find("Target")->getComponent<VisibilityCount>()->shown, 1);
  }
}

}  // namespace
}  // namespace rb
