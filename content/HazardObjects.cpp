/*
 * Registers a setup function for each hazard kind in the course hooks, and each setup adds the
 * behaviour component to a placed object and wires its pointers. The plain zones get little more
 * than a component and the object's own collider, while the mine, the door and the block also draw
 * meshes and particles from the look builders and sounds from the scene. Colliders and bodies are
 * looked up on the object, so they have to be there before its setup runs. The parts made here are
 * children of the object, except the mine's path, which stands alone in the scene.
 */
#include "content/HazardObjects.h"

#include <algorithm>
#include <string>

#include "audio/SceneSounds.h"
#include "content/CourseBuilder.h"
#include "content/HazardLooks.h"
#include "content/course/CoursePath.h"
#include "content/course/CourseScene.h"
#include "content/course/Shapes.h"
#include "platform/anim/AnimController.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "race/hazards/MinePath.h"
#include "race/hazards/Trigger_lvl14_1.h"
#include "race/hazards/Trigger_lvl14_2.h"
#include "race/hazards/break_point.h"
#include "race/hazards/danger_tricks.h"
#include "race/hazards/enemyRed.h"
#include "race/hazards/enemyRedCol.h"
#include "race/hazards/level_00_artifact.h"
#include "race/hazards/level_00_gold.h"
#include "race/hazards/level_00_grass.h"
#include "race/hazards/level_00_speed.h"
#include "race/hazards/level_19_openblock.h"
#include "race/hazards/level_19_opendoor.h"
#include "race/hazards/rigidbody_flow.h"
#include "race/hazards/slowMoTime.h"
#include "race/hazards/trap_speed.h"
#include "race/hazards/trigger_grass.h"

namespace rb {

namespace {

// Fits component types with a `col` member; `col` is null when the object carries no collider.
template <class Zone>
void zone(GameObject& object) {
  object.addComponent<Zone>().col = object.getComponent<Collider>();
}

// The topic in the file picks the component, so "gold" gives level_00_gold. A missing or unknown
// topic matches no branch and the object gets no component here.
void stopZone(GameObject& object, const PlacedObject& placed) {
  const std::string topic = placed.params.value("topic", std::string());
  Collider* col = object.getComponent<Collider>();
  if (topic == "grass") object.addComponent<level_00_grass>().col = col;
  else if (topic == "gold") object.addComponent<level_00_gold>().col = col;
  else if (topic == "speed") object.addComponent<level_00_speed>().col = col;
  else if (topic == "artifact") object.addComponent<level_00_artifact>().col = col;
}

// The target is looked up by name while this object is being set up, so it has to be in the scene
// by then. If it is not found, a warning is logged and the switch is still added, with a null
// `obj`.
template <class Switch>
void switchZone(GameObject& object, const PlacedObject& placed) {
  const std::string target = placed.params.value("target", std::string());
  GameObject* obj = object.scene().find(target);
  if (obj == nullptr) {
    object.scene().engine().log().warning("course " + object.scene().name() + ": " + object.name() +
                                          " has no object named \"" + target + "\"");
  }
  object.addComponent<Switch>().obj = obj;
}

// The mine's path: an object of its own (the mine moves, its path stays), a child per point.
GameObject& minePath(GameObject& mine, const PlacedObject& placed, const CoursePath& path, float lift) {
  GameObject& nodes = mine.scene().createObject(mine.name() + "_path");
  int n = 0;
  if (placed.params.contains("path")) {
    for (const auto& p : placed.params.at("path")) {
      GameObject& point = nodes.createChild("point_" + std::to_string(n++));
      // A pair is a point in course coordinates, raised off the surface by `lift`; an object with
      // "at" gives three world coordinates, taken as they are with no lift.
      if (p.is_array() && p.size() == 2) point.setWorldPosition(path.surfacePoint(p[0].get<float>(), p[1].get<float>(), lift));
      else if (p.is_object() && p.contains("at"))
        point.setWorldPosition({p.at("at")[0].get<float>(), p.at("at")[1].get<float>(), p.at("at")[2].get<float>()});
    }
  }
  return nodes;
}

void redMine(GameObject& object, const PlacedObject& placed, CourseScene& course) {
  object.setLayer(kPlayerOnlyLayer);  // only the player's ball wakes it
  auto* wake = object.getComponent<SphereCollider>();
  // The collider arrives with the mine's own size as its radius, so that must be read before the
  // next line widens the same collider into the wake zone. A placed radius of 40 with no "wake"
  // gives looks, touch sphere and path lift of 40 and a wake zone of 500. With no sphere collider
  // the size falls back to 25.
  const float radius = wake != nullptr ? wake->radius : 25.0f;
  if (wake != nullptr) wake->radius = placed.params.value("wake", 500.0f);
  auto& mine = object.addComponent<enemyRed>();
  mine.col = wake;
  mine.time = placed.params.value("time", 5.0f);
  mine.mesh1 = object.getComponent<MeshRenderer>();
  const MineLooks looks = addMineLooks(object, radius);
  mine.mesh2 = looks.lamp;
  mine.spr1 = looks.running;
  mine.spr_start1 = looks.start1;
  mine.spr_start2 = looks.start2;
  mine.spr_boom = looks.boom;
  mine.snd_start = &addSceneSound(object, "mine_start");
  mine.snd_boom = &addSceneSound(object, "mine_explosion");
  // Its body: a zone of its own on a kinematic body that rides along, with the blast sphere.
  GameObject& body = object.createChild("body");
  // Keeps the placed radius, so that touching the mine is told apart from merely entering the wake
  // zone.
  auto& touch = body.addComponent<SphereCollider>();
  touch.radius = radius;
  touch.isTrigger = true;
  body.addComponent<Rigidbody>().setKinematic(true);
  GameObject& blast = body.createChild("blast");
  auto& sphere = blast.addComponent<SphereCollider>();
  sphere.radius = enemyRed::kBlastRadius;
  sphere.isTrigger = true;
  mine.col_boom = &sphere;
  auto& col = body.addComponent<enemyRedCol>();
  // Linked both ways: the touch component knows its mine, and the mine knows its body.
  col.enemyRed_ = &mine;
  mine.body = &col;
  auto& follower = object.addComponent<MinePath>();
  // With the radius as lift, a path point given as a pair lies one mine radius above the surface,
  // so a sphere centred on it rests on the ground.
  follower.nodes = &minePath(object, placed, course.path(), radius);
  follower.speed = placed.params.value("speed", 1500.0f);
  mine.spl_cont = &follower;
}

void looseBody(GameObject& object) {
  object.addComponent<rigidbody_flow>().body = object.getComponent<Rigidbody>();
}

void artifactDoor(GameObject& object, const PlacedObject& placed) {
  auto& door = object.addComponent<level_19_opendoor>();
  door.col = object.getComponent<Collider>();
  // Clamped before the looks are built, because the count decides how many slots are asked for: a
  // 30 in the file becomes 20 and a negative number 0.
  const int slots = std::clamp(placed.params.value("slots", level_19_opendoor::kAllArtifacts), 0, 20);
  // Not const, so that its vectors can be moved into the door below instead of copied.
  DoorLooks looks = addDoorLooks(object, placed, slots);
  door.anim = looks.door;
  door.anim_artifact = std::move(looks.slotLights);
  door.spr = std::move(looks.slotEffects);
  door.art_mesh = std::move(looks.slotFrames);
  door.art_apply = looks.filledSlot;
  door.spr_rock = std::move(looks.dust);
  door.door_open = &addSceneSound(object.createChild("sound_open"), "door_open");
  door.door_check = &addSceneSound(object.createChild("sound_check"), "door_check");
}

void openBlock(GameObject& object, const PlacedObject& placed) {
  auto& block = object.addComponent<level_19_openblock>();
  block.col = object.getComponent<Collider>();
  block.time = placed.params.value("time", 0.8f);
  const BlockLooks looks = addBlockLooks(object, placed);
  block.spr1 = looks.dust;
  block.spr2 = looks.sparks;
  block.snd = &addSceneSound(object, "block_open");
  Engine& engine = object.scene().engine();
  // Clips 0 and 1 of the same sound name that the source in `snd` was made with.
  block.sound = {sceneClip(engine, "block_open", 0), sceneClip(engine, "block_open", 1)};
}

}  // namespace

// Assigning by key replaces an earlier entry of the same kind, so the order of registering calls
// matters if two modules use one name.
void addHazardKinds(CourseHooks& hooks) {
  hooks.kinds["trick_zone"] = [](GameObject& o, const PlacedObject&, CourseScene&) { zone<danger_tricks>(o); };
  hooks.kinds["speed_trap"] = [](GameObject& o, const PlacedObject&, CourseScene&) {
    o.setLayer(kPlayerOnlyLayer);  // pays the player: the rival passing earns nothing
    // Added without a collider pointer, unlike the kinds that go through `zone`.
    o.addComponent<trap_speed>();
  };
  hooks.kinds["slowmo_zone"] = [](GameObject& o, const PlacedObject&, CourseScene&) { zone<slowMoTime>(o); };
  hooks.kinds["break_point"] = [](GameObject& o, const PlacedObject&, CourseScene&) { zone<break_point>(o); };
  hooks.kinds["grass"] = [](GameObject& o, const PlacedObject& p, CourseScene&) {
    // Grass without "describe": true gets no behaviour from this hook.
    if (p.params.value("describe", false)) zone<trigger_grass>(o);
  };
  hooks.kinds["stop_zone"] = [](GameObject& o, const PlacedObject& p, CourseScene&) { stopZone(o, p); };
  // The two switches differ only in their component type; both need a "target" in the file.
  hooks.kinds["hide_switch"] = [](GameObject& o, const PlacedObject& p, CourseScene&) { switchZone<Trigger_lvl14_1>(o, p); };
  hooks.kinds["show_switch"] = [](GameObject& o, const PlacedObject& p, CourseScene&) { switchZone<Trigger_lvl14_2>(o, p); };
  hooks.kinds["loose_body"] = [](GameObject& o, const PlacedObject&, CourseScene&) { looseBody(o); };
  hooks.kinds["mine"] = redMine;
  hooks.kinds["artifact_door"] = [](GameObject& o, const PlacedObject& p, CourseScene&) { artifactDoor(o, p); };
  hooks.kinds["open_block"] = [](GameObject& o, const PlacedObject& p, CourseScene&) { openBlock(o, p); };
}

}  // namespace rb
