// The sun's shadow map: an orthographic box around the part of the view nearest the camera, its
// centre on a grid in the sun's frame (whole texels apart), so shadows do not shimmer as the
// camera moves and the map of what stands still is kept from frame to frame (GlShadowCache).
// Casters are drawn from both sides with a slope bias, depth only.
#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/gl/GlRendererImpl.h"
#include "platform/gl/GlShadowBox.h"
#include "platform/gl/GlView.h"
#include "platform/render/MeshRenderer.h"

namespace rb {

namespace {

// The light looks at the box's centre from three radii away; the same grid point gives the
// same matrix, bit for bit, frame after frame.
glm::mat4 lightViewProjection(const GlView& view) {
  const float radius = view.shadowRadius;
  const glm::mat4 rotation = lightRotation(view.sun.direction);
  const glm::vec3 centre = shadowGridPoint(view.shadowCentre, rotation, radius);
  const glm::mat4 lightView = glm::translate(glm::mat4(1.0f), -centre - glm::vec3(0.0f, 0.0f, radius * 3.0f)) * rotation;
  return glm::ortho(-radius, radius, -radius, radius, 0.0f, radius * 6.0f) * lightView;
}

}  // namespace

// A chunk wholly outside the box (or the area being drawn again) would be clipped away: leaving
// it out changes no texel of the map. Neighbouring chunks that are drawn go in one call.
void GlRenderer::Impl::drawChunksInBox(const GlMesh& mesh, const glm::mat4& lightFromModel, const glm::mat4& world,
                                       float boxRadius, const ClipRect& area) {
  const float scale = largestScale(world);
  drawChunksWhere(mesh, [&](const GlMeshChunk& chunk) {
    const glm::vec4 clip = lightFromModel * glm::vec4(chunk.centre, 1.0f);
    const float radius = chunk.radius * scale;
    return reachesShadowBox(clip, radius, boxRadius) && area.overlapsSphere(glm::vec2(clip), radius / boxRadius);
  });
}

void GlRenderer::Impl::drawCaster(const MeshItem& item, const glm::mat4& lightViewProj, float boxRadius,
                                  const ClipRect& area) {
  const GlMesh* m = resources.mesh(item.renderer->mesh);
  if (m == nullptr || m->indexCount == 0) return;
  if (!m->chunks.empty()) {
    shadow.set("uModel", item.world);
    drawChunksInBox(*m, lightViewProj * item.world, item.world, boxRadius, area);
    return;
  }
  BoundingSphere bounds;
  if (item.renderer->worldBounds(bounds) &&
      !area.overlapsSphere(glm::vec2(lightViewProj * glm::vec4(bounds.centre, 1.0f)), bounds.radius / boxRadius))
    return;
  shadow.set("uModel", item.world);
  glBindVertexArray(m->vao);
  glDrawElements(GL_TRIANGLES, m->indexCount, GL_UNSIGNED_INT, nullptr);
}

GlShadowFrame GlRenderer::Impl::drawShadowMap(const GlView& view, const std::vector<MeshItem>& casters, int mapSize,
                                              int width, int height) {
  GlShadowFrame result;
  if (!view.sun.shadows) return result;
  ensureShadowMap(mapSize);
  result.on = true;
  result.lightViewProj = lightViewProjection(view);
  result.texel = 1.0f / static_cast<float>(mapSize);
  const GlShadowCache::Plan plan = shadowCache.plan(casters, result.lightViewProj, view.shadowRadius, mapSize);
  result.redrawn = plan.redrawAll;
  glBindFramebuffer(GL_FRAMEBUFFER, shadowMap.fbo);
  glViewport(0, 0, shadowMap.width, shadowMap.height);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // The constant part counts steps of the 16-bit map: 3/256 of one is the bias the shadows were
  // tuned with on a 24-bit map.
  glPolygonOffset(1.5f, 3.0f / 256.0f);
  shadow.use();
  shadow.set("uLightViewProj", result.lightViewProj);
  const float boxRadius = view.shadowRadius;
  if (plan.redrawAll) {
    glClear(GL_DEPTH_BUFFER_BIT);
    for (const MeshItem* item : plan.statics) drawCaster(*item, result.lightViewProj, boxRadius, ClipRect{});
  } else {
    // Where the moving casters were last frame, the static ones alone again.
    glEnable(GL_SCISSOR_TEST);
    for (const TexelRect& texels : plan.repair) {
      glScissor(texels.x0, texels.y0, texels.x1 - texels.x0, texels.y1 - texels.y0);
      glClear(GL_DEPTH_BUFFER_BIT);
      const ClipRect area = GlShadowCache::clipRectOf(texels, mapSize);
      for (const MeshItem* item : plan.statics) drawCaster(*item, result.lightViewProj, boxRadius, area);
    }
    glDisable(GL_SCISSOR_TEST);
  }
  for (const MeshItem* item : plan.dynamics) drawCaster(*item, result.lightViewProj, boxRadius, ClipRect{});
  glDisable(GL_POLYGON_OFFSET_FILL);
  glBindVertexArray(0);
  glBindFramebuffer(GL_FRAMEBUFFER, sceneTarget.fbo);
  glViewport(0, 0, width, height);
  return result;
}

}  // namespace rb
