// The sun's shadow map: an orthographic box around the part of the view nearest the camera, its
// centre on a grid in the sun's frame (whole texels apart), so shadows do not shimmer as the
// camera moves and the map of what stands still is kept from frame to frame (GlShadowCache),
// the box's steps included (GlShadowPlacement). Casters are drawn from both sides with a slope
// bias, depth only.
#include <algorithm>
#include <cmath>

#include "platform/gl/GlRendererImpl.h"
#include "platform/gl/GlShadowBox.h"
#include "platform/gl/GlView.h"
#include "platform/render/MeshRenderer.h"

namespace rb {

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

void GlRenderer::Impl::drawCaster(const MeshItem& item, const ShadowPlacement& placement, const ClipRect& area) {
  const GlMesh* m = resources.mesh(item.renderer->mesh);
  if (m == nullptr || m->indexCount == 0) return;
  if (!m->chunks.empty()) {
    shadow.set("uModel", item.world);
    drawChunksInBox(*m, placement.map * item.world, item.world, placement.radius, area);
    return;
  }
  BoundingSphere bounds;
  if (item.renderer->worldBounds(bounds) &&
      !area.overlapsSphere(glm::vec2(placement.map * glm::vec4(bounds.centre, 1.0f)), bounds.radius / placement.radius))
    return;
  shadow.set("uModel", item.world);
  glBindVertexArray(m->vao);
  glDrawElements(GL_TRIANGLES, m->indexCount, GL_UNSIGNED_INT, nullptr);
}

namespace {

void scissorTo(const TexelRect& texels) {
  glScissor(texels.x0, texels.y0, texels.x1 - texels.x0, texels.y1 - texels.y0);
}

}  // namespace

// Each piece of the map is cleared and drawn from the static casters that reach into it.
void GlRenderer::Impl::drawStaticsInto(const TexelRect& plane, const ShadowPlacement& placement,
                                       const std::vector<const MeshItem*>& statics) {
  for (const ShadowMapPiece& piece : placement.piecesOf(plane)) {
    scissorTo(piece.texels);
    glClear(GL_DEPTH_BUFFER_BIT);
    shadow.set("uLightViewProj", piece.draw);
    for (const MeshItem* item : statics) drawCaster(*item, placement, piece.area);
  }
}

GlShadowFrame GlRenderer::Impl::drawShadowMap(const GlView& view, const std::vector<MeshItem>& casters, int mapSize,
                                              int width, int height) {
  GlShadowFrame result;
  if (!view.sun.shadows) return result;
  ensureShadowMap(mapSize);
  const ShadowPlacement placement = placeShadowBox(view.sun.direction, view.shadowCentre, view.shadowRadius, mapSize);
  result.on = true;
  result.lightViewProj = placement.box;
  result.lookup = placement.lookup;
  result.texel = 1.0f / static_cast<float>(mapSize);
  const GlShadowCache::Plan plan = shadowCache.plan(casters, placement);
  result.redrawn = plan.redrawAll;
  glBindFramebuffer(GL_FRAMEBUFFER, shadowMap.fbo);
  glViewport(0, 0, shadowMap.width, shadowMap.height);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // What stands between the sun and the map's range of depth still casts its shadow into it,
  // wherever that range begins.
  if (depthClamp) glEnable(GL_DEPTH_CLAMP);
  // The constant part counts steps of the 16-bit map: 3/256 of one is the bias the shadows were
  // tuned with on a 24-bit map over the box's own depth, less by as much as the map is deeper.
  glPolygonOffset(1.5f, 3.0f / 256.0f * kShadowBoxDepthRadii / kShadowMapDepthRadii);
  shadow.use();
  // Each piece of the map drawn is cut to its texels: a caster may reach beyond them into
  // texels that wrap to the box's other side.
  glEnable(GL_SCISSOR_TEST);
  if (plan.redrawAll) {
    drawStaticsInto(placement.boxOnPlane(), placement, plan.statics);
  } else {
    // Where the moving casters were last frame, the static ones alone again.
    for (const TexelRect& texels : plan.repair) drawStaticsInto(texels, placement, plan.statics);
  }
  for (std::size_t i = 0; i < plan.dynamics.size(); ++i) {
    for (const ShadowMapPiece& piece : placement.piecesOf(plan.dynamicTexels[i])) {
      scissorTo(piece.texels);
      shadow.set("uLightViewProj", piece.draw);
      drawCaster(*plan.dynamics[i], placement, piece.area);
    }
  }
  glDisable(GL_SCISSOR_TEST);
  if (depthClamp) glDisable(GL_DEPTH_CLAMP);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glBindVertexArray(0);
  glBindFramebuffer(GL_FRAMEBUFFER, sceneTarget.fbo);
  glViewport(0, 0, width, height);
  return result;
}

}  // namespace rb
