#pragma once
// The looks of the hazards: procedural meshes and particle effects for the red mine, the
// falling rocks, the artifact door and the sliding block. The hazards' components drive them.
#include <vector>

#include "content/course/Course.h"
#include "platform/render/Material.h"

namespace rb {

class Animator;
class GameObject;
class MeshRenderer;
class ParticleSystem;

struct MineLooks {
  MeshRenderer* lamp;        // the red lamp that blinks while it runs
  ParticleSystem* running;   // red sparks trailing it
  ParticleSystem* start1;    // the burst as it sets off
  ParticleSystem* start2;    // its smoke
  ParticleSystem* boom;      // the explosion (fire and smoke below it)
};
MineLooks addMineLooks(GameObject& mine, float radius);

// A rock: a lumpy grey sphere on the object itself.
MeshRenderer& addRockLook(GameObject& rock, float radius, std::uint32_t seed, const CourseLook& look);
// Dust that trails a falling rock (worldSpace, so it stays behind), off until played.
ParticleSystem& addDustTrail(GameObject& rock, float radius, std::uint32_t seed);
// A ring of dust thrown up where a rock hits, off until played.
ParticleSystem& addImpactDust(GameObject& at, float radius, std::uint32_t seed);

struct DoorLooks {
  Animator* door;                        // trigger "open": the slab rises into the rock
  std::vector<Animator*> slotLights;     // a gem grows in its slot when enabled
  std::vector<ParticleSystem*> slotEffects;
  std::vector<MeshRenderer*> slotFrames;
  Material filledSlot;
  std::vector<ParticleSystem*> dust;
};
DoorLooks addDoorLooks(GameObject& zone, const PlacedObject& placed, int slots);

struct BlockLooks {
  ParticleSystem* dust;
  ParticleSystem* sparks;
};
BlockLooks addBlockLooks(GameObject& zone, const PlacedObject& placed);

}  // namespace rb
