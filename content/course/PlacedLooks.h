#pragma once
// The visible parts of placed objects: simple procedural shapes, sized from the object's box
// size or radius. A one-piece look (rocks, pick-ups, crates) is a MeshRenderer on the object
// itself, so its behaviour hears when it is seen; gates, fences and trees are child objects.
#include <glm/glm.hpp>

#include "content/course/Course.h"
#include "content/course/PlacedKinds.h"

namespace rb {

class GameObject;

void addPlacedLook(GameObject& object, const KindSpec& kind, const PlacedObject& placed, const glm::vec3& size,
                   float radius, const CourseLook& look);

}  // namespace rb
