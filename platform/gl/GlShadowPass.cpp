// The sun's shadow map: an orthographic box around the part of the view nearest the camera,
// its centre snapped to whole texels so shadows do not shimmer as the camera moves. Casters are
// drawn from both sides with a slope bias, depth only.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/gl/GlRendererImpl.h"
#include "platform/gl/GlView.h"
#include "platform/render/MeshRenderer.h"

namespace rb {

namespace {

glm::mat4 lightViewProjection(const GlView& view, int mapSize) {
  const glm::vec3 lightDir = view.sun.direction;
  const float radius = view.shadowRadius;
  const glm::vec3 up = std::abs(lightDir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  glm::mat4 lightView = glm::lookAt(view.shadowCentre - lightDir * radius * 3.0f, view.shadowCentre, up);
  const float worldTexel = 2.0f * radius / static_cast<float>(mapSize);
  const glm::vec4 origin = lightView * glm::vec4(view.shadowCentre, 1.0f);
  const glm::vec2 snapped = glm::floor(glm::vec2(origin) / worldTexel) * worldTexel;
  lightView = glm::translate(glm::mat4(1.0f), glm::vec3(snapped - glm::vec2(origin), 0.0f)) * lightView;
  return glm::ortho(-radius, radius, -radius, radius, 0.0f, radius * 6.0f) * lightView;
}

// Whether a sphere (in world units) around a point in the light's clip space reaches into the
// shadow box: its clip box is the radius wide across and six radii deep.
bool reachesShadowBox(const glm::vec4& clip, float radius, float boxRadius) {
  const float across = radius / boxRadius;
  const float deep = radius / (3.0f * boxRadius);
  return std::abs(clip.x) <= 1.0f + across && std::abs(clip.y) <= 1.0f + across && std::abs(clip.z) <= 1.0f + deep;
}

// How much a model matrix stretches lengths at most.
float largestScale(const glm::mat4& world) {
  return std::max({glm::length(glm::vec3(world[0])), glm::length(glm::vec3(world[1])), glm::length(glm::vec3(world[2]))});
}

}  // namespace

// A chunk wholly outside the box would be clipped away: leaving it out changes no texel of the
// map. Neighbouring chunks that are drawn go in one call.
void GlRenderer::Impl::drawChunksInBox(const GlMesh& mesh, const glm::mat4& lightFromModel, const glm::mat4& world,
                                       float boxRadius) {
  const float scale = largestScale(world);
  glBindVertexArray(mesh.chunkVao);
  GLsizei runFirst = 0;
  GLsizei runCount = 0;
  auto flush = [&] {
    if (runCount > 0)
      glDrawElements(GL_TRIANGLES, runCount, GL_UNSIGNED_INT,
                     reinterpret_cast<const void*>(static_cast<std::size_t>(runFirst) * sizeof(std::uint32_t)));  // NOLINT: GL's offset convention
    runCount = 0;
  };
  for (const GlMeshChunk& chunk : mesh.chunks) {
    if (!reachesShadowBox(lightFromModel * glm::vec4(chunk.centre, 1.0f), chunk.radius * scale, boxRadius)) {
      flush();
      continue;
    }
    if (runCount == 0) runFirst = chunk.first;
    runCount += chunk.count;
  }
  flush();
}

GlShadowFrame GlRenderer::Impl::drawShadowMap(const GlView& view, const std::vector<MeshItem>& casters, int mapSize,
                                              int width, int height) {
  GlShadowFrame result;
  if (!view.sun.shadows) return result;
  ensureShadowMap(mapSize);
  result.on = true;
  result.lightViewProj = lightViewProjection(view, mapSize);
  result.texel = 1.0f / static_cast<float>(mapSize);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowMap.fbo);
  glViewport(0, 0, shadowMap.width, shadowMap.height);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 3.0f);
  shadow.use();
  shadow.set("uLightViewProj", result.lightViewProj);
  for (const MeshItem& item : casters) {
    const GlMesh* m = resources.mesh(item.renderer->mesh);
    if (m == nullptr || m->indexCount == 0) continue;
    shadow.set("uModel", item.world);
    if (m->chunks.empty()) {
      glBindVertexArray(m->vao);
      glDrawElements(GL_TRIANGLES, m->indexCount, GL_UNSIGNED_INT, nullptr);
    } else {
      drawChunksInBox(*m, result.lightViewProj * item.world, item.world, view.shadowRadius);
    }
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  glBindVertexArray(0);
  glBindFramebuffer(GL_FRAMEBUFFER, sceneTarget.fbo);
  glViewport(0, 0, width, height);
  return result;
}

}  // namespace rb
