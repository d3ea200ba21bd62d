#pragma once
// One piece of a look built from shapes: a child object at a place in its parent that shows a
// mesh in a material.
#include <glm/glm.hpp>
#include <string>

#include "platform/core/Mesh.h"
#include "platform/render/Material.h"

namespace rb {

class GameObject;

GameObject& addLookPart(GameObject& parent, std::string name, MeshRef mesh, const glm::vec3& at,
                        const Material& material = {});

}  // namespace rb
