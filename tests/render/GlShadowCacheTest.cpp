// The kept shadow map: what it draws again each frame (nothing while all stands still, where a
// moving caster was, the strip a step of the box brings in, everything when the sun, the map or
// a static caster over most of it changes), and, drawn through the real renderer, a frame after
// many kept ones is the picture a fresh renderer draws of the same moment.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "HeadlessGame.h"
#include "Offscreen.h"
#include "platform/core/Scene.h"
#include "platform/gl/GlDrawLists.h"
#include "platform/gl/GlShadowCache.h"
#include "platform/render/Camera.h"
#include "platform/render/Geometry.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"

namespace rb {
namespace {

constexpr int kMapSize = 1024;
constexpr float kBoxRadius = 100.0f;

constexpr float kStep = 2.0f * kBoxRadius / 16.0f;  // the box's step: 64 texels of the map
const glm::vec3 kSunDown{0.0f, -1.0f, 0.0f};

ShadowPlacement lightBox(glm::vec3 centre, int mapSize = kMapSize, glm::vec3 sun = kSunDown) {
  return placeShadowBox(sun, centre, kBoxRadius, mapSize);
}

class ShadowCachePlans : public ::testing::Test {
 public:
  void SetUp() override {
    game.engine.registerScene("yard", [](Scene& scene) {
      scene.createObject("Ground").addComponent<MeshRenderer>(geometry::box({150.0f, 2.0f, 150.0f}), Material{});
      scene.createObject("Ball").addComponent<MeshRenderer>(geometry::box({4.0f, 4.0f, 4.0f}), Material{});
    });
    ASSERT_TRUE(game.engine.loadScene("yard"));
  }
  MeshRenderer& renderer(const char* name) { return *game.engine.currentScene().find(name)->getComponent<MeshRenderer>(); }
  std::vector<MeshItem> casters() {
    std::vector<MeshItem> list;
    for (const char* name : {"Ground", "Ball"}) {
      MeshRenderer& r = renderer(name);
      list.push_back({&r, r.gameObject().worldMatrix(), 0.0f});
    }
    return list;
  }
  // One frame of the shadow pass's planning; the ball moves `ballStep` along x first.
  GlShadowCache::Plan frame(float ballStep = 0.0f, const ShadowPlacement& box = lightBox({})) {
    renderer("Ball").gameObject().transform().position.x += ballStep;
    items = casters();
    return cache.plan(items, box);
  }
  // Frames until both casters have settled.
  void settle() {
    for (int i = 0; i <= GlShadowCache::kSettleFrames; ++i) frame();
  }

  test::HeadlessGame game;
  GlShadowCache cache;
  std::vector<MeshItem> items;
};

TEST_F(ShadowCachePlans, AStillSceneIsDrawnOnceAfterItSettles) {
  EXPECT_TRUE(frame().redrawAll) << "nothing is kept before the first frame";
  settle();
  const GlShadowCache::Plan still = frame();
  EXPECT_FALSE(still.redrawAll);
  EXPECT_TRUE(still.repair.empty());
  EXPECT_EQ(still.statics.size(), 2u);
  EXPECT_TRUE(still.dynamics.empty());
}

TEST_F(ShadowCachePlans, AMovingCasterIsRepairedWhereItWasAndTheRestKept) {
  settle();
  frame(1.0f);  // the ball starts to move: it leaves the static casters, the map is drawn anew
  const GlShadowCache::Plan first = frame(1.0f);
  ASSERT_FALSE(first.redrawAll);
  ASSERT_EQ(first.dynamics.size(), 1u);
  EXPECT_EQ(first.dynamics.front()->renderer, &renderer("Ball"));
  ASSERT_EQ(first.repair.size(), 1u);
  // The ball is 4 wide: about 20 texels of a 200-unit box on a 1024 map, around the centre.
  const TexelRect was = first.repair.front().shifted(-lightBox({}).origin);
  EXPECT_GT(was.x1 - was.x0, 20);
  EXPECT_LT(was.x1 - was.x0, 60);
  EXPECT_GT(was.x0, kMapSize / 2 - 60);
  EXPECT_LT(was.x1, kMapSize / 2 + 60);
  const GlShadowCache::Plan second = frame(10.0f);
  ASSERT_FALSE(second.redrawAll);
  ASSERT_EQ(second.repair.size(), 1u);
  EXPECT_NE(second.repair.front(), was) << "the repair follows the ball: last frame's place";
  const GlShadowCache::Plan third = frame();
  ASSERT_EQ(third.repair.size(), 1u);
  EXPECT_GT(std::abs(third.repair.front().x0 - second.repair.front().x0), 40) << "ten units on is fifty texels on";
}

TEST_F(ShadowCachePlans, ChangesThatTouchTheKeptMapDrawItAll) {
  struct Case {
    const char* what;
    std::function<GlShadowCache::Plan(ShadowCachePlans&)> change;
  };
  const Case cases[] = {
      {"a static caster moves", [](ShadowCachePlans& t) {
         t.renderer("Ground").gameObject().transform().position.y -= 0.5f;
         return t.frame();
       }},
      {"a static caster is hidden", [](ShadowCachePlans& t) {
         t.items = t.casters();
         t.items.erase(t.items.begin());
         return t.cache.plan(t.items, lightBox({}));
       }},
      {"the box jumps over half its width", [](ShadowCachePlans& t) { return t.frame(0.0f, lightBox({9 * kStep, 0, 0})); }},
      {"the box leaves the map's range of depth", [](ShadowCachePlans& t) { return t.frame(0.0f, lightBox({0, -8 * kStep, 0})); }},
      {"the sun turns", [](ShadowCachePlans& t) {
         return t.frame(0.0f, lightBox({}, kMapSize, glm::normalize(glm::vec3(0.1f, -1.0f, 0.0f))));
       }},
      {"the map has another size", [](ShadowCachePlans& t) { return t.frame(0.0f, lightBox({}, kMapSize * 2)); }},
      {"the map was forgotten", [](ShadowCachePlans& t) {
         t.cache.reset();
         return t.frame();
       }},
  };
  for (const Case& c : cases) {
    settle();
    ASSERT_FALSE(frame().redrawAll) << c.what << ": kept before the change";
    EXPECT_TRUE(c.change(*this).redrawAll) << c.what;
  }
}

TEST_F(ShadowCachePlans, ABoxStepDrawsOnlyTheStripItBringsIn) {
  struct Case {
    const char* what;
    glm::vec3 centre;
    TexelRect strip;  // in the texels of the box it stepped to
  };
  // The sun straight down, the light's frame turned so: its x runs along the world's -x.
  const Case cases[] = {
      {"across, one step", {kStep, 0, 0}, {0, 0, 64, kMapSize}},
      {"across, two steps back", {-2 * kStep, 0, 0}, {kMapSize - 128, 0, kMapSize, kMapSize}},
      {"along the light, within the map's depth", {0, -kStep, 0}, {}},
  };
  for (const Case& c : cases) {
    settle();
    const GlShadowCache::Plan stepped = frame(0.0f, lightBox(c.centre));
    ASSERT_FALSE(stepped.redrawAll) << c.what;
    if (c.strip.empty()) {
      EXPECT_TRUE(stepped.repair.empty()) << c.what << ": the depths drawn stay right";
    } else {
      ASSERT_EQ(stepped.repair.size(), 1u) << c.what;
      const TexelRect strip = stepped.repair.front().shifted(-lightBox(c.centre).origin);
      EXPECT_EQ(strip, c.strip) << c.what << ": " << strip.x0 << " " << strip.y0 << " " << strip.x1 << " " << strip.y1;
    }
    EXPECT_TRUE(frame(0.0f, lightBox({})).repair.size() <= 1u) << c.what << ": and back";
  }
}

TEST_F(ShadowCachePlans, ACasterMarkedStaticIsKeptAtOnceAndOneThatStopsIsKeptOnceSettled) {
  renderer("Ground").isStatic = true;
  frame(1.0f);
  const GlShadowCache::Plan moving = frame(1.0f);
  EXPECT_FALSE(moving.redrawAll) << "the ground is static from the first frame, the moving ball is not";
  ASSERT_EQ(moving.statics.size(), 1u);
  EXPECT_EQ(moving.statics.front()->renderer, &renderer("Ground"));
  int redraws = 0;
  int repairs = 0;
  for (int i = 0; i < 2 * GlShadowCache::kSettleFrames; ++i) {
    const GlShadowCache::Plan plan = frame();
    redraws += plan.redrawAll ? 1 : 0;
    repairs += plan.repair.empty() ? 0 : 1;
  }
  EXPECT_EQ(redraws, 0);
  EXPECT_EQ(repairs, GlShadowCache::kSettleFrames) << "the ball's texels, until it joins the kept map";
  EXPECT_EQ(frame().statics.size(), 2u);
}

TEST(ShadowCacheTexels, AClipRectCoversItsTexels) {
  const ClipRect area = ClipRect::of({256, 512, 768, 1024}, kMapSize);
  EXPECT_FLOAT_EQ(area.lo.x, -0.5f);
  EXPECT_FLOAT_EQ(area.lo.y, 0.0f);
  EXPECT_FLOAT_EQ(area.hi.x, 0.5f);
  EXPECT_FLOAT_EQ(area.hi.y, 1.0f);
  EXPECT_TRUE(area.overlapsSphere({0.55f, 0.5f}, 0.1f));
  EXPECT_FALSE(area.overlapsSphere({0.65f, 0.5f}, 0.1f));
  EXPECT_FALSE(area.overlapsSphere({0.0f, -0.2f}, 0.1f));
}

// A lit yard: a wall and a pillar that stand, a block that moves across in front of the wall.
void buildYard(Scene& scene) {
  test::sunlitStage(scene);
  GameObject& wall = scene.createObject("Wall");
  wall.transform().position = {0.0f, 0.0f, -80.0f};
  wall.addComponent<MeshRenderer>(geometry::box({200.0f, 120.0f, 2.0f}), Material{});
  GameObject& pillar = scene.createObject("Pillar");
  pillar.transform().position = {-20.0f, 0.0f, -55.0f};
  pillar.addComponent<MeshRenderer>(geometry::box({6.0f, 40.0f, 6.0f}), Material{});
  scene.createObject("Block").addComponent<MeshRenderer>(geometry::box({8.0f, 8.0f, 8.0f}), Material{});
}

glm::vec3 blockAt(int step) { return {-30.0f + 1.5f * static_cast<float>(step), 5.0f, -50.0f}; }

// A scene in a 320x180 frame.
bool openScene(test::OffscreenGame& game, const std::string& name, Engine::SceneBuilder build) {
  game.platform.screen().width = 320;
  game.platform.screen().height = 180;
  game.engine.registerScene(name, std::move(build));
  return game.engine.loadScene(name);
}

bool openYard(test::OffscreenGame& game) { return openScene(game, "yard", buildYard); }

Image yardShot(test::OffscreenGame& game, int step) {
  game.engine.currentScene().find("Block")->transform().position = blockAt(step);
  game.frames(1);
  return game.shot();
}

TEST(ShadowCacheImages, AFrameAfterManyKeptOnesIsTheFrameAFreshRendererDraws) {
  constexpr int kSteps = GlShadowCache::kSettleFrames + 12;
  Image fresh;
  {
    test::OffscreenGame game;
    ASSERT_TRUE(openYard(game));
    fresh = yardShot(game, kSteps);
  }
  test::OffscreenGame game;
  ASSERT_TRUE(openYard(game));
  Image early;
  Image kept;
  for (int step = 0; step <= kSteps; ++step) {
    kept = yardShot(game, step);
    if (step == kSteps - 10) early = kept;
  }
  EXPECT_GT(test::difference(early, kept), 0.05) << "the block and its shadow moved across the wall";
  ASSERT_EQ(kept.width, fresh.width);
  ASSERT_EQ(kept.height, fresh.height);
  EXPECT_TRUE(kept.pixels == fresh.pixels) << "mean difference " << test::difference(kept, fresh);
}

// A fence of posts, unevenly spaced, before a wall, both far longer than the shadow box is
// wide: each one mesh, so they stay among the casters wherever the box goes, and texels of the
// map that wrap onto the same place hold other posts.
void buildFence(Scene& scene) {
  test::sunlitStage(scene);
  // Square to the fence: the camera goes along it across the sun, so the map's depths stay.
  scene.find("Sun")->transform().rotation =
      glm::quatLookAt(glm::normalize(glm::vec3(0.0f, -0.3f, -1.0f)), glm::vec3(0.0f, 1.0f, 0.0f));
  scene.createObject("Wall").addComponent<MeshRenderer>(geometry::box({16000.0f, 120.0f, 2.0f}), Material{}).gameObject()
      .transform().position = {0.0f, 0.0f, -80.0f};
  Mesh posts;
  const MeshRef post = geometry::box({6.0f, 40.0f, 6.0f});
  for (int k = -300; k <= 300; ++k) {
    const float x = 25.0f * static_cast<float>(k) + 9.0f * static_cast<float>((k * k) % 7);
    geometry::append(posts, *post, glm::translate(glm::mat4(1.0f), {x, 0.0f, -55.0f}));
  }
  scene.createObject("Fence").addComponent<MeshRenderer>(std::make_shared<const Mesh>(std::move(posts)), Material{});
}

// The camera goes far along the fence, less than a step of the box a frame: the posts it comes
// to are drawn into the map in the strips each step brings in, over texels that held others.
Image fenceFrom(test::OffscreenGame& game, float along) {
  game.engine.currentScene().find("Camera")->transform().position = {along, 0.0f, 0.0f};
  game.frames(1);
  return game.shot();
}

TEST(ShadowCacheImages, AFrameAfterTheBoxSteppedAcrossTheMapIsTheFrameAFreshRendererDraws) {
  constexpr float kAway = 3600.0f;   // beyond the box's width at any quality
  constexpr float kStride = 150.0f;  // under a step of the box at the default quality
  Image fresh;
  {
    test::OffscreenGame game;
    ASSERT_TRUE(openScene(game, "fence", buildFence));
    fresh = fenceFrom(game, kAway);
  }
  test::OffscreenGame game;
  ASSERT_TRUE(openScene(game, "fence", buildFence));
  for (int i = 0; i <= GlShadowCache::kSettleFrames; ++i) fenceFrom(game, 0.0f);
  Image kept;
  for (float along = 0.0f; along <= kAway; along += kStride) kept = fenceFrom(game, along);
  ASSERT_EQ(kept.width, fresh.width);
  EXPECT_GT(test::distinctColours(fresh), 8u) << "the fence and its shadows are in view";
  EXPECT_TRUE(kept.pixels == fresh.pixels) << "mean difference " << test::difference(kept, fresh);
}

}  // namespace
}  // namespace rb
