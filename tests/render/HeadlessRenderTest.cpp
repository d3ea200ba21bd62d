// The headless back end: visibility to the main camera with its hooks, and the state the
// effects keep (particles, trails, fades, materials) without drawing anything.
#include <gtest/gtest.h>

#include "HeadlessGame.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ScreenFade.h"
#include "platform/render/Geometry.h"
#include "platform/render/SkyMaterial.h"
#include "platform/render/TrailRenderer.h"

namespace rb {
namespace {

// Counts the calls of each hook. Tallies tell a single change of state from a call repeated every
// frame, which a flag could not.
class VisibilityProbe : public Component {
  RB_COMPONENT(VisibilityProbe)

 public:
  int shown = 0;
  int hidden = 0;
  void onBecameVisible() override { ++shown; }
  void onBecameInvisible() override { ++hidden; }
};

using test::HeadlessGame;

// The probe sits on the same object as the renderer, since that is where the visibility hooks are
// expected. The rock is a 10-unit box 100 units straight ahead, well inside the view, so each test
// starts from a visible rock and changes one thing.
void buildVisibilityScene(Scene& scene) {
  scene.createObject("Camera").addComponent<Camera>();  // at the origin, looking along -z
  GameObject& rock = scene.createObject("Rock");
  rock.transform().position = {0.0f, 0.0f, -100.0f};
  rock.addComponent<MeshRenderer>(geometry::box({10.0f, 10.0f, 10.0f}), Material{});
  rock.addComponent<VisibilityProbe>();
}

// Visibility is worked out when the null renderer ends a frame, so every change below needs a
// frame before isVisible or the counts can show it.
TEST(HeadlessRendering, RenderersBecomeVisibleAndInvisibleWithTheView) {
  HeadlessGame game;
  game.engine.registerScene("v", buildVisibilityScene);
  ASSERT_TRUE(game.engine.loadScene("v"));
  GameObject& rock = *game.engine.currentScene().find("Rock");
  auto& probe = *rock.getComponent<VisibilityProbe>();
  auto& renderer = *rock.getComponent<MeshRenderer>();

  // Three frames in view must leave the count at 1: the hook answers the change from unseen to
  // seen.
  game.frames(3);
  EXPECT_TRUE(renderer.isVisible());
  EXPECT_EQ(probe.shown, 1) << "once, not every frame";

  rock.transform().position = {0.0f, 0.0f, 100.0f};  // behind the camera
  game.frames(1);
  EXPECT_FALSE(renderer.isVisible());
  EXPECT_EQ(probe.hidden, 1);

  rock.transform().position = {0.0f, 0.0f, -100.0f};
  game.frames(1);
  EXPECT_EQ(probe.shown, 2);
  // The rock stays in front of the camera here, so the switched-off renderer alone has to make it
  // invisible.
  renderer.setEnabled(false);
  game.frames(1);
  EXPECT_FALSE(renderer.isVisible()) << "a renderer switched off is seen by no one";
  renderer.setEnabled(true);
  game.frames(1);
  EXPECT_TRUE(renderer.isVisible());

  // A rock just outside the side of the frustum, then its edge reaching in.
  rock.transform().position = {200.0f, 0.0f, -100.0f};
  game.frames(1);
  EXPECT_FALSE(renderer.isVisible());
  // At x = 200 the 10-unit box starts at 195, outside the view. Scaled by 30 it is 300 wide and
  // starts at x = 50, which the camera sees although the centre has not moved.
  rock.transform().scale = glm::vec3(30.0f);
  game.frames(1);
  EXPECT_TRUE(renderer.isVisible()) << "bounds grow with the object's scale";
}

TEST(HeadlessRendering, ACameraSeesOnlyTheLayersOfItsMask) {
  HeadlessGame game;
  game.engine.registerScene("v", buildVisibilityScene);
  ASSERT_TRUE(game.engine.loadScene("v"));
  Scene& scene = game.engine.currentScene();
  GameObject& rock = *scene.find("Rock");
  rock.setLayer(5);
  // A layer is a bit position in the mask: every bit is set but bit 5, the rock's layer.
  scene.find("Camera")->getComponent<Camera>()->cullingMask = ~(1u << 5);
  game.frames(1);
  EXPECT_FALSE(rock.getComponent<MeshRenderer>()->isVisible()) << "in the frustum, but not a layer it draws";
  // A second camera that draws layer 5 sees it: visible means seen by any camera.
  GameObject& other = scene.createObject("ButtonCamera");
  // The second camera stands at the origin with the same default direction, so only its mask, bit
  // 5 alone, sets it apart from the first.
  other.addComponent<Camera>().cullingMask = 1u << 5;
  game.frames(1);
  EXPECT_TRUE(rock.getComponent<MeshRenderer>()->isVisible());
  // With its object inactive the second camera no longer counts, and the first still masks the
  // layer out.
  other.setActive(false);
  game.frames(1);
  EXPECT_FALSE(rock.getComponent<MeshRenderer>()->isVisible());
}

TEST(HeadlessRendering, TheQualityPresetsDrawDistanceLimitsVisibility) {
  HeadlessGame game;
  game.engine.registerScene("v", buildVisibilityScene);
  ASSERT_TRUE(game.engine.loadScene("v"));
  GameObject& rock = *game.engine.currentScene().find("Rock");
  // 8000 units lie between the draw distances of level 0 and level 2, so the same rock straight
  // ahead passes one and fails the other.
  rock.transform().position = {0.0f, 0.0f, -8000.0f};
  game.quality.setLevel(2);
  game.frames(1);
  EXPECT_TRUE(rock.getComponent<MeshRenderer>()->isVisible());
  game.quality.setLevel(0);
  game.frames(1);
  EXPECT_FALSE(rock.getComponent<MeshRenderer>()->isVisible());
}

TEST(HeadlessRendering, QualityPresetsRiseWithTheLevelAndClamp) {
  // Starts at 1 because each level is compared with the one below it. The rises are strict: two
  // equal neighbours would fail.
  for (int level = 1; level < GraphicsQuality::kLevels; ++level) {
    const QualityPreset lower = GraphicsQuality::presetFor(level - 1);
    const QualityPreset higher = GraphicsQuality::presetFor(level);
    EXPECT_GT(higher.shadowMapSize, lower.shadowMapSize);
    EXPECT_GT(higher.drawDistance, lower.drawDistance);
    EXPECT_GT(higher.sceneryDensity, lower.sceneryDensity);
  }
  EXPECT_EQ(GraphicsQuality::presetFor(2).sceneryDensity, 1.0f) << "the high preset builds all of it";
  EXPECT_EQ(GraphicsQuality::presetFor(0).shadowMapSize, 0) << "the low preset has no shadows";
  GraphicsQuality q;
  q.setLevel(7);
  EXPECT_EQ(q.level(), 2);
  q.setLevel(-1);
  EXPECT_EQ(q.level(), 0);
}

// No camera stands in this scene, so the effects must advance without being seen. Sparks is a
// child of Burst, which lets calls on the parent be checked for reaching it.
void buildEffects(Scene& scene) {
  GameObject& burst = scene.createObject("Burst");
  auto& parent = burst.addComponent<ParticleSystem>();
  parent.emissionRate = 50.0f;
  parent.startLifetime = 0.5f;
  parent.startColor = {1.0f, 0.2f, 0.1f, 1.0f};
  GameObject& sparks = burst.createChild("Sparks");
  sparks.addComponent<ParticleSystem>().emissionRate = 20.0f;
  GameObject& ball = scene.createObject("Ball");
  ball.addComponent<TrailRenderer>();
}

TEST(HeadlessRendering, ParticleEffectsPlayStopAndClearWithTheirChildren) {
  HeadlessGame game;
  game.engine.registerScene("fx", buildEffects);
  ASSERT_TRUE(game.engine.loadScene("fx"));
  Scene& scene = game.engine.currentScene();
  auto& parent = *scene.find("Burst")->getComponent<ParticleSystem>();
  auto& child = *scene.find("Burst/Sparks")->getComponent<ParticleSystem>();

  // The parent's particles live 0.5 s, so none has died yet and its count is simply rate times
  // time.
  game.frames(10);  // 0.2 s at 50 and 20 per second
  EXPECT_NEAR(static_cast<double>(parent.particleCount()), 10.0, 1.0);
  EXPECT_NEAR(static_cast<double>(child.particleCount()), 4.0, 1.0);
  for (const Particle& p : parent.particles()) EXPECT_EQ(p.color, parent.startColor);

  // Called without arguments, stop reaches the children too, as the child's state shows.
  parent.stop();  // stop emitting: the live particles finish their lives
  EXPECT_FALSE(child.isEmitting());
  const std::size_t alive = parent.particleCount();
  game.frames(1);
  EXPECT_GT(alive, 0u);
  EXPECT_LE(parent.particleCount(), alive);
  // 40 frames are 0.8 s, longer than the 0.5 s a particle lives, so even the last one emitted is
  // gone.
  game.frames(40);
  EXPECT_EQ(parent.particleCount(), 0u);
  EXPECT_FALSE(parent.isPlaying());

  parent.play();
  game.frames(10);
  EXPECT_GT(child.particleCount(), 0u);
  parent.clear(false);
  EXPECT_EQ(parent.particleCount(), 0u);
  EXPECT_GT(child.particleCount(), 0u) << "clear without children leaves them";
  // The counts are read with no frame in between: this form of stop removes the particles during
  // the call, children included.
  parent.stop(true, StopBehavior::StopEmittingAndClear);
  EXPECT_EQ(child.particleCount(), 0u);
  EXPECT_FALSE(child.isPlaying());
  parent.emit(5);
  EXPECT_EQ(parent.particleCount(), 5u) << "a burst emits while stopped";

  // The low quality preset thins the emission by its budget, headless too.
  parent.clear();
  parent.play();
  game.quality.setLevel(0);
  // One second is twice the lifetime, so births and deaths balance: 50 * 0.5 = 25 particles at
  // full budget, scaled down by the preset's share.
  game.frames(50);  // 1 s: 50 per second at the low budget, each living 0.5 s
  const float expected = 50.0f * GraphicsQuality::presetFor(0).particleBudget * 0.5f;
  EXPECT_NEAR(static_cast<float>(parent.particleCount()), expected, expected * 0.35f);
}

TEST(HeadlessRendering, TrailsKeepRecentPointsWithTheirWidths) {
  HeadlessGame game;
  game.engine.registerScene("fx", buildEffects);
  ASSERT_TRUE(game.engine.loadScene("fx"));
  GameObject& ball = *game.engine.currentScene().find("Ball");
  auto& trail = *ball.getComponent<TrailRenderer>();
  trail.time = 0.1f;
  trail.startWidth = 8.0f;
  trail.endWidth = 2.0f;
  // The ball moves before each frame, so every frame finds it at a new place and has a point to
  // record.
  for (int i = 0; i < 10; ++i) {
    ball.transform().position.z -= 10.0f;
    game.frames(1);
  }
  // 0.1 s at 0.02 s a frame: the points of the last five or six frames.
  EXPECT_GE(trail.points().size(), 5u);
  EXPECT_LE(trail.points().size(), 6u);
  EXPECT_FLOAT_EQ(trail.widthAt(0.0f), 8.0f);
  // The width runs linearly between the two ends: halfway from 8 to 2 is 5.
  EXPECT_FLOAT_EQ(trail.widthAt(0.5f), 5.0f);
  EXPECT_FLOAT_EQ(trail.widthAt(1.0f), 2.0f);
  game.frames(10);  // standing still: old points expire, only the one at the ball is left
  ASSERT_EQ(trail.points().size(), 1u);
  EXPECT_EQ(trail.points().front().position, ball.worldPosition());
}

TEST(HeadlessRendering, ScreenFadesRunOnRealTimeWhileTheGameIsFrozen) {
  HeadlessGame game;
  game.engine.registerScene("fade", [](Scene& s) { s.createObject("Camera").addComponent<ScreenFade>(); });
  ASSERT_TRUE(game.engine.loadScene("fade"));
  auto& fade = *game.engine.currentScene().findComponent<ScreenFade>();
  // With a scale of 0 game time stands still, so a fade that ran on it would never leave its
  // starting alpha.
  game.engine.time().setTimeScale(0.0);
  fade.fadeOut(0.5f);
  // 0.24 s of a 0.5 s fade gives 0.24 / 0.5 = 0.48.
  game.frames(12);  // 0.24 s
  EXPECT_NEAR(fade.alpha, 0.48f, 0.05f);
  // 0.64 s in all, past the end of the fade: alpha must stop at 1 and not run on to 1.28.
  game.frames(20);
  EXPECT_FLOAT_EQ(fade.alpha, 1.0f);
  EXPECT_FALSE(fade.fading());
  // Called by name with its argument as text. A duration of zero finishes within the call, as no
  // frame runs before the check.
  fade.call("fadeIn", CallArgs({"0"}));
  EXPECT_FLOAT_EQ(fade.alpha, 0.0f);
}

TEST(HeadlessRendering, NamedMaterialPropertiesReachTheirFields) {
  Material m;
  // The result tells whether the name is known, so a misspelt property can be noticed by the
  // caller.
  EXPECT_TRUE(m.setFloat("_Alpha", 0.25f));
  EXPECT_FLOAT_EQ(m.alpha, 0.25f);
  EXPECT_FALSE(m.setFloat("_Unknown", 1.0f));
  SkyMaterial sky;
  EXPECT_TRUE(sky.setFloat("_Intensity", 0.4f));
  EXPECT_FLOAT_EQ(sky.getFloat("_Intensity"), 0.4f);
  MeshRenderer renderer;
  // The animated path must end in the renderer's own material, and works here on a renderer that
  // belongs to no object or scene.
  EXPECT_TRUE(renderer.setAnimatedProperty("_Alpha", 0.5f));
  EXPECT_FLOAT_EQ(renderer.material.alpha, 0.5f);
}

}  // namespace
}  // namespace rb
