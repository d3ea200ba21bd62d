#pragma once
// The visible parts of placed objects: simple procedural shapes as child objects with
// MeshRenderers, sized from the object's box size or radius.
#include <glm/glm.hpp>

#include "content/course/Course.h"
#include "content/course/PlacedKinds.h"

namespace rb {

class GameObject;

void addPlacedLook(GameObject& object, const KindSpec& kind, const PlacedObject& placed, const glm::vec3& size,
                   float radius, const CourseLook& look);

}  // namespace rb
