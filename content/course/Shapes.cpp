/*
 * Builds meshes vertex by vertex and joins them with indexed triangles. The box, cone, cylinder
 * and sphere builders write their own normals through add, while computeNormals derives them for
 * meshes that arrive with only positions and indices. Triangle corners are ordered so that faces
 * point outwards.
 */
#include "content/course/Shapes.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

namespace rb::shapes {

namespace {

std::uint32_t add(Mesh& m, const glm::vec3& p, const glm::vec3& n, const glm::vec4& c) {
  m.positions.push_back(p);
  m.normals.push_back(n);
  m.colors.push_back(c);
  return static_cast<std::uint32_t>(m.positions.size() - 1);
}

}  // namespace

// Replaces any normals already there. The cross product is left unnormalised, so its length grows
// with the triangle's area and large triangles weigh more in the average.
void computeNormals(Mesh& mesh) {
  mesh.normals.assign(mesh.positions.size(), glm::vec3(0.0f));
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const auto a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
    const glm::vec3 n = glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
    mesh.normals[a] += n;
    mesh.normals[b] += n;
    mesh.normals[c] += n;
  }
  // Vertices that no triangle uses, or whose triangles cancel out, have a zero sum that cannot be
  // normalised, so they point up.
  for (glm::vec3& n : mesh.normals) n = glm::length(n) > 0 ? glm::normalize(n) : glm::vec3(0, 1, 0);
}

MeshRef box(const glm::vec3& size, const glm::vec4& color, const glm::vec3& centre) {
  auto m = std::make_shared<Mesh>();
  const glm::vec3 h = size * 0.5f;
  // Each face gets four vertices of its own, 24 in all, because shared corners could not hold
  // three different flat normals.
  const glm::vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const glm::vec3& n : normals) {
    // Two axes spanning the face, chosen so the winding faces outwards.
    const glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    const glm::vec3 v = glm::cross(n, u);
    const std::uint32_t base = static_cast<std::uint32_t>(m->positions.size());
    for (const glm::vec2 corner : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)})
      add(*m, centre + (n + u * corner.x + v * corner.y) * h, n, color);
    m->indices.insert(m->indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  shrinkToFit(*m);
  return m;
}

// The tip and base centre take indices 0 and 1, so the ring starts at 2 and its last segment wraps
// back there. Height must not be zero, since the side normals divide by it.
MeshRef cone(float radius, float height, int segments, const glm::vec4& color, float baseY) {
  auto m = std::make_shared<Mesh>();
  const std::uint32_t tip = add(*m, {0, baseY + height, 0}, {0, 1, 0}, color);
  const std::uint32_t centre = add(*m, {0, baseY, 0}, {0, -1, 0}, color);
  for (int i = 0; i < segments; ++i) {
    const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
    add(*m, {radius * std::cos(a), baseY, -radius * std::sin(a)}, glm::normalize(glm::vec3(std::cos(a), radius / height, -std::sin(a))), color);
  }
  for (int i = 0; i < segments; ++i) {
    const std::uint32_t a = 2 + static_cast<std::uint32_t>(i);
    const std::uint32_t b = 2 + static_cast<std::uint32_t>((i + 1) % segments);
    m->indices.insert(m->indices.end(), {a, b, tip, b, a, centre});
  }
  shrinkToFit(*m);
  return m;
}

// An open tube without end caps, standing on y = 0. Bottom vertices have even indices and top ones
// odd, so segment i starts at 2 * i.
MeshRef cylinder(float radius, float height, int segments, const glm::vec4& color) {
  auto m = std::make_shared<Mesh>();
  for (int i = 0; i < segments; ++i) {
    const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
    const glm::vec3 n{std::cos(a), 0, -std::sin(a)};
    add(*m, n * radius, n, color);
    add(*m, n * radius + glm::vec3(0, height, 0), n, color);
  }
  const auto count = static_cast<std::uint32_t>(segments);
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint32_t a = 2 * i, b = 2 * ((i + 1) % count);
    m->indices.insert(m->indices.end(), {a, b, b + 1, a, b + 1, a + 1});
  }
  shrinkToFit(*m);
  return m;
}

MeshRef sphere(float radius, int rings, const glm::vec4& color, const glm::vec3& squash) {
  auto m = std::make_shared<Mesh>();
  const int segments = rings * 2;
  for (int r = 0; r <= rings; ++r) {
    const float phi = glm::pi<float>() * static_cast<float>(r) / static_cast<float>(rings);
    // Runs one past the last segment, repeating the seam vertex so that the indices need no wrap.
    // Six rings give 7 rows of 13 vertices.
    for (int s = 0; s <= segments; ++s) {
      const float theta = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
      const glm::vec3 n{std::sin(phi) * std::cos(theta), std::cos(phi), -std::sin(phi) * std::sin(theta)};
      // Normals of a stretched sphere scale by the inverse of the stretch, so no component of
      // squash may be zero.
      add(*m, n * radius * squash, glm::normalize(n / squash), color);
    }
  }
  const auto row = static_cast<std::uint32_t>(segments + 1);
  for (std::uint32_t r = 0; r < static_cast<std::uint32_t>(rings); ++r)
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
      const std::uint32_t a = r * row + s, b = a + row;
      m->indices.insert(m->indices.end(), {a, b, a + 1, a + 1, b, b + 1});
    }
  shrinkToFit(*m);
  return m;
}

}  // namespace rb::shapes
