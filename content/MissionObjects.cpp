/*
 * Gives the mission's placed kinds their components and then gathers the placed objects into one
 * SpecialMission. The setups run per object through the hooks, and addSpecialMission has to come
 * after them, because it walks the scene for the CoursePlaced records that tell each object's
 * kind. Mission objects go into one list and are switched off; power-ups and magnet zones go into
 * another and are left as they are. Particles and meshes are found by child name, so those
 * children must exist before a setup runs.
 */
#include "content/MissionObjects.h"

#include <string>

#include "content/CourseBuilder.h"
#include "content/course/CourseScene.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/WorldScale.h"
#include "platform/render/ParticleSystem.h"
#include "race/ball/getItemMove.h"
#include "race/mission/SpecialMission.h"
#include "race/mission/spec_bomb.h"
#include "race/mission/spec_energy_pickup.h"
#include "race/mission/spec_laserBoom.h"
#include "race/mission/spec_laserBoomExp.h"
#include "race/mission/spec_teleport.h"

namespace rb {

namespace {

constexpr float kDefaultBlast = 120.0f;       // the laser mine's explosion zone
constexpr float kEnergyMagnet = 80.0f;

// Gives null both when the child is absent and when it has no particle system, so a look without
// that effect does not stop the setup.
ParticleSystem* particlesOf(GameObject& object, const char* child) {
  GameObject* found = object.findChild(child);
  return found != nullptr ? found->getComponent<ParticleSystem>() : nullptr;
}

// Repeats the four names registered in addMissionKinds. A new kind has to go into both, or its
// objects would be neither collected nor switched off.
bool isMissionObject(std::string_view kind) {
  return kind == "spec_bomb" || kind == "spec_teleport" || kind == "spec_energy_pickup" || kind == "spec_laserBoom";
}

// The ordinary power-ups and the magnet zones that draw them.
bool isActivity(std::string_view kind) { return kind == "powerup" || kind == "magnet_zone"; }

void setUpBomb(GameObject& object, const PlacedObject&, CourseScene&) {
  auto& bomb = object.addComponent<spec_bomb>();
  bomb.col = object.getComponent<Collider>();
  bomb.spr_boom1 = particlesOf(object, "explosion");
  bomb.spr_boom2 = particlesOf(object, "particle_idle");
  bomb.mesh = object.findChild("body");
}

// "to" is required, as `at` throws without it. A pair such as [1200, 0] is a point on the course,
// lifted by the ball's radius; otherwise "to" must be an object whose "at" holds three world
// coordinates, used without a lift.
glm::vec3 teleportTarget(const PlacedObject& placed, const CourseScene& course, float ballRadius) {
  const auto& to = placed.params.at("to");
  if (to.is_array()) return course.path().surfacePoint(to[0].get<float>(), to[1].get<float>(), ballRadius);
  const auto& at = to.at("at");
  return {at[0].get<float>(), at[1].get<float>(), at[2].get<float>()};
}

void setUpTeleport(GameObject& object, const PlacedObject& placed, CourseScene& course) {
  const WorldScale* scale = object.scene().engine().services().find<WorldScale>();
  auto& gate = object.addComponent<spec_teleport>();
  gate.col = object.getComponent<Collider>();
  gate.particle = particlesOf(object, "particle_idle");
  GameObject& target = object.createChild("target");
  // Set as a world position although the target is a child, so the gate's own placing does not
  // shift it. With no WorldScale service the radius comes from a default-made WorldScale.
  target.setWorldPosition(teleportTarget(placed, course, scale != nullptr ? scale->ballRadius : WorldScale{}.ballRadius));
  gate.target = &target;
}

void setUpEnergy(GameObject& object, const PlacedObject& placed, CourseScene&) {
  auto& pickup = object.addComponent<spec_energy_pickup>();
  pickup.col = object.getComponent<Collider>();
  pickup.particle = particlesOf(object, "particle_idle");
  pickup.look = object.findChild("cell");
  const float radius = placed.params.value("magnet", kEnergyMagnet);
  // With "magnet" at 0 or below the pickup is finished here and gets no zone.
  if (radius <= 0.0f) return;
  GameObject& zone = object.createChild("magnet");
  auto& trigger = zone.addComponent<SphereCollider>();
  trigger.radius = radius;
  trigger.isTrigger = true;
  auto& magnet = zone.addComponent<getItemMove>();
  magnet.col = &trigger;
  // The zone is a child of the object it pulls, so it travels along while the pickup moves.
  magnet.target = &object;
  pickup.getMove = &magnet;
}

void setUpLaserMine(GameObject& object, const PlacedObject& placed, CourseScene&) {
  auto& mine = object.addComponent<spec_laserBoom>();
  // Asks for a sphere in particular; a mine with another collider shape gets null here.
  mine.col = object.getComponent<SphereCollider>();
  mine.spr_boom1 = particlesOf(object, "warning");
  mine.spr_boom2 = particlesOf(object, "explosion");
  mine.isTwo = placed.params.value("second", false);
  mine.range = object.findChild("range");
  GameObject& boom = object.createChild("boom");
  auto& zone = boom.addComponent<SphereCollider>();
  zone.radius = placed.params.value("blast", kDefaultBlast);
  zone.isTrigger = true;
  boom.addComponent<spec_laserBoomExp>();
  mine.col_boom = &zone;
}

// A plain cast with no range check, so the number in the course file has to be a value of
// missionType.
SpecialMission::missionType kindOf(int kind) { return static_cast<SpecialMission::missionType>(kind); }

}  // namespace

void addMissionKinds(CourseHooks& hooks) {
  hooks.kinds["spec_bomb"] = setUpBomb;
  hooks.kinds["spec_teleport"] = setUpTeleport;
  hooks.kinds["spec_energy_pickup"] = setUpEnergy;
  hooks.kinds["spec_laserBoom"] = setUpLaserMine;
}

void addSpecialMission(Scene& scene) {
  const CourseScene* course = CourseScene::of(scene);
  // Does nothing without a course or a mission, and the last test keeps a second call from making
  // a second SpecialMission.
  if (course == nullptr || !course->course().mission || scene.findComponent<SpecialMission>() != nullptr) return;
  const CourseMission& spec = *course->course().mission;
  auto& mission = scene.createObject("special_mission").addComponent<SpecialMission>();
  mission.currentMission = kindOf(spec.kind);
  mission.specGoal = spec.goal;
  mission.laser_min = spec.laserMin;
  mission.laser_max = spec.laserMax;
  mission.laser_min2 = spec.laserMin2;
  mission.laser_max2 = spec.laserMax2;
  // One walk fills both lists; objects without a CoursePlaced record are passed over.
  scene.forEachObject([&](GameObject& object) {
    const auto* placed = object.getComponent<CoursePlaced>();
    if (placed == nullptr) return;
    if (isMissionObject(placed->placed.kind)) mission.specObject.push_back(&object);
    if (isActivity(placed->placed.kind)) mission.activities.push_back(&object);
  });
  // Off before anything of them wakes: an ordinary race never meets them.
  for (GameObject* object : mission.specObject) object->setActive(false);
}

}  // namespace rb
