// Lit meshes: the sun with its shadow map, the ambient light from sky, horizon and ground, and
// the fog. Opaque meshes are drawn near to far with depth writes; blended ones far to near over
// them (after the sky), testing depth without writing it. The mirrored projection of the
// left-handed world turns front faces clockwise, so back faces are culled as clockwise ones.
// An overlay camera that shows only unlit textured blended meshes (the touch buttons) draws them
// with the flat shader, after the world and over it, as blended meshes are drawn.
#include <algorithm>

#include "platform/gl/GlRendererImpl.h"
#include "platform/gl/GlShadowBox.h"
#include "platform/gl/GlView.h"
#include "platform/render/FrustumPlanes.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"

namespace rb {

void GlRenderer::Impl::beginLit(const GlView& view, const RenderSettings& settings, const QualityPreset& preset,
                                const GlShadowFrame& shadowFrame) {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  litViewProj = view.viewProj;
  litEye = view.eye;
  litShadowTaps = shadowFrame.on ? (view.sun.hardShadows ? 1 : preset.shadowFilterTaps) : 0;
  litLightViewProj = shadowFrame.lightViewProj;
  litShadowRadius = std::max(view.shadowRadius, 1e-3f);
  litNormalBias = shadowFrame.on ? 3.0f * 2.0f * view.shadowRadius * shadowFrame.texel : 0.0f;
  const float ambient = settings.ambientIntensity;
  const float normalBias = litNormalBias;
  lit.beginView([&view, &settings, shadowFrame, ambient, normalBias](GlProgram& p) {
    p.set("uViewProj", view.viewProj);
    p.set("uLightViewProj", shadowFrame.lightViewProj);
    p.set("uLightDir", view.sun.direction);
    p.set("uLightColor", view.sun.color);
    p.set("uAmbSky", settings.ambientSkyColor * ambient);
    p.set("uAmbEq", settings.ambientEquatorColor * ambient);
    p.set("uAmbGround", settings.ambientGroundColor * ambient);
    p.set("uFogColor", settings.fogColor);
    p.set("uFog", view.fog);
    p.set("uEye", view.eye);
    p.set("uShadowStrength", view.sun.shadowStrength);
    p.set("uShadowTexel", shadowFrame.texel);
    p.set("uShadowPlace", shadowFrame.lookup);
    p.set("uNormalBias", normalBias);
    p.set("uTex", 0);
    p.set("uShadowMap", 1);
  });
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, shadowFrame.on ? shadowMap.depth : 0);
  glActiveTexture(GL_TEXTURE0);
}

LitFeatures GlRenderer::Impl::litFeaturesOf(const MeshItem& item) const {
  const Material& mat = item.renderer->material;
  LitFeatures features;
  features.unlit = mat.unlit;
  features.shadowTaps = !mat.unlit && item.renderer->receiveShadows ? litShadowTaps : 0;
  features.broad = mat.texture.empty() && !mat.unlit;
  features.gloss = !mat.unlit && mat.glossiness > 0.3f;
  return features;
}

void GlRenderer::Impl::useLit(const LitFeatures& features, const MeshItem& item, const GlMesh& mesh) {
  const Material& mat = item.renderer->material;
  GlProgram& program = lit.use(features);
  program.set("uModel", item.world);
  program.set("uNormalMat", glm::mat3(glm::transpose(glm::inverse(item.world))));
  program.set("uColor", mat.color);
  program.set("uAlpha", mat.alpha);
  program.set("uUseUv", mesh.hasUv && !mat.texture.empty() ? 1.0f : 0.0f);
  program.set("uTexScale", mat.textureScale);
  program.set("uGloss", mat.glossiness);
  program.set("uEmission", mat.emission);
}

bool GlRenderer::Impl::mayBeShadowedAt(const glm::mat4& lightFromModel, const glm::vec3& centre, float radius) const {
  return mayBeShadowed(lightFromModel * glm::vec4(centre, 1.0f), radius + litNormalBias, litShadowRadius);
}

// What lies wholly beside the shadow box, or beyond it, the lit shader shows in full sun, but
// only after working out its shadow lookups (a software rasterizer pays for both sides of a
// branch): with a filter of several taps it is drawn with the variant that has none, which
// gives the same pixels. For a single tap the saving is smaller than what another variant
// holds of the driver's memory (about a megabyte each).
GLsizei GlRenderer::Impl::drawMesh(const MeshItem& item, bool nearFirst) {
  const GlMesh* m = resources.mesh(item.renderer->mesh);
  if (m == nullptr || m->indexCount == 0) return 0;
  const Material& mat = item.renderer->material;
  LitFeatures features = litFeaturesOf(item);
  const bool lightsApart = features.shadowTaps > 1;
  glBindTexture(GL_TEXTURE_2D, resources.texture(mat.texture.empty() ? "detail" : mat.texture));
  if (!m->chunks.empty()) {
    if (lightsApart && nearFirst) return drawChunksInLight(*m, item, features);
    useLit(features, item, *m);
    return drawChunksInView(*m, item.world, nearFirst, [](const GlMeshChunk&) { return true; });
  }
  BoundingSphere bounds;
  if (lightsApart && item.renderer->worldBounds(bounds) &&
      !mayBeShadowedAt(litLightViewProj, bounds.centre, bounds.radius))
    features.shadowTaps = 0;
  useLit(features, item, *m);
  glBindVertexArray(m->vao);
  glDrawElements(GL_TRIANGLES, m->indexCount, GL_UNSIGNED_INT, nullptr);
  return m->indexCount;
}

// A large opaque mesh: first its chunks the shadow box can reach, near first, then the others
// without the shadow lookups.
GLsizei GlRenderer::Impl::drawChunksInLight(const GlMesh& mesh, const MeshItem& item, LitFeatures features) {
  const glm::mat4 lightFromModel = litLightViewProj * item.world;
  const float scale = largestScale(item.world);
  const auto shaded = [&](const GlMeshChunk& chunk) {
    return mayBeShadowedAt(lightFromModel, chunk.centre, chunk.radius * scale);
  };
  useLit(features, item, mesh);
  GLsizei drawn = drawChunksInView(mesh, item.world, true, shaded);
  features.shadowTaps = 0;
  useLit(features, item, mesh);
  drawn += drawChunksInView(mesh, item.world, true, [&](const GlMeshChunk& chunk) { return !shaded(chunk); });
  return drawn;
}

void GlRenderer::Impl::drawOpaque(const std::vector<MeshItem>& items) {
  lit.programChanged();
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);  // the mirrored projection turns front faces clockwise
  // A software rasterizer starts shading only when the triangles are handed over: handing them
  // over every kFlushIndices lets its threads shade the first while the rest are set up.
  constexpr GLsizei kFlushIndices = 45000;
  GLsizei sinceFlush = 0;
  for (const MeshItem& item : items) {
    sinceFlush += drawMesh(item, true);
    if (sinceFlush < kFlushIndices) continue;
    glFlush();
    sinceFlush = 0;
  }
  glBindVertexArray(0);
  glDisable(GL_CULL_FACE);
}

void GlRenderer::Impl::drawBlended(const std::vector<MeshItem>& items) {
  lit.programChanged();  // the sky drew in between
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  for (const MeshItem& item : items) drawMesh(item, false);
  glBindVertexArray(0);
  glDisable(GL_CULL_FACE);
}

bool GlRenderer::Impl::drawsFlat(const GlDrawLists& lists) {
  if (!lists.opaque.empty() || !lists.effects.empty()) return false;
  return std::all_of(lists.blended.begin(), lists.blended.end(), [&](const MeshItem& item) {
    const Material& mat = item.renderer->material;
    const GlMesh* m = resources.mesh(item.renderer->mesh);
    return mat.unlit && !mat.texture.empty() && m != nullptr && m->hasUv;
  });
}

// Blended meshes test depth without writing it: over a cleared depth buffer every fragment
// passes, so drawing without the depth test (and without clearing it) gives the same pixels.
void GlRenderer::Impl::drawFlat(const GlView& view, const std::vector<MeshItem>& items) {
  if (items.empty()) return;
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glActiveTexture(GL_TEXTURE0);
  flat.use();
  flat.set("uViewProj", view.viewProj);
  flat.set("uTex", 0);
  for (const MeshItem& item : items) {
    const GlMesh* m = resources.mesh(item.renderer->mesh);
    if (m == nullptr || m->indexCount == 0) continue;
    const Material& mat = item.renderer->material;
    flat.set("uModel", item.world);
    flat.set("uColor", mat.color);
    flat.set("uAlpha", mat.alpha);
    flat.set("uTexScale", mat.textureScale);
    flat.set("uEmission", mat.emission);
    glBindTexture(GL_TEXTURE_2D, resources.texture(mat.texture));
    glBindVertexArray(m->vao);
    glDrawElements(GL_TRIANGLES, m->indexCount, GL_UNSIGNED_INT, nullptr);
  }
  glBindVertexArray(0);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glFrontFace(GL_CCW);
}

}  // namespace rb
