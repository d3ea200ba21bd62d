#pragma once
// Simple meshes for scenery and effects, centred on the origin, +y up, with smooth normals
// (boxes and rocks are faceted) and the given vertex colour.
#include <cstdint>
#include <glm/glm.hpp>

#include "platform/core/Mesh.h"

namespace rb::geometry {

// uv: u around the equator, v from the top pole to the bottom.
MeshRef sphere(float radius, int segments, int rings, glm::vec4 color = glm::vec4(1.0f));
// From y = 0 to y = height; the cone's tip is at the top.
MeshRef cylinder(float radius, float height, int segments, glm::vec4 color = glm::vec4(1.0f));
MeshRef cone(float radius, float height, int segments, glm::vec4 color = glm::vec4(1.0f));
MeshRef box(glm::vec3 size, glm::vec4 color = glm::vec4(1.0f));
// A lumpy faceted boulder; seed picks its shape.
MeshRef rock(float radius, std::uint32_t seed, glm::vec4 color = glm::vec4(1.0f));
// A flat quad in the x-y plane facing +z, uv (0,0) at the top left as seen from +z (at +x).
MeshRef quad(glm::vec2 size, glm::vec4 color = glm::vec4(1.0f));
// Smooth normals from the triangles (counter-clockwise seen from outside).
void computeNormals(Mesh& mesh);
// Appends a mesh moved by a matrix to another (normals turned with it, uvs dropped: batched
// scenery takes its texture from the world axes): static batches.
void append(Mesh& into, const Mesh& part, const glm::mat4& transform, glm::vec4 tint = glm::vec4(1.0f));

}  // namespace rb::geometry
