// The special mission on a real course scene built from a course text, with the game's record
// store in a fresh data folder: which objects a race mode shows, and the arming radii of laser
// mines drawn from the mission's ranges.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "content/CourseBuilder.h"
#include "content/SceneCatalog.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/UiInput.h"
#include "race/mission/SpecialMission.h"
#include "race/mission/spec_laserBoom.h"
#include "store/RecordStoreScene.h"
#include "store/RecordStoreServices.h"
#include "store/SavingManager.h"

namespace rb::test {
namespace {

// Twelve laser mines of the first kind, one of the second, a bomb and a power-up.
std::string mineField() {
  std::string objects = R"({"kind": "start_gate", "s": 200}, {"kind": "finish_line", "s": 7000},
    {"kind": "powerup", "id": "orb", "s": 900, "power": "jump"},
    {"kind": "spec_bomb", "id": "bomb", "s": 1200},
    {"kind": "spec_laserBoom", "id": "wide", "s": 1500, "second": true})";
  for (int i = 0; i < 12; ++i)
    objects += R"(, {"kind": "spec_laserBoom", "id": "mine_)" + std::to_string(i) + R"(", "s": )" +
               std::to_string(2000 + 300 * i) + R"(, "x": )" + std::to_string(i % 2 ? 200 : -200) + "}";
  return R"({"format": 1, "name": "level_02", "track": {"points": [{"at": [0, 0, 0]}, {"at": [0, -800, -8000]}]},
    "mission": {"kind": "laserBoom", "laser": [100, 200], "laser2": [400, 400]},
    "objects": [)" + objects + "]}";
}

class MissionObjects : public ::testing::Test {
 protected:
  MissionObjects() : dataDir(std::filesystem::temp_directory_path() / ("rb_mission_" + std::to_string(getpid()))) {
    std::filesystem::create_directories(dataDir);
    store = std::make_unique<RecordStoreServices>(engine, dataDir);
    engine.services().provide(input);
    installPhysics(engine);
    registerScenes(engine);
    const auto hooks = gameCourseHooks();
    engine.registerScene("level_02", [hooks](Scene& scene) {
      CourseBuilder(hooks).build(scene, parseCourse(mineField(), "mine_field.json"));
    });
    engine.registerScene("empty", [](Scene& scene) { addRecordStore(scene); });
  }
  ~MissionObjects() override {
    engine.loadScene("empty");
    store.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dataDir, ignored);
  }

  // The race scene in a mission race or an ordinary one, 0.3 s after its start.
  void race(bool mission) {
    ASSERT_TRUE(engine.loadScene("empty"));
    SavingManager::setDecData(0, "isSpecOn", mission ? "1" : "0");
    SavingManager::saveData();
    ASSERT_TRUE(engine.loadScene("level_02"));
    for (int i = 0; i < 20; ++i) engine.frame(16'667);
  }
  GameObject& object(const char* name) {
    GameObject* found = engine.currentScene().find(name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }

  std::filesystem::path dataDir;
  UiInput input;
  Engine engine;
  std::unique_ptr<RecordStoreServices> store;
};

TEST_F(MissionObjects, AMissionRaceSwapsThePowerUpsForTheMissionsObjects) {
  for (const bool mission : {false, true}) {
    SCOPED_TRACE(mission ? "mission race" : "ordinary race");
    race(mission);
    const SpecialMission* special = SpecialMission::Instance();
    ASSERT_NE(special, nullptr);
    EXPECT_EQ(special->isActive(), mission);
    EXPECT_EQ(special->specObject.size(), 14u);
    EXPECT_EQ(object("orb").activeInHierarchy(), !mission);
    EXPECT_EQ(object("bomb").activeInHierarchy(), mission);
    EXPECT_EQ(object("mine_0").activeInHierarchy(), mission);
  }
}

TEST_F(MissionObjects, LaserMinesArmAtARadiusDrawnFromTheirKindsRange) {
  race(true);
  std::set<float> radii;
  for (int i = 0; i < 12; ++i) {
    GameObject& mine = object(("mine_" + std::to_string(i)).c_str());
    const auto* laser = mine.getComponent<spec_laserBoom>();
    ASSERT_NE(laser, nullptr);
    EXPECT_FALSE(laser->isTwo);
    EXPECT_GE(laser->armingRadius(), 100.0f);
    EXPECT_LE(laser->armingRadius(), 200.0f);
    // The disc on the ground shows the zone the mine drew.
    EXPECT_FLOAT_EQ(mine.findChild("range")->transform().scale.x, laser->armingRadius());
    radii.insert(laser->armingRadius());
  }
  EXPECT_GT(radii.size(), 6u) << "each mine draws its own radius";
  const auto* wide = object("wide").getComponent<spec_laserBoom>();
  ASSERT_NE(wide, nullptr);
  EXPECT_TRUE(wide->isTwo);
  EXPECT_FLOAT_EQ(wide->armingRadius(), 400.0f);
  EXPECT_FALSE(wide->exploded());
}

}  // namespace
}  // namespace rb::test
