#pragma once
// Triangle mesh data shared by renderers and mesh colliders. Vertices are shared between
// triangles (indexed), which a smooth track needs both for shading and for seam-free contacts.
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace rb {

struct Mesh {
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;   // one per position, or empty (flat shading)
  std::vector<glm::vec4> colors;    // one per position, or empty (material colour only)
  std::vector<glm::vec2> uvs;       // one per position, or empty
  std::vector<std::uint32_t> indices;  // three per triangle, counter-clockwise seen from outside

  std::size_t triangleCount() const { return indices.size() / 3; }
};

// Cuts the arrays to what they hold: a mesh grown vertex by vertex or part by part has up to
// twice its size allocated, and keeps it for as long as it is drawn.
inline void shrinkToFit(Mesh& mesh) {
  mesh.positions.shrink_to_fit();
  mesh.normals.shrink_to_fit();
  mesh.colors.shrink_to_fit();
  mesh.uvs.shrink_to_fit();
  mesh.indices.shrink_to_fit();
}

using MeshRef = std::shared_ptr<const Mesh>;

}  // namespace rb
