/*
 * Creates the child, places it and gives it a renderer, then returns it so that the caller can
 * build on it.
 */
#include "content/course/LookPart.h"

#include <utility>

#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"

namespace rb {

GameObject& addLookPart(GameObject& parent, std::string name, MeshRef mesh, const glm::vec3& at, const Material& material) {
  GameObject& child = parent.createChild(std::move(name));
  child.transform().position = at;
  child.addComponent<MeshRenderer>(std::move(mesh), material);
  return child;
}

}  // namespace rb
