/*
 * Gives a mesh a bounding sphere in world space, computed once per mesh and moved with its object,
 * and routes animated properties to the material.
 */
#include "platform/render/MeshRenderer.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace rb {

BoundingSphere meshBounds(const Mesh& mesh) {
  if (mesh.positions.empty()) return {};
  glm::vec3 lo = mesh.positions.front();
  glm::vec3 hi = lo;
  for (const glm::vec3& p : mesh.positions) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  // The centre is the middle of the box, the radius the farthest vertex: points at x 0 and 4 give
  // centre 2, radius 2.
  BoundingSphere s{(lo + hi) * 0.5f, 0.0f};
  for (const glm::vec3& p : mesh.positions) s.radius = std::max(s.radius, glm::length(p - s.centre));
  return s;
}

bool MeshRenderer::worldBounds(BoundingSphere& bounds) const {
  if (!mesh || mesh->indices.empty()) return false;
  // The cache is keyed by the mesh's address, so vertices edited in place keep the old sphere.
  if (boundsOf_ != mesh.get()) {
    localBounds_ = meshBounds(*mesh);
    boundsOf_ = mesh.get();
  }
  const glm::mat4 world = gameObject().worldMatrix();
  // The longest axis scales the radius: scales 1, 3, 2 turn radius 2 into 6.
  const float scale = std::max({glm::length(glm::vec3(world[0])), glm::length(glm::vec3(world[1])),
                                glm::length(glm::vec3(world[2]))});
  bounds.centre = glm::vec3(world * glm::vec4(localBounds_.centre, 1.0f));
  bounds.radius = localBounds_.radius * scale;
  return true;
}

bool MeshRenderer::setAnimatedProperty(std::string_view property, float value) {
  // "_Alpha" and "alpha" fade the surface; "color.a" is the colour's own channel.
  if (property == "_Alpha" || property == "alpha") {
    material.alpha = value;
    return true;
  }
  return setColorProperty(material.color, property, value);
}

}  // namespace rb
