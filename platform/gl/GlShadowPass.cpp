// The sun's shadow map: an orthographic box around the part of the view nearest the camera,
// its centre snapped to whole texels so shadows do not shimmer as the camera moves. Casters are
// drawn from both sides with a slope bias, depth only.
#include <cmath>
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

}  // namespace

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
    glBindVertexArray(m->vao);
    glDrawElements(GL_TRIANGLES, m->indexCount, GL_UNSIGNED_INT, nullptr);
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  glBindVertexArray(0);
  glBindFramebuffer(GL_FRAMEBUFFER, sceneTarget.fbo);
  glViewport(0, 0, width, height);
  return result;
}

}  // namespace rb
