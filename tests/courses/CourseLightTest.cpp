// A course's look lights its race scene: sky, fog, ambient light and sun come from the course
// file, value by value, over the race scene's own.
#include <gtest/gtest.h>

#include <string>

#include "content/CourseBuilder.h"
#include "content/course/Course.h"
#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SkyMaterial.h"

namespace rb {
namespace {

// A short course with this "look" block (empty: none).
std::string courseWithLook(const std::string& look) {
  // A non-empty look brings its own trailing comma, so the text stays valid JSON with or without
  // the block. The track drops 400 over 4000, which makes it about 4020 long and leaves room for
  // the finish line at 3500.
  return R"({"format": 1, "name": "level_96", "track": {"points": [{"at": [0, 0, 0]}, {"at": [0, -400, -4000]}]},)" +
         (look.empty() ? std::string() : "\"look\": " + look + ",") +
         R"("objects": [{"kind": "start_gate", "s": 200}, {"kind": "finish_line", "s": 3500}]})";
}

// The tolerance lies far below one step of an 8-bit colour (1/255 is about 0.0039), so a
// neighbouring colour value still fails. Directions go through the same check, with x, y and z
// read as r, g and b.
void expectNear(const glm::vec3& seen, const glm::vec3& expected, const char* what) {
  EXPECT_NEAR(seen.r, expected.r, 1e-5f) << what;
  EXPECT_NEAR(seen.g, expected.g, 1e-5f) << what;
  EXPECT_NEAR(seen.b, expected.b, 1e-5f) << what;
}

// Gives each test a fresh engine that knows the real courses. A test either loads one of those by
// name or hands its own course text to raceOf.
class CourseLight : public ::testing::Test {
 protected:
  // Physics and the course scenes have to be in place before a test loads a scene. The null
  // argument means that no hooks are attached.
  CourseLight() {
    installPhysics(engine);
    registerCourseScenes(engine, nullptr);
  }
  // Registers the text as a scene, loads it and returns the settings of the scene that is now
  // current. The builder keeps its own copy of the text, so it does not depend on the caller's
  // temporary string. The load is checked with EXPECT because ASSERT cannot be used in a function
  // that returns a value.
  RenderSettings& raceOf(const std::string& text) {
    engine.registerScene("level_96", [text](Scene& scene) { CourseBuilder().build(scene, parseCourse(text, "look.json")); });
    EXPECT_TRUE(engine.loadScene("level_96"));
    return RenderSettings::of(engine.currentScene());
  }
  Engine engine;
};

TEST_F(CourseLight, EveryValueOfARealCourseReachesTheRaceScene) {
  for (const char* name : {"level_01", "level_16", "level_18"}) {
    SCOPED_TRACE(name);
    // The look is read from the file apart from the scene, so the expected values do not pass
    // through the builder under test.
    const CourseLook look = loadCourse(coursesDir() / (std::string(name) + ".json")).look;
    // The checks below dereference these optionals, so a missing value has to end the test here.
    ASSERT_TRUE(look.skyTop && look.skyHorizon && look.fogColor && look.fogStart && look.fogEnd && look.ambient &&
                look.sunDirection && look.sunColor)
        << "the stage looks give every value";
    ASSERT_TRUE(engine.loadScene(name));
    const RenderSettings& settings = RenderSettings::of(engine.currentScene());
    ASSERT_TRUE(settings.skybox);
    expectNear(settings.skybox->zenithColor, *look.skyTop, "sky top");
    expectNear(settings.skybox->horizonColor, *look.skyHorizon, "sky horizon");
    // The course has one sun colour, and it must arrive in two places: the disc in the sky here
    // and the sunlight at the end of the loop.
    expectNear(settings.skybox->sunColor, *look.sunColor, "sun disc");
    expectNear(settings.fogColor, *look.fogColor, "fog");
    EXPECT_FLOAT_EQ(settings.fogStartDistance, *look.fogStart);
    EXPECT_FLOAT_EQ(settings.fogEndDistance, *look.fogEnd);
    expectNear(settings.ambientSkyColor, *look.ambient, "ambient");
    // The file may give a direction of any length, while the scene holds it at unit length.
    expectNear(settings.defaultSunDirection, glm::normalize(*look.sunDirection), "sun direction");
    expectNear(settings.defaultSunColor, *look.sunColor, "sun colour");
  }
}

TEST_F(CourseLight, ACourseWithoutALookKeepsTheSceneDefaults) {
  // A default-constructed object serves as the reference, so the test keeps holding when the
  // defaults are retuned.
  const RenderSettings defaults;
  const RenderSettings& settings = raceOf(courseWithLook(""));
  expectNear(settings.fogColor, defaults.fogColor, "fog");
  EXPECT_FLOAT_EQ(settings.fogStartDistance, defaults.fogStartDistance);
  EXPECT_FLOAT_EQ(settings.fogEndDistance, defaults.fogEndDistance);
  expectNear(settings.ambientSkyColor, defaults.ambientSkyColor, "ambient sky");
  expectNear(settings.ambientEquatorColor, defaults.ambientEquatorColor, "ambient equator");
  expectNear(settings.defaultSunDirection, defaults.defaultSunDirection, "sun direction");
  ASSERT_TRUE(settings.skybox);
  expectNear(settings.skybox->zenithColor, defaults.skybox->zenithColor, "sky top");
}

TEST_F(CourseLight, OnlyTheValuesACourseGivesChange) {
  const RenderSettings defaults;
  // Only three values are given. The checks below cover both those three and neighbours that must
  // stay at their defaults.
  const RenderSettings& settings = raceOf(courseWithLook(R"({"skyTop": "#ff0000", "fogEnd": 12000, "ambient": "#404040"})"));
  expectNear(settings.skybox->zenithColor, {1, 0, 0}, "sky top");
  expectNear(settings.skybox->horizonColor, defaults.skybox->horizonColor, "sky horizon");
  expectNear(settings.skybox->sunColor, defaults.skybox->sunColor, "sun disc");
  EXPECT_FLOAT_EQ(settings.fogEndDistance, 12000.0f);
  EXPECT_FLOAT_EQ(settings.fogStartDistance, defaults.fogStartDistance);
  expectNear(settings.fogColor, defaults.fogColor, "fog");
  expectNear(settings.defaultSunColor, defaults.defaultSunColor, "sun colour");
  // A darker sky darkens the horizon's and the ground's light in the same measure.
  const glm::vec3 grey(64.0f / 255.0f);
  expectNear(settings.ambientSkyColor, grey, "ambient sky");
  // The factor is worked out per channel as new sky over default sky. With a default sky channel
  // of 0.5, a grey of 0.251 would scale that channel of the equator and ground by about 0.5.
  expectNear(settings.ambientEquatorColor, defaults.ambientEquatorColor * grey / defaults.ambientSkyColor, "ambient equator");
  expectNear(settings.ambientGroundColor, defaults.ambientGroundColor * grey / defaults.ambientSkyColor, "ambient ground");
}

// The default end lies nearer than 20000, so the end moves out to the given start and the fog
// range never runs backwards.
TEST_F(CourseLight, AFogStartGivenAlonePastTheSceneEndIsWhereTheFogEnds) {
  const RenderSettings& settings = raceOf(courseWithLook(R"({"fogStart": 20000})"));
  EXPECT_FLOAT_EQ(settings.fogStartDistance, 20000.0f);
  EXPECT_FLOAT_EQ(settings.fogEndDistance, 20000.0f);
}

TEST_F(CourseLight, TheCourseSkyIsTheScenesOwn) {
  ASSERT_TRUE(engine.loadScene("level_18"));
  // This handle is kept across the next load, so the dusk sky can be read again once the other
  // course is in place.
  const SkyMaterialRef dusk = RenderSettings::of(engine.currentScene()).skybox;
  ASSERT_TRUE(engine.loadScene("level_01"));
  const SkyMaterialRef noon = RenderSettings::of(engine.currentScene()).skybox;
  ASSERT_TRUE(dusk && noon);
  // If both courses wrote into one shared material, the two handles would be equal and the second
  // load would have recoloured the first sky.
  EXPECT_NE(dusk, noon);
  EXPECT_NE(dusk->zenithColor, noon->zenithColor) << "loading the meadow leaves the dusk sky as it was";
}

// Each case pairs a faulty look with a part of the message it must cause. A fogEnd of 4000 after a
// fogStart of 8000, for example, must name look.fogEnd and the lowest value allowed, 8000.
TEST(CourseLookFile, BadLightValuesNameTheirPlace) {
  const struct {
    const char* look;
    const char* says;
  } cases[] = {
      {R"({"sunDirection": [0.3, 1, -0.5]})", "look.sunDirection: expected a sun that shines down (y < 0)"},
      {R"({"sunDirection": [0, 0, 0]})", "look.sunDirection: expected a sun that shines down"},
      {R"({"fogStart": 8000, "fogEnd": 4000})", "look.fogEnd: expected a number from 8000"},
      {R"({"fog": "grey"})", "look.fog: expected a colour \"#rrggbb\""},
      {R"({"sky": "#ffffff"})", "sky"},
  };
  for (const auto& c : cases) {
    try {
      parseCourse(courseWithLook(c.look), "look.json");
      ADD_FAILURE() << c.look << " was accepted";
    } catch (const CourseError& e) {
      // A substring is enough, so a case can give just the telling part, as the unknown key "sky"
      // does.
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace rb
