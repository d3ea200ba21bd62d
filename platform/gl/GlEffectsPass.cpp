// Sprites, particles, trails and 3D text: camera-facing or flat quads streamed into one batch,
// drawn far to near over the meshes, each renderer in one call with its own texture and blend
// (additive for glows and sparks, alpha otherwise). They test depth but do not write it. One
// pass for all four kinds, because their far-to-near order interleaves them where they overlap.
#include <algorithm>
#include <variant>

#include "platform/core/GameObject.h"
#include "platform/gl/GlRendererImpl.h"
#include "platform/gl/GlView.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TrailRenderer.h"

namespace rb {

namespace {

template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
// Spelled out for clang 14 (the fuzz preset), which does not deduce an aggregate's arguments.
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// A flat picture or text faces its object's +z; seen from there, in this left-handed world,
// its right runs along the object's -x.
glm::vec3 facingRight(const glm::mat4& world) { return -glm::vec3(world[0]); }

void appendQuadAt(std::vector<BatchVertex>& batch, const glm::vec3& centre, const glm::vec3& right, const glm::vec3& up,
                  const glm::vec4& color) {
  const glm::vec3 corners[4] = {centre - right + up, centre + right + up, centre + right - up, centre - right - up};
  appendQuad(batch, corners, color);
}

// One camera-facing quad a particle, shrinking and fading toward the end of its life.
void appendParticles(std::vector<BatchVertex>& batch, const ParticleSystem& ps, const GlView& view) {
  const glm::mat4 world = ps.gameObject().worldMatrix();
  for (const Particle& p : ps.particles()) {
    const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    const glm::vec4 color = p.color * glm::mix(glm::vec4(1.0f), ps.endColor, t);
    const float half = 0.5f * p.size * glm::mix(1.0f, ps.endSizeFactor, t);
    const glm::vec3 pos = ps.worldSpace ? p.position : glm::vec3(world * glm::vec4(p.position, 1.0f));
    appendQuadAt(batch, pos, view.right * half, view.up * half, color);
  }
}

// A ribbon through the trail's points and the object's position now, turned toward the eye,
// narrowing and fading with each point's age.
void appendTrail(std::vector<BatchVertex>& batch, const TrailRenderer& trail, const GlView& view) {
  const glm::mat4 world = trail.gameObject().worldMatrix();
  std::vector<TrailPoint> points = trail.points();
  points.push_back(TrailPoint{glm::vec3(world[3]), trail.now()});
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const TrailPoint& a = points[i];
    const TrailPoint& b = points[i + 1];
    const float fa = std::clamp((trail.now() - a.born) / trail.time, 0.0f, 1.0f);
    const float fb = std::clamp((trail.now() - b.born) / trail.time, 0.0f, 1.0f);
    glm::vec3 along = b.position - a.position;
    if (glm::length(along) < 1e-4f) continue;
    along = glm::normalize(along);
    glm::vec3 side = glm::cross(along, glm::normalize(view.eye - a.position));
    if (glm::length(side) < 1e-4f) continue;
    side = glm::normalize(side);
    const glm::vec3 sa = side * (0.5f * trail.widthAt(fa));
    const glm::vec3 sb = side * (0.5f * trail.widthAt(fb));
    const glm::vec4 ca = trail.colorAt(fa);
    const glm::vec4 cb = trail.colorAt(fb);
    batch.insert(batch.end(), {BatchVertex{a.position - sa, ca, {0.5f, 0.0f}}, BatchVertex{a.position + sa, ca, {0.5f, 1.0f}},
                               BatchVertex{b.position + sb, cb, {0.5f, 1.0f}}, BatchVertex{a.position - sa, ca, {0.5f, 0.0f}},
                               BatchVertex{b.position + sb, cb, {0.5f, 1.0f}}, BatchVertex{b.position - sb, cb, {0.5f, 0.0f}}});
  }
}

void appendSprite(std::vector<BatchVertex>& batch, const SpriteRenderer& sprite, const GlView& view) {
  const glm::mat4 world = sprite.gameObject().worldMatrix();
  const glm::vec3 right = sprite.billboard ? view.right * glm::length(glm::vec3(world[0])) : facingRight(world);
  const glm::vec3 up = sprite.billboard ? view.up * glm::length(glm::vec3(world[1])) : glm::vec3(world[1]);
  appendQuadAt(batch, glm::vec3(world[3]), right * (0.5f * sprite.size.x), up * (0.5f * sprite.size.y), sprite.color);
}

// The rendered text as one quad, characterSize high, as wide as the text picture, anchored at
// its object by its centre, left or right end.
void appendText(std::vector<BatchVertex>& batch, const TextMesh& text, const GlText& picture, const GlView& view) {
  const glm::mat4 world = text.gameObject().worldMatrix();
  const float h = text.characterSize;
  const float w = h * static_cast<float>(picture.width) / static_cast<float>(picture.height);
  const glm::vec3 right = text.billboard ? view.right * glm::length(glm::vec3(world[0])) : facingRight(world);
  const glm::vec3 up = text.billboard ? view.up * glm::length(glm::vec3(world[1])) : glm::vec3(world[1]);
  const float shift = text.anchor == TextAnchor::Left ? 0.5f : text.anchor == TextAnchor::Right ? -0.5f : 0.0f;
  const glm::vec3 centre = glm::vec3(world[3]) + right * (shift * w);
  appendQuadAt(batch, centre, right * (0.5f * w), up * (0.5f * h), text.color);
}

}  // namespace

void GlRenderer::Impl::drawEffects(const GlView& view, const RenderSettings& settings, const std::vector<EffectItem>& effects) {
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  effect.use();
  effect.set("uViewProj", view.viewProj);
  effect.set("uEye", view.eye);
  effect.set("uFogColor", settings.fogColor);
  effect.set("uFog", view.fog);
  effect.set("uTex", 0);
  std::vector<BatchVertex>& batch = resources.batch();
  auto flush = [&](GLuint texture, bool additive) {
    if (batch.empty()) return;
    effect.set("uAdditive", additive ? 1.0f : 0.0f);
    if (additive) glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindTexture(GL_TEXTURE_2D, texture);
    resources.drawBatch();
  };
  const auto draw = Overloaded{
      [&](const ParticleSystem* ps) {
        appendParticles(batch, *ps, view);
        flush(resources.texture(ps->additive ? "spark" : "glow"), ps->additive);
      },
      [&](const TrailRenderer* trail) {
        appendTrail(batch, *trail, view);
        flush(resources.white(), trail->additive);
      },
      [&](const SpriteRenderer* sprite) {
        appendSprite(batch, *sprite, view);
        flush(resources.texture(sprite->sprite), sprite->additive);
      },
      [&](const TextMesh* text) {
        const GlText* picture = resources.text(text->text, 64, text->bold);
        if (picture == nullptr) return;
        appendText(batch, *text, *picture, view);
        flush(picture->texture, false);
      },
      [](const MeshRenderer*) {},  // meshes have their own passes
  };
  for (const EffectItem& e : effects) std::visit(draw, e.item);
}

}  // namespace rb
