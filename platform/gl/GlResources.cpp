#include "platform/gl/GlResources.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <glm/gtc/packing.hpp>
#include <limits>

#include "platform/render/GlyphSprites.h"
#include "platform/render/ProceduralTextures.h"
#include "platform/gl/GlProgram.h"

namespace rb {

namespace {

constexpr int kGlyphSpritePixels = 64;  // glyph sprites are scaled into their rects

// 32 bytes a vertex where floats would take 48: the normal in 10 bits an axis and the colour in
// half floats (tints may go past 1), finer than a pixel's shade either way. The driver keeps a
// copy of every course and scenery mesh, and a software rasterizer reads each vertex it draws.
struct MeshVertex {
  glm::vec3 position;
  std::uint32_t normal;  // GL_INT_2_10_10_10_REV, normalized
  glm::u16vec4 color;    // half floats
  glm::vec2 uv;
};
static_assert(sizeof(MeshVertex) == 32);

// Texts change often (clocks, counters) and are drawn near their own size: no mipmaps for them.
// Minified textures take the nearest mip level rather than blending two: half the texel reads on
// a software rasterizer, and the procedural textures show no seam between levels.
GLuint uploadTexture(const Image& image, bool repeat, bool mipmaps = true) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  return id;
}

// Batched quads and effects: position, colour and uv, all floats.
void batchVertexLayout(GLsizei stride, std::size_t pos, std::size_t color, std::size_t uv) {
  auto offset = [](std::size_t o) { return reinterpret_cast<const void*>(o); };  // NOLINT: GL's offset convention
  glEnableVertexAttribArray(kAttrPosition);
  glVertexAttribPointer(kAttrPosition, 3, GL_FLOAT, GL_FALSE, stride, offset(pos));
  glEnableVertexAttribArray(kAttrColor);
  glVertexAttribPointer(kAttrColor, 4, GL_FLOAT, GL_FALSE, stride, offset(color));
  glEnableVertexAttribArray(kAttrUv);
  glVertexAttribPointer(kAttrUv, 2, GL_FLOAT, GL_FALSE, stride, offset(uv));
}

void meshVertexLayout() {
  auto offset = [](std::size_t o) { return reinterpret_cast<const void*>(o); };  // NOLINT: GL's offset convention
  constexpr GLsizei kStride = sizeof(MeshVertex);
  glEnableVertexAttribArray(kAttrPosition);
  glVertexAttribPointer(kAttrPosition, 3, GL_FLOAT, GL_FALSE, kStride, offset(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(kAttrNormal);
  glVertexAttribPointer(kAttrNormal, 4, GL_INT_2_10_10_10_REV, GL_TRUE, kStride, offset(offsetof(MeshVertex, normal)));
  glEnableVertexAttribArray(kAttrColor);
  glVertexAttribPointer(kAttrColor, 4, GL_HALF_FLOAT, GL_FALSE, kStride, offset(offsetof(MeshVertex, color)));
  glEnableVertexAttribArray(kAttrUv);
  glVertexAttribPointer(kAttrUv, 2, GL_FLOAT, GL_FALSE, kStride, offset(offsetof(MeshVertex, uv)));
}

// Builds the vertex stream of a mesh. Without normals every triangle gets its own three
// vertices with the face normal (flat shading); with normals the shared vertices stay shared.
void buildVertices(const Mesh& mesh, std::vector<MeshVertex>& vertices, std::vector<std::uint32_t>& indices) {
  const bool smooth = mesh.normals.size() == mesh.positions.size();
  auto vertexAt = [&](std::uint32_t i, const glm::vec3& normal) {
    MeshVertex v;
    v.position = mesh.positions[i];
    v.normal = glm::packSnorm3x10_1x2(glm::vec4(normal, 0.0f));
    const glm::uint64 color = glm::packHalf4x16(i < mesh.colors.size() ? mesh.colors[i] : glm::vec4(1.0f));
    std::memcpy(&v.color, &color, sizeof color);
    v.uv = i < mesh.uvs.size() ? mesh.uvs[i] : glm::vec2(0.0f);
    return v;
  };
  if (smooth) {
    for (std::uint32_t i = 0; i < mesh.positions.size(); ++i) vertices.push_back(vertexAt(i, mesh.normals[i]));
    for (std::uint32_t index : mesh.indices)
      if (index < mesh.positions.size()) indices.push_back(index);
    indices.resize(indices.size() - indices.size() % 3);
    return;
  }
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const std::uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
    if (a >= mesh.positions.size() || b >= mesh.positions.size() || c >= mesh.positions.size()) continue;
    glm::vec3 n = glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
    const float length = glm::length(n);
    n = length > 0.0f ? n / length : glm::vec3(0.0f, 1.0f, 0.0f);
    for (std::uint32_t i : {a, b, c}) {
      indices.push_back(static_cast<std::uint32_t>(vertices.size()));
      vertices.push_back(vertexAt(i, n));
    }
  }
}

void release(GlMesh& m) {
  glDeleteVertexArrays(1, &m.vao);
  glDeleteBuffers(1, &m.vbo);
  glDeleteBuffers(1, &m.ibo);
}

// Meshes whose bounds reach further than this (in their own units) are chunked for the shadow
// pass; a chunk's cell is at least kChunkCell across, and a mesh has at most kMaxChunkCells a side.
constexpr float kChunkedRadius = 400.0f;
constexpr float kChunkCell = 150.0f;
constexpr int kMaxChunkCells = 24;

struct Bounds {
  glm::vec3 lo{std::numeric_limits<float>::max()};
  glm::vec3 hi{std::numeric_limits<float>::lowest()};
  void add(const glm::vec3& p) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
};

// The triangles sorted into cells of a grid across the mesh's widest two axes, each cell's
// triangles one range of `sorted`.
std::vector<GlMeshChunk> chunkTriangles(const std::vector<MeshVertex>& vertices, const std::vector<std::uint32_t>& indices,
                                        std::vector<std::uint32_t>& sorted) {
  Bounds all;
  for (const MeshVertex& v : vertices) all.add(v.position);
  const glm::vec3 extent = all.hi - all.lo;
  if (indices.size() < 3 || glm::length(extent) * 0.5f <= kChunkedRadius) return {};
  // The grid lies across the two widest axes (a course is long and wide, not tall).
  int a = 0, b = 1, c = 2;
  if (extent[a] < extent[c]) std::swap(a, c);
  if (extent[b] < extent[c]) std::swap(b, c);
  auto cells = [](float length) { return std::clamp(static_cast<int>(length / kChunkCell) + 1, 1, kMaxChunkCells); };
  const int na = cells(extent[a]);
  const int nb = cells(extent[b]);
  std::vector<std::vector<std::uint32_t>> cellTriangles(static_cast<std::size_t>(na * nb));
  for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
    const glm::vec3 centroid =
        (vertices[indices[t]].position + vertices[indices[t + 1]].position + vertices[indices[t + 2]].position) / 3.0f;
    const auto cell = [&](int axis, int n) {
      return std::clamp(static_cast<int>((centroid[axis] - all.lo[axis]) / std::max(extent[axis], 1e-6f) * static_cast<float>(n)), 0, n - 1);
    };
    auto& list = cellTriangles[static_cast<std::size_t>(cell(a, na) * nb + cell(b, nb))];
    list.insert(list.end(), {indices[t], indices[t + 1], indices[t + 2]});
  }
  std::vector<GlMeshChunk> chunks;
  sorted.clear();
  sorted.reserve(indices.size());
  for (const auto& list : cellTriangles) {
    if (list.empty()) continue;
    Bounds bounds;
    for (std::uint32_t i : list) bounds.add(vertices[i].position);
    GlMeshChunk chunk;
    chunk.first = static_cast<GLsizei>(sorted.size());
    chunk.count = static_cast<GLsizei>(list.size());
    chunk.centre = (bounds.lo + bounds.hi) * 0.5f;
    chunk.radius = glm::length(bounds.hi - bounds.lo) * 0.5f;
    sorted.insert(sorted.end(), list.begin(), list.end());
    chunks.push_back(chunk);
  }
  return chunks;
}

}  // namespace

void appendQuad(std::vector<BatchVertex>& out, const glm::vec3 c[4], const glm::vec4& color, glm::vec2 uv0, glm::vec2 uv1) {
  const BatchVertex tl{c[0], color, {uv0.x, uv0.y}};
  const BatchVertex tr{c[1], color, {uv1.x, uv0.y}};
  const BatchVertex br{c[2], color, {uv1.x, uv1.y}};
  const BatchVertex bl{c[3], color, {uv0.x, uv1.y}};
  out.insert(out.end(), {tl, tr, br, tl, br, bl});
}

GlResources::GlResources(std::vector<std::filesystem::path> fontDirs) : fonts_(std::move(fontDirs)) {
  Image white(1, 1);
  white.pixels = {255, 255, 255, 255};
  white_ = uploadTexture(white, true);
  glGenVertexArrays(1, &batchVao_);
  glGenBuffers(1, &batchVbo_);
  glBindVertexArray(batchVao_);
  glBindBuffer(GL_ARRAY_BUFFER, batchVbo_);
  batchVertexLayout(sizeof(BatchVertex), offsetof(BatchVertex, position), offsetof(BatchVertex, color),
                    offsetof(BatchVertex, uv));
  glVertexAttrib3f(kAttrNormal, 0.0f, 1.0f, 0.0f);
  glBindVertexArray(0);
}

GlResources::~GlResources() {
  for (auto& [key, m] : meshes_) release(m);
  for (auto& [name, id] : textures_) glDeleteTextures(1, &id);
  for (auto& [key, t] : texts_) glDeleteTextures(1, &t.texture);
  glDeleteTextures(1, &white_);
  glDeleteVertexArrays(1, &batchVao_);
  glDeleteBuffers(1, &batchVbo_);
}

const GlMesh* GlResources::mesh(const MeshRef& source) {
  if (!source) return nullptr;
  auto it = meshes_.find(source.get());
  if (it != meshes_.end()) {
    if (it->second.source.lock() == source) return &it->second;
    release(it->second);  // the address was reused by a new mesh
    meshes_.erase(it);
  }
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
  buildVertices(*source, vertices, indices);
  GlMesh m;
  m.source = source;
  m.hasUv = source->uvs.size() == source->positions.size() && !source->uvs.empty();
  m.indexCount = static_cast<GLsizei>(indices.size());
  glGenVertexArrays(1, &m.vao);
  glGenBuffers(1, &m.vbo);
  glGenBuffers(1, &m.ibo);
  glBindVertexArray(m.vao);
  glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)), vertices.data(), GL_STATIC_DRAW);
  meshVertexLayout();
  // A chunked mesh keeps only its sorted indices: drawn whole, it draws the same triangles.
  std::vector<std::uint32_t> sorted;
  m.chunks = chunkTriangles(vertices, indices, sorted);
  const std::vector<std::uint32_t>& drawn = m.chunks.empty() ? indices : sorted;
  m.indexCount = static_cast<GLsizei>(drawn.size());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(drawn.size() * sizeof(std::uint32_t)), drawn.data(), GL_STATIC_DRAW);
  glBindVertexArray(0);
  return &meshes_.emplace(source.get(), std::move(m)).first->second;
}

GLuint GlResources::texture(std::string_view name) {
  if (name.empty()) return white_;
  const std::string key(name);
  if (auto it = textures_.find(key); it != textures_.end()) return it->second;
  GLuint id = white_;
  if (const auto glyph = glyphOfSprite(name)) {
    const Image image = fonts_.render(*glyph, kGlyphSpritePixels, true);
    if (image.width > 0) id = uploadTexture(image, false, false);
  } else {
    const std::string_view drawn = spriteAlias(name);
    const Image image = makeTexture(drawn);
    if (image.width > 0) id = uploadTexture(image, !isSpriteTexture(drawn));
  }
  textures_.emplace(key, id);
  return id;
}

const GlText* GlResources::text(std::string_view utf8, int pixelSize, bool bold) {
  if (utf8.empty()) return nullptr;
  std::string key = std::to_string(pixelSize) + (bold ? "b|" : "r|");
  key += utf8;
  if (auto it = texts_.find(key); it != texts_.end()) {
    it->second.lastUsed = frame_;
    return &it->second;
  }
  const Image image = fonts_.render(utf8, pixelSize, bold);
  if (image.width == 0) return nullptr;
  GlText t;
  t.texture = uploadTexture(image, false, false);
  t.width = image.width;
  t.height = image.height;
  t.lastUsed = frame_;
  return &texts_.emplace(std::move(key), t).first->second;
}

void GlResources::collect(long long frame) {
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (it->second.source.expired()) {
      release(it->second);
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
  // Texts that changed (counters, clocks) leave old renderings behind: drop those unused.
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (frame - it->second.lastUsed > 120) {
      glDeleteTextures(1, &it->second.texture);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

void GlResources::drawBatch() {
  if (batch_.empty()) return;
  glBindVertexArray(batchVao_);
  glBindBuffer(GL_ARRAY_BUFFER, batchVbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch_.size() * sizeof(BatchVertex)), batch_.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch_.size()));
  glBindVertexArray(0);
  batch_.clear();
}

}  // namespace rb
