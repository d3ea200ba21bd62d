/*
 * Builds meshes from formulas and offers helpers to recompute normals and to merge meshes into
 * one. The shapes list their triangles counter-clockwise as seen from outside, which is also the
 * order the cross products in facet and computeNormals rely on to point outward. Each builder sets
 * positions first and colours last, because fill sizes the colours by the vertex count. Cylinder
 * and cone share one routine, and the rock starts from a coarse sphere.
 */
#include "platform/render/Geometry.h"

#include <cmath>
#include <random>

namespace rb::geometry {

namespace {

constexpr float kPi = 3.14159265f;

void fill(Mesh& m, glm::vec4 color) { m.colors.assign(m.positions.size(), color); }

// Gives every triangle its own vertices so the shading shows the facets.
void facet(Mesh& m) {
  // Built apart from m because its old vertices are still being read through the indices. Only
  // positions, normals and indices are carried over, so colours must be filled again afterwards.
  Mesh flat;
  for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
    const glm::vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]], c = m.positions[m.indices[t + 2]];
    const glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
    for (const glm::vec3& p : {a, b, c}) {
      flat.indices.push_back(static_cast<std::uint32_t>(flat.positions.size()));
      flat.positions.push_back(p);
      flat.normals.push_back(n);
    }
  }
  m = std::move(flat);
}

}  // namespace

MeshRef sphere(float radius, int segments, int rings, glm::vec4 color) {
  auto m = std::make_shared<Mesh>();
  for (int r = 0; r <= rings; ++r) {
    const float v = static_cast<float>(r) / static_cast<float>(rings);
    const float phi = v * kPi;
    // One column more than there are segments: the last lies on the first but has u = 1 instead of
    // 0, so a texture does not run backwards across the seam. With 9 segments and 6 rings this
    // makes 10 * 7 = 70 vertices.
    for (int s = 0; s <= segments; ++s) {
      const float u = static_cast<float>(s) / static_cast<float>(segments);
      const float theta = u * 2.0f * kPi;
      const glm::vec3 n{std::sin(phi) * std::cos(theta), std::cos(phi), -std::sin(phi) * std::sin(theta)};
      m->positions.push_back(n * radius);
      m->normals.push_back(n);
      m->uvs.emplace_back(u, v);
    }
  }
  const auto row = static_cast<std::uint32_t>(segments + 1);
  for (std::uint32_t r = 0; r < static_cast<std::uint32_t>(rings); ++r)
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
      // b is directly below a, one row nearer the bottom pole.
      const std::uint32_t a = r * row + s, b = a + row;
      m->indices.insert(m->indices.end(), {a, b, a + 1, a + 1, b, b + 1});
    }
  fill(*m, color);
  return m;
}

namespace {

MeshRef lathe(float bottomRadius, float topRadius, float height, int segments, glm::vec4 color) {
  auto m = std::make_shared<Mesh>();
  // How far the side normals tilt up, so height must not be zero. A cone of radius 3 and height 4
  // has slope 0.75, giving a normal of 0.8 outward and 0.6 up; a cylinder has slope 0 and level
  // normals.
  const float slope = (bottomRadius - topRadius) / height;
  for (int s = 0; s <= segments; ++s) {
    const float u = static_cast<float>(s) / static_cast<float>(segments);
    const float theta = u * 2.0f * kPi;
    const glm::vec3 dir{std::cos(theta), 0.0f, -std::sin(theta)};
    const glm::vec3 n = glm::normalize(dir + glm::vec3(0.0f, slope, 0.0f));
    m->positions.push_back(dir * bottomRadius);
    m->positions.push_back(dir * topRadius + glm::vec3(0.0f, height, 0.0f));
    m->normals.push_back(n);
    m->normals.push_back(n);
    m->uvs.emplace_back(u, 1.0f);
    m->uvs.emplace_back(u, 0.0f);
  }
  for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
    // Vertices come in pairs, the bottom one at an even index and the top one right after it.
    const std::uint32_t a = s * 2;
    m->indices.insert(m->indices.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
  }
  // The bottom cap.
  const auto centre = static_cast<std::uint32_t>(m->positions.size());
  m->positions.emplace_back(0.0f);
  m->normals.emplace_back(0.0f, -1.0f, 0.0f);
  m->uvs.emplace_back(0.5f, 0.5f);
  for (int s = 0; s <= segments; ++s) {
    const float theta = static_cast<float>(s) / static_cast<float>(segments) * 2.0f * kPi;
    m->positions.emplace_back(std::cos(theta) * bottomRadius, 0.0f, -std::sin(theta) * bottomRadius);
    m->normals.emplace_back(0.0f, -1.0f, 0.0f);
    m->uvs.emplace_back(0.5f, 0.5f);
  }
  for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s)
    m->indices.insert(m->indices.end(), {centre, centre + 2 + s, centre + 1 + s});
  fill(*m, color);
  return m;
}

}  // namespace

MeshRef cylinder(float radius, float height, int segments, glm::vec4 color) {
  return lathe(radius, radius, height, segments, color);
}

MeshRef cone(float radius, float height, int segments, glm::vec4 color) {
  return lathe(radius, 0.0f, height, segments, color);
}

MeshRef box(glm::vec3 size, glm::vec4 color) {
  auto m = std::make_shared<Mesh>();
  const glm::vec3 h = size * 0.5f;
  const glm::vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const glm::vec3& n : normals) {
    const glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    // With v = n x u, u x v points back along n, so the corner order below is counter-clockwise
    // from outside on all six faces.
    const glm::vec3 v = glm::cross(n, u);
    const auto base = static_cast<std::uint32_t>(m->positions.size());
    for (const glm::vec2 c : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
      // On a cube of half size 1 first, then scaled per axis: for size (2, 4, 6) the first corner
      // of the +x face is (1, -1, -1) * (1, 2, 3) = (1, -2, -3).
      m->positions.push_back((n + u * c.x + v * c.y) * h);
      m->normals.push_back(n);
      m->uvs.emplace_back(c.x * 0.5f + 0.5f, c.y * 0.5f + 0.5f);
    }
    m->indices.insert(m->indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  fill(*m, color);
  return m;
}

MeshRef rock(float radius, std::uint32_t seed, glm::vec4 color) {
  // A unit sphere, so the lump pattern does not depend on the radius, which is applied with the
  // displacement.
  auto m = std::make_shared<Mesh>(*sphere(1.0f, 9, 6));
  std::mt19937 random(seed);
  std::uniform_real_distribution<float> lump(0.72f, 1.12f);
  // Braces evaluate left to right, so the three draws reach x, y and z in a fixed order for a
  // seed.
  const glm::vec3 squash{lump(random) * 1.2f, lump(random) * 0.75f, lump(random)};
  // Vertices on the seam share a position: displace by position so the surface stays closed.
  for (glm::vec3& p : m->positions) {
    const float n = std::sin(p.x * 5.1f + static_cast<float>(seed)) * std::sin(p.y * 4.3f) * std::sin(p.z * 3.7f + 1.0f);
    // n stays within -1 to 1, so this factor lies between 0.68 and 1.12 and no vertex is pushed
    // through the centre.
    p = p * squash * radius * (0.9f + 0.22f * n);
  }
  m->uvs.clear();
  facet(*m);
  fill(*m, color);
  return m;
}

MeshRef quad(glm::vec2 size, glm::vec4 color) {
  auto m = std::make_shared<Mesh>();
  const glm::vec2 h = size * 0.5f;
  m->positions = {{-h.x, h.y, 0}, {h.x, h.y, 0}, {h.x, -h.y, 0}, {-h.x, -h.y, 0}};
  m->normals.assign(4, glm::vec3(0, 0, 1));
  m->uvs = {{1, 0}, {0, 0}, {0, 1}, {1, 1}};  // seen from +z in the left-handed world, +x is the left
  m->indices = {0, 3, 2, 0, 2, 1};
  fill(*m, color);
  return m;
}

void computeNormals(Mesh& mesh) {
  mesh.normals.assign(mesh.positions.size(), glm::vec3(0.0f));
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const std::uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
    // Left unnormalized on purpose of the sum: its length is twice the triangle's area, so larger
    // triangles weigh more in a shared vertex's normal.
    const glm::vec3 n = glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
    mesh.normals[a] += n;
    mesh.normals[b] += n;
    mesh.normals[c] += n;
  }
  for (glm::vec3& n : mesh.normals) {
    const float length = glm::length(n);
    // A vertex that no triangle uses, or whose normals cancel out, gets straight up instead of a
    // division by zero.
    n = length > 0.0f ? n / length : glm::vec3(0.0f, 1.0f, 0.0f);
  }
}

void append(Mesh& into, const Mesh& part, const glm::mat4& transform, glm::vec4 tint) {
  const auto base = static_cast<std::uint32_t>(into.positions.size());
  // The inverse transpose keeps normals perpendicular to their surface under uneven scaling; the
  // transform's 3x3 part must be invertible.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
  for (std::size_t i = 0; i < part.positions.size(); ++i) {
    into.positions.push_back(glm::vec3(transform * glm::vec4(part.positions[i], 1.0f)));
    into.normals.push_back(i < part.normals.size() ? glm::normalize(normalMatrix * part.normals[i]) : glm::vec3(0, 1, 0));
    into.colors.push_back((i < part.colors.size() ? part.colors[i] : glm::vec4(1.0f)) * tint);
  }
  // Indices shift past the vertices already there: appended to a mesh of 24 vertices, index 3
  // becomes 27.
  for (std::uint32_t index : part.indices) into.indices.push_back(base + index);
}

}  // namespace rb::geometry
