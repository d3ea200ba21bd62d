// The menu's and the intro's skies in scenes of their own: the time of day cycles with the
// record, the values reach the scene on the frame copy and on the slow animation's cadence.
#include <gtest/gtest.h>

#include "IntroFixture.h"
#include "content/scenery/SkyTimes.h"
#include "menu/SkyFog.h"
#include "intro/SkyFogIntro.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/render/Bloom.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"

namespace rb::test {
namespace {

// The value a time of day's animation gives a property at a time of its keys.
float keyed(const SkyTimes& times, int state, const std::string& property, float at) {
  const AnimState* s = times.controller->state(std::to_string(state));
  for (const AnimTrack& track : s->tracks)
    if (track.property == property) return track.sample(at);
  ADD_FAILURE() << "no track " << property << " in state " << state;
  return -1.0f;
}

class MenuSkyTest : public ::testing::Test, public IntroFixture {
 protected:
  MenuSkyTest() : times(SkyTimes::load(SkyTimes::dataFile("menu/sky.json"))) {
    scene("sky_menu", [this](Scene& s) {
      GameObject& camera = s.createObject("Camera");
      camera.addComponent<Camera>();
      camera.addComponent<Bloom>();
      applySkyTimes(s.createObject("Sky").addComponent<SkyFog>(), times);
    });
  }
  SkyFog& sky() { return *SkyFog::Instance(); }
  RenderSettings& settings() { return RenderSettings::of(current()); }

  SkyTimes times;
};

TEST_F(MenuSkyTest, ThreeVisitsFromTwoShowTwoZeroOneAndStoreTheNext) {
  ASSERT_EQ(times.skies.size(), 3u);
  SavingManager::setDecData(0, "dayTime", "2");
  SavingManager::saveData();
  const struct {
    int shown;
    const char* stored;
  } visits[] = {{2, "0"}, {0, "1"}, {1, "2"}};
  for (const auto& visit : visits) {
    load("sky_menu");
    EXPECT_EQ(sky().dayTime, visit.shown);
    EXPECT_EQ(SavingManager::getDecData(0, "dayTime"), visit.stored);
    EXPECT_EQ(sky().anim->currentState(), std::to_string(visit.shown));
    ASSERT_TRUE(settings().skybox);
    EXPECT_EQ(settings().skybox.get(), sky().skyboxes[static_cast<std::size_t>(visit.shown)].get());
    // The first key of that time of day is in the scene.
    EXPECT_FLOAT_EQ(settings().fogColor.r, keyed(times, visit.shown, "fogColor.r", 0.0f));
    EXPECT_FLOAT_EQ(settings().ambientEquatorColor.b, keyed(times, visit.shown, "ambientEquatorColor.b", 0.0f));
    EXPECT_FLOAT_EQ(settings().skybox->intensity, keyed(times, visit.shown, "skyValue", 0.0f));
    EXPECT_FLOAT_EQ(current().findComponent<Bloom>()->threshold, keyed(times, visit.shown, "bloomThreshold", 0.0f));
    SavingManager::saveData();  // the menu commits before it changes the scene
  }
}

TEST_F(MenuSkyTest, AnUnknownStoredTimeOfDayStartsTheCycleAgain) {
  SavingManager::setDecData(0, "dayTime", "7");
  SavingManager::saveData();
  load("sky_menu");
  EXPECT_EQ(sky().dayTime, 0);
  EXPECT_EQ(SavingManager::getDecData(0, "dayTime"), "1");
}

TEST_F(MenuSkyTest, FrameCopyForHalfASecondThenOnlyTheOneSecondCadence) {
  SavingManager::setDecData(0, "dayTime", "1");
  SavingManager::saveData();
  load("sky_menu");
  const glm::vec3 keyedFog = settings().fogColor;
  EXPECT_FLOAT_EQ(sky().anim->speed(), 0.0f) << "held still until the first page";

  // Within the first half second every frame copies: a change to the scene is undone.
  gameSeconds(0.2);
  settings().fogColor = glm::vec3(1.0f, 0.0f, 1.0f);
  frames(1);
  EXPECT_EQ(settings().fogColor, keyedFog);
  // After it, nothing copies until the animation starts.
  gameSeconds(0.4);
  settings().fogColor = glm::vec3(1.0f, 0.0f, 1.0f);
  gameSeconds(3.0);
  EXPECT_EQ(settings().fogColor, glm::vec3(1.0f, 0.0f, 1.0f));

  // startAnimation copies at once, then every second; a second call restarts the cadence.
  sky().startAnimation();
  EXPECT_FLOAT_EQ(sky().anim->speed(), 0.015f);
  EXPECT_NE(settings().fogColor, glm::vec3(1.0f, 0.0f, 1.0f));
  gameSeconds(0.5);
  sky().call("startAnimation");
  settings().fogColor = glm::vec3(1.0f, 0.0f, 1.0f);
  gameSeconds(0.9);  // 1.4 s after the first call: the first cadence would have copied at 1.0
  EXPECT_EQ(settings().fogColor, glm::vec3(1.0f, 0.0f, 1.0f));
  gameSeconds(0.15);
  EXPECT_NE(settings().fogColor, glm::vec3(1.0f, 0.0f, 1.0f));
  settings().fogColor = glm::vec3(1.0f, 0.0f, 1.0f);
  gameSeconds(0.9);
  EXPECT_EQ(settings().fogColor, glm::vec3(1.0f, 0.0f, 1.0f));
  gameSeconds(0.15);
  EXPECT_NE(settings().fogColor, glm::vec3(1.0f, 0.0f, 1.0f));
}

TEST_F(MenuSkyTest, TheDriftMovesTheLightTowardsTheLastKey) {
  SavingManager::setDecData(0, "dayTime", "0");
  SavingManager::saveData();
  load("sky_menu");
  sky().startAnimation();
  gameSeconds(60.0);  // 0.9 s of keys at the drift speed
  const float expected = keyed(times, 0, "skyValue", 60.0f * 0.015f);
  EXPECT_NE(expected, keyed(times, 0, "skyValue", 0.0f)) << "the data should drift";
  EXPECT_NEAR(settings().skybox->intensity, expected, 0.002f);
}

class IntroSkyTest : public ::testing::Test, public IntroFixture {
 protected:
  IntroSkyTest() : times(SkyTimes::load(SkyTimes::dataFile("intro/sky.json"))) {
    scene("sky_intro", [this](Scene& s) {
      GameObject& camera = s.createObject("Camera");
      camera.addComponent<Camera>();
      camera.addComponent<Bloom>().intensity = 0.123f;
      applySkyTimes(s.createObject("Sky").addComponent<SkyFogIntro>(), times);
    });
  }
  SkyTimes times;
};

TEST_F(IntroSkyTest, EachCueStepsToTheNextTimeOfDayAndFadesToItsLook) {
  load("sky_intro");
  SkyFogIntro& sky = *SkyFogIntro::Instance();
  RenderSettings& settings = RenderSettings::of(current());
  EXPECT_EQ(sky.dayTime, 0);
  EXPECT_FLOAT_EQ(sky.anim->speed(), 0.015f) << "the intro's sky drifts from the start";
  EXPECT_EQ(settings.skybox.get(), sky.skyboxes[0].get());
  ASSERT_GE(times.skies.size(), 7u) << "a start and six steps";
  for (int step = 1; step <= 6; ++step) {
    const glm::vec3 before = settings.fogColor;
    sky.changeAmbient();
    EXPECT_EQ(sky.dayTime, step);
    EXPECT_EQ(sky.anim->currentState(), std::to_string(step));
    EXPECT_EQ(settings.skybox.get(), sky.skyboxes[static_cast<std::size_t>(step)].get());
    gameSeconds(0.6);  // the fade runs within the frame copy
    const float at = sky.anim->stateTime();
    EXPECT_NEAR(settings.fogColor.g, keyed(times, step, "fogColor.g", at), 1e-4f);
    EXPECT_NEAR(settings.ambientSkyColor.r, keyed(times, step, "ambientSkyColor.r", at), 1e-4f);
    EXPECT_NEAR(settings.skybox->intensity, keyed(times, step, "skyValue", at), 1e-4f);
    EXPECT_NE(settings.fogColor, before);
  }
  // Day into a dark evening: the last look is much darker than the first.
  EXPECT_LT(keyed(times, 6, "ambientSkyColor.g", 0.1f), 0.5f * keyed(times, 0, "ambientSkyColor.g", 0.0f));
  EXPECT_FLOAT_EQ(current().findComponent<Bloom>()->intensity, 0.123f) << "the intro's sky leaves bloom alone";
}

}  // namespace
}  // namespace rb::test
