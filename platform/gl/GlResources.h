#pragma once
// GPU copies of what the scene refers to: meshes (uploaded once per Mesh, dropped when the mesh
// is gone), the procedural textures by name, rendered texts, and a streaming batch of quads for
// sprites, particles, trails, 3D text and the UI.
#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Mesh.h"
#include "platform/text/FontLibrary.h"

namespace rb {

// A piece of a large mesh: its triangles' index range in the chunked index buffer and their
// bounds in the mesh's own space.
struct GlMeshChunk {
  GLsizei first = 0;
  GLsizei count = 0;
  glm::vec3 centre{0.0f};
  float radius = 0.0f;
};

struct GlMesh {
  GLuint vao = 0;
  GLuint vbo = 0;
  GLuint ibo = 0;
  GLsizei indexCount = 0;
  bool hasUv = false;
  std::weak_ptr<const Mesh> source;
  // A mesh too large for one bounding sphere to leave the shadow box or the view (a course,
  // the scenery) has its triangles sorted into chunks on a grid, each one range of its index
  // buffer, so the shadow pass and the lit view draw only the chunks they reach.
  std::vector<GlMeshChunk> chunks;
};

// A chunk range to draw: offset and count in the mesh's index buffer.
inline void drawChunkRange(GLsizei first, GLsizei count) {
  glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(static_cast<std::size_t>(first) * sizeof(std::uint32_t)));  // NOLINT: GL's offset convention
}

// Draws the chunks of `mesh` that `keep` accepts, each run of neighbours in one call. Returns
// the number of indices drawn.
template <class Keep>
GLsizei drawChunksWhere(const GlMesh& mesh, Keep&& keep) {
  glBindVertexArray(mesh.vao);
  GLsizei runFirst = 0;
  GLsizei runCount = 0;
  GLsizei drawn = 0;
  auto flush = [&] {
    if (runCount > 0) drawChunkRange(runFirst, runCount);
    drawn += runCount;
    runCount = 0;
  };
  for (const GlMeshChunk& chunk : mesh.chunks) {
    if (!keep(chunk)) {
      flush();
      continue;
    }
    if (runCount == 0) runFirst = chunk.first;
    runCount += chunk.count;
  }
  flush();
  return drawn;
}

// Runs of at most kNearFirstRun neighbouring chunks that `keep` accepts, the run nearest to
// `eye` (in the mesh's own space) first, equally near ones in index order.
inline constexpr int kNearFirstRun = 6;

struct GlChunkRun {
  float distance;  // from the eye to the nearest of its chunks' bounds
  GLsizei first;
  GLsizei count;
};

template <class Keep>
std::vector<GlChunkRun> nearFirstRuns(const std::vector<GlMeshChunk>& chunks, const glm::vec3& eye, Keep&& keep) {
  std::vector<GlChunkRun> runs;
  int length = 0;
  for (const GlMeshChunk& chunk : chunks) {
    if (!keep(chunk)) {
      length = 0;
      continue;
    }
    const float distance = glm::length(chunk.centre - eye) - chunk.radius;
    if (length > 0 && length < kNearFirstRun) {
      runs.back().count += chunk.count;
      runs.back().distance = std::min(runs.back().distance, distance);
      ++length;
      continue;
    }
    runs.push_back({distance, chunk.first, chunk.count});
    length = 1;
  }
  std::stable_sort(runs.begin(), runs.end(), [](const GlChunkRun& a, const GlChunkRun& b) { return a.distance < b.distance; });
  return runs;
}

// As drawChunksWhere, near runs first: the depth test then turns away most hidden surfaces
// before they are shaded, where far chunks drawn first would be shaded and then drawn over.
template <class Keep>
GLsizei drawChunksNearFirst(const GlMesh& mesh, const glm::vec3& eye, Keep&& keep) {
  glBindVertexArray(mesh.vao);
  GLsizei drawn = 0;
  for (const GlChunkRun& run : nearFirstRuns(mesh.chunks, eye, keep)) {
    drawChunkRange(run.first, run.count);
    drawn += run.count;
  }
  return drawn;
}

struct GlText {
  GLuint texture = 0;
  int width = 0;
  int height = 0;
  long long lastUsed = 0;
};

struct BatchVertex {
  glm::vec3 position;
  glm::vec4 color;
  glm::vec2 uv;
};

class GlResources {
 public:
  explicit GlResources(std::vector<std::filesystem::path> fontDirs);
  GlResources(const GlResources&) = delete;
  GlResources& operator=(const GlResources&) = delete;
  ~GlResources();

  const GlMesh* mesh(const MeshRef& mesh);
  // A procedural texture by name; "" or an unknown name gives plain white.
  GLuint texture(std::string_view name);
  GLuint white() const { return white_; }
  // A text rendered at a pixel size; nullptr for empty text or no font.
  const GlText* text(std::string_view utf8, int pixelSize, bool bold);
  FontLibrary& fonts() { return fonts_; }

  // Drops GPU copies whose meshes are gone and texts unused for a while.
  void collect(long long frame);
  void setFrame(long long frame) { frame_ = frame; }

  // The streaming batch: append vertices (6 per quad), then draw them as triangles.
  std::vector<BatchVertex>& batch() { return batch_; }
  void drawBatch();

 private:
  std::unordered_map<const Mesh*, GlMesh> meshes_;
  std::unordered_map<std::string, GLuint> textures_;
  std::unordered_map<std::string, GlText> texts_;
  FontLibrary fonts_;
  GLuint white_ = 0;
  GLuint batchVao_ = 0;
  GLuint batchVbo_ = 0;
  std::vector<BatchVertex> batch_;
  long long frame_ = 0;
};

// Appends one textured quad given its four corners (top left, top right, bottom right, bottom
// left) and the uv rectangle (u0, v0) .. (u1, v1).
void appendQuad(std::vector<BatchVertex>& out, const glm::vec3 corners[4], const glm::vec4& color,
                glm::vec2 uv0 = {0.0f, 0.0f}, glm::vec2 uv1 = {1.0f, 1.0f});

}  // namespace rb
