// The world scale file: the shipped one, and the values it must refuse.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/physics/WorldScale.h"

namespace rb {
namespace {

TEST(WorldScale, ShippedFileIsCentimetresKilogramsAndFiftyStepsASecond) {
  const WorldScale scale = WorldScale::load(WorldScale::defaultFile());
  EXPECT_FLOAT_EQ(scale.unitsPerMetre, 100.0f);
  EXPECT_EQ(scale.gravity, glm::vec3(0, -981, 0));
  EXPECT_EQ(scale.stepsPerSecond, 50);
  EXPECT_NEAR(scale.ballRadius, 5.0f, 1.0f);
  EXPECT_NEAR(scale.ballMass, 10.0f, 2.0f);
  // A ball at 50 m/s must be able to roll: its spin is v / r.
  EXPECT_GE(scale.maxAngularVelocity, 5000.0f / scale.ballRadius);
}

TEST(WorldScale, RefusesValuesTheEngineCannotHonour) {
  struct Case {
    const char* file;
    const char* says;
  };
  const std::filesystem::path data = RB_TEST_DATA_DIR;
  for (const Case& c : {Case{"wrong_steps.json", "\"stepsPerSecond\" must be 50"},
                        Case{"bad_gravity.json", "\"gravity\" must be three numbers"},
                        Case{"missing.json", "cannot open"}}) {
    try {
      WorldScale::load(data / c.file);
      ADD_FAILURE() << c.file << " was accepted";
    } catch (const std::runtime_error& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find(c.file), std::string::npos) << message;
      EXPECT_NE(message.find(c.says), std::string::npos) << message;
    }
  }
}

}  // namespace
}  // namespace rb
