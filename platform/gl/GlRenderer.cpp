#include "platform/gl/GlRenderer.h"

#include "platform/render/GlyphSprites.h"
#include "platform/render/ProceduralTextures.h"

#include <algorithm>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>
#include <set>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "platform/core/Engine.h"
#include "platform/render/Bloom.h"
#include "platform/render/Camera.h"
#include "platform/render/ColorCorrection.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/Image.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TrailRenderer.h"
#include "platform/render/Visibility.h"
#include "platform/gl/GlRendererImpl.h"
#include "platform/gl/GlShaders.h"

namespace rb {

namespace {

// RB_GL_PROFILE=1 prints how long each pass of every frame took (each waits for the GPU).
void mark(const char* what) {
  static bool on = std::getenv("RB_GL_PROFILE") != nullptr;
  if (!on) return;
  static auto last = std::chrono::steady_clock::now();
  glFinish();
  auto now = std::chrono::steady_clock::now();
  std::fprintf(stderr, "%s %.2f  ", what, std::chrono::duration<double, std::milli>(now - last).count());
  last = now;
}

std::string versionHeader() {
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  if (version != nullptr && std::strstr(version, "OpenGL ES") != nullptr)
    return "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n";
  return "#version 330 core\n";
}

GlTarget makeTarget(int width, int height, bool withDepth, GLint filter) {
  GlTarget t;
  t.width = width;
  t.height = height;
  glGenFramebuffers(1, &t.fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
  glGenTextures(1, &t.color);
  glBindTexture(GL_TEXTURE_2D, t.color);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
  if (withDepth) {
    glGenRenderbuffers(1, &t.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
  }
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    throw std::runtime_error("the render target is incomplete");
  return t;
}

glm::vec4 fogParams(const RenderSettings& s, float drawDistance) {
  if (!s.fog) return glm::vec4(0.0f);
  const float end = std::min(s.fogEndDistance, drawDistance * 0.95f);
  const float start = std::min(s.fogStartDistance, end * 0.9f);
  return {static_cast<float>(s.fogMode) + 1.0f, start, end, s.fogDensity};
}

// A flat picture or text faces its object's +z; seen from there, in this left-handed world,
// its right runs along the object's -x.
glm::vec3 facingRight(const glm::mat4& world) { return -glm::vec3(world[0]); }

struct MeshItem {
  MeshRenderer* renderer;
  glm::mat4 world;
  float distance;
};

struct EffectItem {
  Renderer* renderer;
  float distance;
};

}  // namespace

void GlTarget::release() {
  if (fbo != 0) glDeleteFramebuffers(1, &fbo);
  if (color != 0) glDeleteTextures(1, &color);
  if (depth != 0) {
    if (glIsRenderbuffer(depth) == GL_TRUE) glDeleteRenderbuffers(1, &depth);
    else glDeleteTextures(1, &depth);
  }
  *this = GlTarget{};
}

GlRenderer::Impl::Impl(Log& logRef, std::vector<std::filesystem::path> fontDirs)
    : log(logRef), resources(std::move(fontDirs)) {
  const std::string header = versionHeader();
  std::string error;
  auto build = [&](GlProgram& p, const char* vs, const char* fs, const char* name) {
    if (!p.build(header, vs, fs, error)) throw std::runtime_error(std::string("shader ") + name + ": " + error);
  };
  build(lit, glsl::kLitVertex, glsl::kLitFragment, "lit");
  build(shadow, glsl::kShadowVertex, glsl::kShadowFragment, "shadow");
  build(sky, glsl::kSkyVertex, glsl::kSkyFragment, "sky");
  build(effect, glsl::kEffectVertex, glsl::kEffectFragment, "effect");
  build(ui, glsl::kUiVertex, glsl::kUiFragment, "ui");
  build(bright, glsl::kFullscreenVertex, glsl::kBrightFragment, "bright");
  build(blur, glsl::kFullscreenVertex, glsl::kBlurFragment, "blur");
  build(composite, glsl::kFullscreenVertex, glsl::kCompositeFragment, "composite");
  glGenVertexArrays(1, &emptyVao);
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  log.info(std::string("renderer: ") + (renderer ? renderer : "?") + ", " + (version ? version : "?"));
}

GlRenderer::Impl::~Impl() {
  sceneTarget.release();
  finalTarget.release();
  bloomA.release();
  bloomB.release();
  shadowMap.release();
  glDeleteVertexArrays(1, &emptyVao);
}

void GlRenderer::Impl::ensureTargets(int width, int height, int sceneWidth, int sceneHeight) {
  if (finalTarget.width != width || finalTarget.height != height) {
    finalTarget.release();
    finalTarget = makeTarget(width, height, false, GL_NEAREST);
    hasFrame = false;
  }
  if (sceneTarget.width == sceneWidth && sceneTarget.height == sceneHeight) return;
  sceneTarget.release();
  bloomA.release();
  bloomB.release();
  sceneTarget = makeTarget(sceneWidth, sceneHeight, true, GL_LINEAR);
  bloomA = makeTarget(std::max(1, sceneWidth / 4), std::max(1, sceneHeight / 4), false, GL_LINEAR);
  bloomB = makeTarget(std::max(1, sceneWidth / 4), std::max(1, sceneHeight / 4), false, GL_LINEAR);
}

void GlRenderer::Impl::ensureShadowMap(int size) {
  if (shadowMap.width == size) return;
  shadowMap.release();
  if (size <= 0) return;
  shadowMap.width = shadowMap.height = size;
  glGenTextures(1, &shadowMap.depth);
  glBindTexture(GL_TEXTURE_2D, shadowMap.depth);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &shadowMap.fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowMap.fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap.depth, 0);
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) throw std::runtime_error("the shadow map is incomplete");
}

void GlRenderer::Impl::fullscreen() const {
  glBindVertexArray(emptyVao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
}

void GlRenderer::Impl::renderScene(Engine& engine, Scene& scene, int width, int height) {
  const GraphicsQuality* qualityService = engine.services().find<GraphicsQuality>();
  const QualityPreset preset = qualityService ? qualityService->preset() : GraphicsQuality::presetFor(2);
  RenderSettings& settings = RenderSettings::of(scene);
  const float aspect = static_cast<float>(width) / static_cast<float>(std::max(1, height));
  updateVisibility(scene, aspect, visibleDistance(settings, preset));

  glBindFramebuffer(GL_FRAMEBUFFER, sceneTarget.fbo);
  glViewport(0, 0, width, height);
  glClearColor(settings.fogColor.r, settings.fogColor.g, settings.fogColor.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  const std::vector<Camera*> cameras = Camera::allEnabled(scene);
  for (std::size_t i = 0; i < cameras.size(); ++i) {
    if (i > 0) glClear(GL_DEPTH_BUFFER_BIT);  // later cameras draw over the world
    renderView(*cameras[i], i == 0, preset, settings, width, height);
  }
}

void GlRenderer::Impl::renderView(Camera& cameraRef, bool worldView, const QualityPreset& preset, RenderSettings& settings,
                                  int width, int height) {
  Camera* camera = &cameraRef;
  Scene& scene = camera->gameObject().scene();
  const float aspect = static_cast<float>(width) / static_cast<float>(std::max(1, height));

  const glm::mat4 view = camera->view();
  const float farClip = std::min(camera->farClip, preset.drawDistance);
  const glm::mat4 projection = camera->projection(farClip);
  const glm::mat4 viewProj = projection * view;
  const glm::mat4 cameraWorld = camera->gameObject().worldMatrix();
  const glm::vec3 eye = glm::vec3(cameraWorld[3]);
  const glm::vec3 forward = -glm::normalize(glm::vec3(cameraWorld[2]));
  const glm::vec3 camRight = camera->screenRight();
  const glm::vec3 camUp = glm::normalize(glm::vec3(cameraWorld[1]));
  const glm::vec4 fog = worldView ? fogParams(settings, farClip) : glm::vec4(0.0f);

  // The sun: the scene's Light, else the settings' default sun.
  const Light* light = Light::main(scene);
  const glm::vec3 lightDir = light ? light->direction() : glm::normalize(settings.defaultSunDirection);
  const glm::vec3 lightColor = light ? light->color * light->intensity : settings.defaultSunColor * settings.defaultSunIntensity;
  const bool shadows = worldView && (light ? light->shadows != ShadowMode::None : settings.defaultSunShadows) && preset.shadowMapSize > 0;
  const float shadowStrength = light ? light->shadowStrength : 0.75f;

  // Collect the frame's draw lists.
  std::vector<MeshItem> opaque, blended, casters;
  std::vector<EffectItem> effects;
  const float shadowRadius = preset.shadowDistance * 0.6f;
  const glm::vec3 shadowCentre = eye + forward * (preset.shadowDistance * 0.4f);
  scene.forEachObject([&](GameObject& object) {
    if (!object.activeInHierarchy()) return;
    const bool drawn = camera->drawsLayer(object.layer());
    for (const auto& c : object.components()) {
      if (auto* mr = dynamic_cast<MeshRenderer*>(c.get())) {
        if (!mr->isShown() || !mr->mesh) continue;
        const glm::mat4 world = object.worldMatrix();
        BoundingSphere b;
        if (!mr->worldBounds(b)) continue;
        const float d = glm::length(b.centre - eye);
        if (shadows && mr->castShadows && mr->material.alpha > 0.5f &&
            glm::length(b.centre - shadowCentre) < shadowRadius + b.radius)
          casters.push_back({mr, world, d});
        if (!drawn || !mr->isVisible() || !camera->seesSphere(b.centre, b.radius)) continue;
        const float alpha = mr->material.alpha * mr->material.color.a;
        if (alpha <= 0.0f) continue;
        // Sprite textures cut their shape out with their alpha: those surfaces blend.
        const bool cutOut = isSpriteTexture(spriteAlias(mr->material.texture));
        (alpha < 0.999f || cutOut ? blended : opaque).push_back({mr, world, d});
      } else if (auto* r = dynamic_cast<Renderer*>(c.get())) {
        BoundingSphere b;
        if (!drawn || !r->isVisible() || !r->worldBounds(b) || !camera->seesSphere(b.centre, b.radius)) continue;
        effects.push_back({r, glm::length(b.centre - eye)});
      }
    }
  });

  // Shadow map: an orthographic box around the part of the view nearest the camera, its
  // centre snapped to whole texels so shadows do not shimmer as the camera moves.
  glm::mat4 lightViewProj(1.0f);
  float texel = 0.0f;
  if (shadows) {
    ensureShadowMap(preset.shadowMapSize);
    const glm::vec3 up = std::abs(lightDir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    glm::mat4 lightView = glm::lookAt(shadowCentre - lightDir * shadowRadius * 3.0f, shadowCentre, up);
    const float worldTexel = 2.0f * shadowRadius / static_cast<float>(preset.shadowMapSize);
    glm::vec4 origin = lightView * glm::vec4(shadowCentre, 1.0f);
    const glm::vec2 snapped = glm::floor(glm::vec2(origin) / worldTexel) * worldTexel;
    lightView = glm::translate(glm::mat4(1.0f), glm::vec3(snapped - glm::vec2(origin), 0.0f)) * lightView;
    lightViewProj = glm::ortho(-shadowRadius, shadowRadius, -shadowRadius, shadowRadius, 0.0f, shadowRadius * 6.0f) * lightView;
    texel = 1.0f / static_cast<float>(preset.shadowMapSize);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowMap.fbo);
    glViewport(0, 0, shadowMap.width, shadowMap.height);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.0f);
    shadow.use();
    shadow.set("uLightViewProj", lightViewProj);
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
  }

  mark("shadow");
  // Meshes.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  lit.use();
  lit.set("uViewProj", viewProj);
  lit.set("uLightViewProj", lightViewProj);
  lit.set("uLightDir", lightDir);
  lit.set("uLightColor", lightColor);
  const float ambient = settings.ambientIntensity;
  lit.set("uAmbSky", settings.ambientSkyColor * ambient);
  lit.set("uAmbEq", settings.ambientEquatorColor * ambient);
  lit.set("uAmbGround", settings.ambientGroundColor * ambient);
  lit.set("uFogColor", settings.fogColor);
  lit.set("uFog", fog);
  lit.set("uEye", eye);
  lit.set("uShadowOn", shadows ? 1.0f : 0.0f);
  lit.set("uShadowStrength", shadowStrength);
  lit.set("uShadowTexel", texel);
  lit.set("uTaps", light && light->shadows == ShadowMode::Hard ? 1 : preset.shadowFilterTaps);
  lit.set("uNormalBias", shadows ? 3.0f * 2.0f * shadowRadius * texel : 0.0f);
  lit.set("uTex", 0);
  lit.set("uShadowMap", 1);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, shadows ? shadowMap.depth : 0);
  glActiveTexture(GL_TEXTURE0);

  auto drawMesh = [&](const MeshItem& item) {
    const GlMesh* m = resources.mesh(item.renderer->mesh);
    if (m == nullptr || m->indexCount == 0) return;
    const Material& mat = item.renderer->material;
    lit.set("uModel", item.world);
    lit.set("uNormalMat", glm::mat3(glm::transpose(glm::inverse(item.world))));
    lit.set("uColor", mat.color);
    lit.set("uAlpha", mat.alpha);
    lit.set("uUseUv", m->hasUv && !mat.texture.empty() ? 1.0f : 0.0f);
    lit.set("uTexScale", mat.textureScale);
    lit.set("uGloss", mat.glossiness);
    lit.set("uEmission", mat.emission);
    lit.set("uUnlit", mat.unlit ? 1.0f : 0.0f);
    lit.set("uReceive", item.renderer->receiveShadows ? 1.0f : 0.0f);
    lit.set("uBroad", mat.texture.empty() && !mat.unlit ? 1.0f : 0.0f);
    glBindTexture(GL_TEXTURE_2D, resources.texture(mat.texture.empty() ? "detail" : mat.texture));
    glBindVertexArray(m->vao);
    glDrawElements(GL_TRIANGLES, m->indexCount, GL_UNSIGNED_INT, nullptr);
  };
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);  // the mirrored projection turns front faces clockwise
  std::sort(opaque.begin(), opaque.end(), [](const MeshItem& a, const MeshItem& b) { return a.distance < b.distance; });
  for (const MeshItem& item : opaque) drawMesh(item);
  glBindVertexArray(0);
  glDisable(GL_CULL_FACE);
  // Sky.
  if (worldView && settings.skybox) {
    const SkyMaterial& s = *settings.skybox;
    const float tanHalf = std::tan(glm::radians(camera->fieldOfView) * 0.5f);
    sky.use();
    sky.set("uCameraToWorld", glm::mat3(camRight, camUp, -forward));
    sky.set("uTanHalf", glm::vec2(tanHalf * aspect, tanHalf));
    sky.set("uZenith", s.zenithColor);
    sky.set("uHorizon", s.horizonColor);
    sky.set("uGround", s.groundColor);
    sky.set("uSunColor", s.sunColor);
    sky.set("uSunDir", -lightDir);
    sky.set("uSunSize", s.sunSize);
    sky.set("uIntensity", s.intensity);
    sky.set("uFogColor", settings.fogColor);
    sky.set("uHaze", settings.fog ? 0.65f : 0.0f);
    glDepthMask(GL_FALSE);
    fullscreen();
    glDepthMask(GL_TRUE);
  }

  mark("sky");
  lit.use();
  glEnable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  std::sort(blended.begin(), blended.end(), [](const MeshItem& a, const MeshItem& b) { return a.distance > b.distance; });
  for (const MeshItem& item : blended) drawMesh(item);
  glBindVertexArray(0);
  glDisable(GL_CULL_FACE);
  mark("meshes");

  // Effects, back to front.
  std::sort(effects.begin(), effects.end(), [](const EffectItem& a, const EffectItem& b) { return a.distance > b.distance; });
  effect.use();
  effect.set("uViewProj", viewProj);
  effect.set("uEye", eye);
  effect.set("uFogColor", settings.fogColor);
  effect.set("uFog", fog);
  effect.set("uTex", 0);
  auto& batch = resources.batch();
  auto flush = [&](GLuint texture, bool additive) {
    if (batch.empty()) return;
    effect.set("uAdditive", additive ? 1.0f : 0.0f);
    if (additive) glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindTexture(GL_TEXTURE_2D, texture);
    resources.drawBatch();
  };
  auto quadAt = [&](const glm::vec3& centre, const glm::vec3& right, const glm::vec3& up, const glm::vec4& color) {
    const glm::vec3 corners[4] = {centre - right + up, centre + right + up, centre + right - up, centre - right - up};
    appendQuad(batch, corners, color);
  };
  for (const EffectItem& item : effects) {
    Renderer* r = item.renderer;
    const glm::mat4 world = r->gameObject().worldMatrix();
    if (auto* ps = dynamic_cast<ParticleSystem*>(r)) {
      for (const Particle& p : ps->particles()) {
        const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        const glm::vec4 color = p.color * glm::mix(glm::vec4(1.0f), ps->endColor, t);
        const float half = 0.5f * p.size * glm::mix(1.0f, ps->endSizeFactor, t);
        const glm::vec3 pos = ps->worldSpace ? p.position : glm::vec3(world * glm::vec4(p.position, 1.0f));
        quadAt(pos, camRight * half, camUp * half, color);
      }
      flush(resources.texture(ps->additive ? "spark" : "glow"), ps->additive);
    } else if (auto* trail = dynamic_cast<TrailRenderer*>(r)) {
      std::vector<TrailPoint> points = trail->points();
      points.push_back(TrailPoint{glm::vec3(world[3]), trail->now()});
      for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const TrailPoint& a = points[i];
        const TrailPoint& b = points[i + 1];
        const float fa = std::clamp((trail->now() - a.born) / trail->time, 0.0f, 1.0f);
        const float fb = std::clamp((trail->now() - b.born) / trail->time, 0.0f, 1.0f);
        glm::vec3 along = b.position - a.position;
        if (glm::length(along) < 1e-4f) continue;
        along = glm::normalize(along);
        glm::vec3 side = glm::cross(along, glm::normalize(eye - a.position));
        if (glm::length(side) < 1e-4f) continue;
        side = glm::normalize(side);
        const glm::vec3 sa = side * (0.5f * trail->widthAt(fa));
        const glm::vec3 sb = side * (0.5f * trail->widthAt(fb));
        const glm::vec4 ca = trail->colorAt(fa);
        const glm::vec4 cb = trail->colorAt(fb);
        batch.insert(batch.end(), {BatchVertex{a.position - sa, ca, {0.5f, 0.0f}}, BatchVertex{a.position + sa, ca, {0.5f, 1.0f}},
                                   BatchVertex{b.position + sb, cb, {0.5f, 1.0f}}, BatchVertex{a.position - sa, ca, {0.5f, 0.0f}},
                                   BatchVertex{b.position + sb, cb, {0.5f, 1.0f}}, BatchVertex{b.position - sb, cb, {0.5f, 0.0f}}});
      }
      flush(resources.white(), trail->additive);
    } else if (auto* sprite = dynamic_cast<SpriteRenderer*>(r)) {
      const glm::vec3 right = sprite->billboard ? camRight * glm::length(glm::vec3(world[0])) : facingRight(world);
      const glm::vec3 up = sprite->billboard ? camUp * glm::length(glm::vec3(world[1])) : glm::vec3(world[1]);
      quadAt(glm::vec3(world[3]), right * (0.5f * sprite->size.x), up * (0.5f * sprite->size.y), sprite->color);
      flush(resources.texture(sprite->sprite), sprite->additive);
    } else if (auto* text = dynamic_cast<TextMesh*>(r)) {
      const GlText* t = resources.text(text->text, 64, text->bold);
      if (t == nullptr) continue;
      const float h = text->characterSize;
      const float w = h * static_cast<float>(t->width) / static_cast<float>(t->height);
      glm::vec3 right = text->billboard ? camRight * glm::length(glm::vec3(world[0])) : facingRight(world);
      glm::vec3 up = text->billboard ? camUp * glm::length(glm::vec3(world[1])) : glm::vec3(world[1]);
      const float shift = text->anchor == TextAnchor::Left ? 0.5f : text->anchor == TextAnchor::Right ? -0.5f : 0.0f;
      const glm::vec3 centre = glm::vec3(world[3]) + right * (shift * w);
      quadAt(centre, right * (0.5f * w), up * (0.5f * h), text->color);
      flush(t->texture, false);
    }
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glFrontFace(GL_CCW);
  mark("effects");
}

GlRenderer::GlRenderer(Log& log, std::vector<std::filesystem::path> fontDirs)
    : impl_(std::make_unique<Impl>(log, std::move(fontDirs))) {}

GlRenderer::~GlRenderer() = default;

void GlRenderer::setSurfaceSize(int width, int height) {
  impl_->surfaceWidth = width;
  impl_->surfaceHeight = height;
}

void GlRenderer::setOverlay(std::vector<std::string> lines) { impl_->overlay = std::move(lines); }

void GlRenderer::renderFrame(Engine& engine) {
  Impl& g = *impl_;
  int width = g.surfaceWidth;
  int height = g.surfaceHeight;
  if (width <= 0 || height <= 0) {
    const Screen* screen = engine.services().find<Screen>();
    width = screen ? screen->width : 1280;
    height = screen ? screen->height : 720;
  }
  width = std::max(1, width);
  height = std::max(1, height);
  // The 3D scene may be drawn smaller (the low preset) and scaled up when it is composed.
  const GraphicsQuality* quality = engine.services().find<GraphicsQuality>();
  const float scale = std::clamp(quality ? quality->preset().renderScale : 1.0f, 0.25f, 1.0f);
  const int sceneWidth = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * scale)));
  const int sceneHeight = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * scale)));
  g.ensureTargets(width, height, sceneWidth, sceneHeight);
  g.resources.setFrame(++g.frame);
  Scene* scene = engine.scene();
  if (scene != nullptr) {
    g.renderScene(engine, *scene, sceneWidth, sceneHeight);
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, g.sceneTarget.fbo);
    glClearColor(0.05f, 0.06f, 0.08f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }

  // Post effects from the main camera: bloom on a quarter-size blur, then colour grading.
  Camera* camera = scene ? Camera::main(*scene) : nullptr;
  const Bloom* bloom = camera ? camera->gameObject().getComponent<Bloom>() : nullptr;
  const ColorCorrection* grade = camera ? camera->gameObject().getComponent<ColorCorrection>() : nullptr;
  const bool bloomOn = bloom != nullptr && bloom->enabled() && bloom->intensity > 0.0f;
  const bool gradeOn = grade != nullptr && grade->enabled();
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  if (bloomOn) {
    glBindFramebuffer(GL_FRAMEBUFFER, g.bloomA.fbo);
    glViewport(0, 0, g.bloomA.width, g.bloomA.height);
    g.bright.use();
    g.bright.set("uScene", 0);
    g.bright.set("uThreshold", bloom->threshold);
    glBindTexture(GL_TEXTURE_2D, g.sceneTarget.color);
    g.fullscreen();
    g.blur.use();
    g.blur.set("uSource", 0);
    for (int pass = 0; pass < 1; ++pass) {
      glBindFramebuffer(GL_FRAMEBUFFER, g.bloomB.fbo);
      g.blur.set("uStep", glm::vec2(1.0f / static_cast<float>(g.bloomA.width), 0.0f) * (1.0f + pass));
      glBindTexture(GL_TEXTURE_2D, g.bloomA.color);
      g.fullscreen();
      glBindFramebuffer(GL_FRAMEBUFFER, g.bloomA.fbo);
      g.blur.set("uStep", glm::vec2(0.0f, 1.0f / static_cast<float>(g.bloomA.height)) * (1.0f + pass));
      glBindTexture(GL_TEXTURE_2D, g.bloomB.color);
      g.fullscreen();
    }
  }
  glBindFramebuffer(GL_FRAMEBUFFER, g.finalTarget.fbo);
  glViewport(0, 0, width, height);
  g.composite.use();
  g.composite.set("uScene", 0);
  g.composite.set("uBloom", 1);
  g.composite.set("uBloomIntensity", bloomOn ? bloom->intensity : 0.0f);
  g.composite.set("uGrade", gradeOn ? 1.0f : 0.0f);
  if (gradeOn) {
    g.composite.set("uSaturation", grade->saturation);
    g.composite.set("uContrast", grade->contrast);
    g.composite.set("uBrightness", grade->brightness);
    g.composite.set("uTint", grade->tint);
    g.composite.set("uVignette", grade->vignette);
  }
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, bloomOn ? g.bloomA.color : g.resources.white());
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, g.sceneTarget.color);
  g.fullscreen();

  mark("post");
  if (scene != nullptr) {
    g.drawUi(engine, *scene, width, height);
    g.drawFade(*scene, width, height);
  }
  g.drawOverlay(width, height);
  mark("ui");
  if (std::getenv("RB_GL_PROFILE")) std::fprintf(stderr, "\n");
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (g.frame % 60 == 0) g.resources.collect(g.frame);
  // A GL error means a pass drew wrongly: said once per kind, with the frame it happened in.
  for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError()) {
    if (g.reportedErrors.insert(e).second) {
      char text[64];
      std::snprintf(text, sizeof text, "GL error 0x%04x in frame %lld", e, g.frame);
      g.log.error(text);
    }
  }
  g.lastWidth = width;
  g.lastHeight = height;
  g.hasFrame = true;
  ++frames_;
}

bool GlRenderer::capture(Image& out) {
  Impl& g = *impl_;
  if (!g.hasFrame) return false;
  Image upsideDown(g.lastWidth, g.lastHeight);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, g.finalTarget.fbo);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, g.lastWidth, g.lastHeight, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.pixels.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  out = Image(g.lastWidth, g.lastHeight);
  const std::size_t row = static_cast<std::size_t>(g.lastWidth) * 4;
  for (int y = 0; y < g.lastHeight; ++y) std::memcpy(out.at(0, y), upsideDown.at(0, g.lastHeight - 1 - y), row);
  return true;
}

void GlRenderer::finish() { glFinish(); }

void GlRenderer::present() {
  Impl& g = *impl_;
  if (!g.hasFrame) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, g.finalTarget.fbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, g.lastWidth, g.lastHeight, 0, 0, g.lastWidth, g.lastHeight, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace rb
