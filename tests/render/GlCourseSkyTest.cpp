// Each course's race scene is drawn under its own sky: the real race scenes of two stages, drawn
// offscreen through a probe camera (the race's own cameras and screen switched off), show their
// course files' sky, and their sun where the course puts it.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <string>

#include "Offscreen.h"
#include "content/CourseBuilder.h"
#include "content/SceneCatalog.h"
#include "content/course/Course.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"

namespace rb {
namespace {

using test::OffscreenGame;

constexpr int kWidth = 320;
constexpr int kHeight = 180;
constexpr float kAboveMountains = 20000.0f;

CourseLook lookOf(const std::string& level) { return loadCourse(coursesDir() / (level + ".json")).look; }

float distance(const glm::vec3& a, const glm::vec3& b) { return glm::length(a - b); }

class GlCourseSky : public ::testing::Test {
 protected:
  void SetUp() override {
    registerScenes(game.engine);
    game.platform.screen().width = kWidth;
    game.platform.screen().height = kHeight;
  }
  // The race scene from `height` above its start (or another of its objects), looking the way
  // `direction` points.
  Image view(const std::string& level, const glm::vec3& direction, float height = 400.0f, const char* over = "start_place") {
    EXPECT_TRUE(game.engine.loadScene(level));
    game.frames(3);
    Scene& scene = game.engine.currentScene();
    for (Camera* camera : Camera::allEnabled(scene)) camera->setEnabled(false);
    if (GameObject* canvas = scene.find("RaceCanvas")) canvas->setActive(false);
    GameObject& probe = scene.createObject("SkyProbe");
    probe.transform().position = scene.find(over)->worldPosition() + glm::vec3(0.0f, height, 0.0f);
    probe.transform().rotation = glm::quatLookAt(glm::normalize(direction), glm::vec3(0, 1, 0));
    probe.addComponent<Camera>();
    game.frames(1);
    return game.shot(level + ".png");
  }
  OffscreenGame game;
};

// The top of a view 50 degrees above the horizon is nearly the zenith's colour.
TEST_F(GlCourseSky, TwoStagesShowTheirOwnSkyColours) {
  const std::string noon = "level_01", dusk = "level_18";
  const glm::vec3 up(0.0f, 1.2f, -1.0f);
  const glm::vec3 noonSky = test::meanColour(view(noon, up), 0, 0, kWidth, 20) / 255.0f;
  const glm::vec3 duskSky = test::meanColour(view(dusk, up), 0, 0, kWidth, 20) / 255.0f;
  const glm::vec3 noonTop = *lookOf(noon).skyTop, duskTop = *lookOf(dusk).skyTop;
  EXPECT_LT(distance(noonSky, noonTop), distance(noonSky, duskTop)) << "the meadow's sky is the meadow's";
  EXPECT_LT(distance(duskSky, duskTop), distance(duskSky, noonTop)) << "the dusk sky is the dusk's";
  EXPECT_LT(distance(duskSky, duskTop), 0.2f);
  EXPECT_GT(distance(noonSky, duskSky), 0.3f);
}

// Looking into the course's sun, from above the mountains, the disc in the middle outshines the
// sky beside it.
TEST_F(GlCourseSky, TheSunStandsWhereTheCourseSaysItShines) {
  const std::string dusk = "level_18";
  const glm::vec3 towardsSun = -glm::normalize(*lookOf(dusk).sunDirection);
  const Image sun = view(dusk, towardsSun, kAboveMountains);
  const glm::vec3 disc = test::meanColour(sun, kWidth / 2 - 2, kHeight / 2 - 2, kWidth / 2 + 2, kHeight / 2 + 2);
  const glm::vec3 beside = test::meanColour(sun, 0, 0, 20, 20);
  EXPECT_GT(disc.r + disc.g + disc.b, beside.r + beside.g + beside.b + 150.0f);
  // Turned away from it, no disc there.
  const Image away = view(dusk, glm::vec3(-towardsSun.x, towardsSun.y, -towardsSun.z), kAboveMountains);
  const glm::vec3 noDisc = test::meanColour(away, kWidth / 2 - 2, kHeight / 2 - 2, kWidth / 2 + 2, kHeight / 2 + 2);
  EXPECT_LT(noDisc.r + noDisc.g + noDisc.b, disc.r + disc.g + disc.b - 150.0f);
}

// Under the last stage's high sun the end of its course, where the finale's terrace is built,
// lies in no shadow of the mountains beside it: their slopes can reach over the track, unseen
// from under them, and must not shade it.
TEST_F(GlCourseSky, NoUnseenMountainShadesTheLastFinish) {
  view("level_19", glm::vec3(0.0f, -1.0f, -0.4f), 300.0f, "track_end");
  Scene& scene = game.engine.currentScene();
  game.platform.quality().setLevel(2);  // the preset with shadows (no stored settings: the lowest)
  game.frames(1);
  const glm::vec3 shaded = test::meanColour(game.shot("level_19_end.png"), 0, 0, kWidth, kHeight);
  // The race has no light object: its sun is the scene's default one.
  ASSERT_EQ(scene.findComponent<Light>(), nullptr);
  RenderSettings::of(scene).defaultSunShadows = false;
  game.frames(1);
  const glm::vec3 lit = test::meanColour(game.shot("level_19_end_unshadowed.png"), 0, 0, kWidth, kHeight);
  EXPECT_GT(shaded.r + shaded.g + shaded.b, 0.95f * (lit.r + lit.g + lit.b));
}

}  // namespace
}  // namespace rb
