#pragma once
// Simple procedural meshes for course objects: boxes, cones, cylinders, spheres, with one
// colour per mesh (vertex colours) and smooth or flat normals. Sizes in world units.
#include <glm/glm.hpp>

#include "platform/core/Mesh.h"

namespace rb::shapes {

MeshRef box(const glm::vec3& size, const glm::vec4& color, const glm::vec3& centre = glm::vec3(0.0f));
// Base at y = 0, tip at y = height.
MeshRef cone(float radius, float height, int segments, const glm::vec4& color, float baseY = 0.0f);
MeshRef cylinder(float radius, float height, int segments, const glm::vec4& color);
MeshRef sphere(float radius, int rings, const glm::vec4& color, const glm::vec3& squash = glm::vec3(1.0f));
// Smooth vertex normals from the triangles.
void computeNormals(Mesh& mesh);

}  // namespace rb::shapes
