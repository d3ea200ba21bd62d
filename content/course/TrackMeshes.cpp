/*
 * Sweeps the sampled path into meshes: each sample used becomes a row of vertices, and
 * neighbouring rows are stitched with triangles. Track and walls keep vertices for every sample
 * but skip triangles where the surface breaks off, so an index can always be computed from the
 * sample number. Terrain takes fewer rows and gets its heights from terrainHeight. Normals are
 * computed last, once the triangles exist.
 */
#include "content/course/TrackMeshes.h"

#include <algorithm>
#include <cmath>

#include "content/course/Shapes.h"

namespace rb {

namespace {

// Smooth value noise from a hash of the lattice: the same hills on every machine.
float hash(int x, int y) {
  // Unsigned arithmetic wraps predictably, negative coordinates included. The low 16 bits of the
  // result are scaled to the range 0 to 1.
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

float noise(float x, float y) {
  // Floor, not a plain cast, keeps the fraction between 0 and 1 for negative coordinates too.
  const int ix = static_cast<int>(std::floor(x));
  const int iy = static_cast<int>(std::floor(y));
  const float fx = x - static_cast<float>(ix);
  const float fy = y - static_cast<float>(iy);
  // Eases the fraction so the slope is zero at lattice points and no creases show: 0.25 becomes
  // 0.156.
  const float sx = fx * fx * (3 - 2 * fx);
  const float sy = fy * fy * (3 - 2 * fy);
  const float a = glm::mix(hash(ix, iy), hash(ix + 1, iy), sx);
  const float b = glm::mix(hash(ix, iy + 1), hash(ix + 1, iy + 1), sx);
  return glm::mix(a, b, sy);
}

glm::vec4 rgba(const glm::vec3& c, float a = 1.0f) { return {c, a}; }

}  // namespace

MeshRef makeTrackSurface(const CoursePath& path, const TrackSpec& track, const CourseLook& look) {
  auto mesh = std::make_shared<Mesh>();
  const glm::vec3 base = look.color("track", {0.86f, 0.84f, 0.79f});
  const glm::vec3 steep = look.color("trackSteep", {0.82f, 0.50f, 0.33f});
  const glm::vec3 stripe = look.color("stripe", {1.0f, 1.0f, 1.0f});
  const glm::vec3 edge = look.color("edge", {0.78f, 0.16f, 0.14f});
  const auto& samples = path.samples();
  const int lanes = track.lanes;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const PathSample& p = samples[i];
    // Downhill has a negative forward.y. The tint starts at a drop of 0.03 and is full at 0.38, so
    // 0.205 gives half; climbs get none.
    const float slope = std::clamp((-p.forward.y - 0.03f) / 0.35f, 0.0f, 1.0f);
    // Half a step of tolerance catches the sample nearest after each multiple: with a step of 50
    // and stripes every 500, 500 is striped and 550 is not.
    const bool stripeRow = std::fmod(p.s, track.stripeEvery) < track.step * 0.5f;
    // Kerb colours swap every two steps: with a step of 50, 0 to 100 is edge and 100 to 200 is
    // stripe.
    const bool kerbRed = static_cast<int>(p.s / (2.0f * track.step)) % 2 == 0;
    for (int j = 0; j <= lanes; ++j) {
      const float x = (static_cast<float>(j) / static_cast<float>(lanes) - 0.5f) * p.width;
      glm::vec3 color = glm::mix(base, steep, slope);
      if (stripeRow) color = glm::mix(color, stripe, 0.6f);
      // The outer columns only tint the kerbs the track texture paints at its edges.
      if (j == 0 || j == lanes) color = glm::mix(color, kerbRed ? edge : stripe, 0.35f);
      mesh->positions.push_back(p.centre + p.left * x);
      mesh->colors.push_back(rgba(color));
      // Dividing by the width keeps the texture's proportions: at width 600, a distance of 1200 is
      // two repeats.
      mesh->uvs.emplace_back(static_cast<float>(j) / static_cast<float>(lanes), p.s / p.width);
    }
  }
  const auto row = static_cast<std::uint32_t>(lanes + 1);
  for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
    if (!samples[i].surfaceAhead) continue;
    const auto r0 = static_cast<std::uint32_t>(i) * row;
    for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(lanes); ++j) {
      const std::uint32_t a = r0 + j, b = a + 1, c = a + row, d = c + 1;
      mesh->indices.insert(mesh->indices.end(), {a, b, c, b, d, c});
    }
  }
  shapes::computeNormals(*mesh);
  return mesh;
}

MeshRef makeWall(const CoursePath& path, const TrackSpec& track, const CourseLook& look, int side) {
  auto mesh = std::make_shared<Mesh>();
  // No walls means an empty mesh, not a null one.
  if (track.wallHeight <= 0) return mesh;
  const glm::vec3 color = look.color("wall", {0.55f, 0.42f, 0.30f});
  const glm::vec3 top = look.color("wallTop", {0.92f, 0.92f, 0.92f});
  const auto& samples = path.samples();
  for (const PathSample& p : samples) {
    const glm::vec3 edgePoint = p.centre + p.left * (0.5f * p.width * static_cast<float>(side));
    // The foot goes 20 below the surface so no gap shows under the wall.
    mesh->positions.push_back(edgePoint - p.up * 20.0f);
    mesh->positions.push_back(edgePoint + p.up * track.wallHeight);
    mesh->colors.push_back(rgba(color));
    mesh->colors.push_back(rgba(top));
  }
  const auto wanted = [&](Walls w) {
    return w == Walls::Both || (side > 0 && w == Walls::Left) || (side < 0 && w == Walls::Right);
  };
  for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
    if (!samples[i].surfaceAhead || !wanted(samples[i].walls)) continue;
    const auto a = static_cast<std::uint32_t>(2 * i), c = a + 1, b = a + 2, d = a + 3;
    // Mirroring the edge would reverse the winding, so the two sides use opposite orders to face
    // alike relative to the track.
    if (side > 0) {
      mesh->indices.insert(mesh->indices.end(), {a, c, b, b, c, d});
    } else {
      mesh->indices.insert(mesh->indices.end(), {a, b, c, b, d, c});
    }
  }
  shapes::computeNormals(*mesh);
  return mesh;
}

float terrainHeight(const CoursePath& path, const TerrainSpec& terrain, float s, float out, int side) {
  const PathSample p = path.at(s);
  // Takes off the path's lift, then lowers to the deeper edge of a banked track on both sides: a
  // 30 degree bank on a width of 600 lowers it by 150.
  const float edgeY = p.centre.y - p.lift - std::abs(std::sin(glm::radians(p.bank))) * p.width * 0.5f;
  const float u = terrain.width > 0 ? std::clamp(out / terrain.width, 0.0f, 1.0f) : 0.0f;
  // The offset of 57 samples another part of the noise, so the two sides are not mirror images.
  const float bumps = noise(s / 900.0f, out / 700.0f + (side > 0 ? 0.0f : 57.0f)) - 0.5f;
  // Hills and bumps both fade to nothing at the track edge. With hills 400 and u = 0.25, the rise
  // is 400 x 0.125 = 50 and the bumps stay within 25 either way.
  return edgeY - terrain.drop + terrain.hills * std::pow(u, 1.5f) + bumps * (80.0f + terrain.hills * 0.3f) * u;
}

MeshRef makeTerrain(const CoursePath& path, const TerrainSpec& terrain, const CourseLook& look, int side) {
  auto mesh = std::make_shared<Mesh>();
  if (terrain.width <= 0 || path.samples().size() < 2) return mesh;
  const glm::vec3 grass = look.color("grass", {0.37f, 0.61f, 0.24f});
  const glm::vec3 rock = look.color("rock", {0.55f, 0.55f, 0.53f});
  const glm::vec3 snow = look.color("snow", {0.95f, 0.96f, 0.98f});
  constexpr int kColumns = 8;
  const auto& samples = path.samples();
  std::vector<std::size_t> rows;
  for (std::size_t i = 0; i < samples.size(); i += 3) rows.push_back(i);
  // Every third sample is enough, but the last is added so the terrain ends with the track: 11
  // samples give rows 0, 3, 6, 9 and 10.
  if (rows.empty() || rows.back() != samples.size() - 1) rows.push_back(samples.size() - 1);
  for (std::size_t i : rows) {
    const PathSample& p = samples[i];
    // Levelled so that banking does not tilt the ground sideways.
    const glm::vec3 flatLeft = glm::normalize(glm::vec3(p.left.x, 0.0f, p.left.z));
    for (int k = 0; k <= kColumns; ++k) {
      const float u = static_cast<float>(k) / kColumns;
      // Squaring packs columns near the track: with width 1000 the middle one lies 290 out, the
      // last 1040.
      const float out = 40.0f + u * u * terrain.width;
      glm::vec3 point = p.centre + flatLeft * (static_cast<float>(side) * (0.5f * p.width + out));
      point.y = terrainHeight(path, terrain, p.s, out, side);
      const float high = std::clamp((point.y - (p.centre.y - terrain.drop)) / std::max(terrain.hills, 1.0f), 0.0f, 1.0f);
      // Rock starts at a quarter of the hill height and is full at 0.875; snow starts at 0.64 and
      // reaches 0.9 at the top.
      glm::vec3 color = glm::mix(grass, rock, std::clamp(high * 1.6f - 0.4f, 0.0f, 1.0f));
      color = glm::mix(color, snow, std::clamp(high * 2.5f - 1.6f, 0.0f, 1.0f));
      mesh->positions.push_back(point);
      mesh->colors.push_back(rgba(color));
    }
  }
  const auto row = static_cast<std::uint32_t>(kColumns + 1);
  for (std::size_t r = 0; r + 1 < rows.size(); ++r)
    for (std::uint32_t k = 0; k < static_cast<std::uint32_t>(kColumns); ++k) {
      const std::uint32_t a = static_cast<std::uint32_t>(r) * row + k, b = a + 1, c = a + row, d = c + 1;
      if (side > 0) {
        mesh->indices.insert(mesh->indices.end(), {a, b, c, b, d, c});
      } else {
        mesh->indices.insert(mesh->indices.end(), {a, c, b, b, c, d});
      }
    }
  shapes::computeNormals(*mesh);
  return mesh;
}

}  // namespace rb
