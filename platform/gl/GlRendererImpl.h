#pragma once
// The GL renderer's state, shared by its passes, each in its own file: the frame and its
// targets (GlRenderer.cpp); per camera the collect and cull pass (GlDrawLists), the shadow map
// (GlShadowPass), opaque and blended meshes (GlMeshPass), the sky (GlSkyPass), and sprites,
// particles, trails and 3D text (GlEffectsPass); then bloom and the composite (GlPostPass) and
// the UI, the fade and the overlay (GlUiPass). Private to platform/gl.
#include <epoxy/gl.h>

#include <array>
#include <glm/glm.hpp>
#include <set>
#include <string>
#include <vector>

#include "platform/gl/GlDrawLists.h"
#include "platform/gl/GlLitVariants.h"
#include "platform/gl/GlPassTimer.h"
#include "platform/gl/GlProgram.h"
#include "platform/gl/GlRenderer.h"
#include "platform/gl/GlResources.h"
#include "platform/gl/GlShadowCache.h"
#include "platform/render/FrustumPlanes.h"

namespace rb {

class Camera;
class Engine;
class GameObject;
class RenderSettings;
class Scene;
class UiCanvas;
struct GlView;
struct QualityPreset;
struct SkyMaterial;

struct GlTarget {
  GLuint fbo = 0;
  GLuint color = 0;
  GLuint depth = 0;  // renderbuffer, or the depth texture of the shadow map
  int width = 0;
  int height = 0;
  void release();
};

// What the shadow pass leaves for the lit meshes.
struct GlShadowFrame {
  bool on = false;
  glm::mat4 lightViewProj{1.0f};  // the box's (GlShadowPlacement::box)
  glm::vec4 lookup{0.0f, 0.0f, 1.0f, 0.0f};  // and where its texels lie in the map
  float texel = 0.0f;  // one texel of the shadow map, in its 0..1 coordinates
  bool redrawn = false;  // drawn whole this frame, not kept
};

struct GlRenderer::Impl {
  Impl(Log& log, std::vector<std::filesystem::path> fontDirs);
  ~Impl();

  void ensureTargets(int width, int height, int sceneWidth, int sceneHeight);
  // The framebuffer the composite, the UI and the overlay draw into.
  GLuint outputFbo() const { return intoWindow ? 0 : finalTarget.fbo; }
  void ensureShadowMap(int size);
  void renderScene(Engine& engine, Scene& scene, int width, int height);
  // One camera's view of the listed renderers into the scene target, width x height.
  void renderView(const GlView& view, const GlDrawLists& lists, const QualityPreset& preset,
                  const RenderSettings& settings, int width, int height);
  // An overlay camera's unlit, textured, blended meshes need none of the lit passes.
  bool drawsFlat(const GlDrawLists& lists);
  void drawFlat(const GlView& view, const std::vector<MeshItem>& items);

  // The view's passes, in the order they draw.
  GlShadowFrame drawShadowMap(const GlView& view, const std::vector<MeshItem>& casters, int mapSize, int width, int height);
  void drawStaticsInto(const TexelRect& plane, const ShadowPlacement& placement, const std::vector<const MeshItem*>& statics);
  // One caster's depth, only where it reaches into `area` of the box.
  void drawCaster(const MeshItem& item, const ShadowPlacement& placement, const ClipRect& area);
  void drawChunksInBox(const GlMesh& mesh, const glm::mat4& lightFromModel, const glm::mat4& world, float boxRadius,
                       const ClipRect& area);
  void beginLit(const GlView& view, const RenderSettings& settings, const QualityPreset& preset, const GlShadowFrame& shadowFrame);
  void drawOpaque(const std::vector<MeshItem>& items);
  void drawSky(const GlView& view, const SkyMaterial& skyMaterial, const RenderSettings& settings);
  // The sky's gradient row, written again only when the sky's colours or the haze changed.
  void updateSkyGradient(const SkyMaterial& skyMaterial, float haze);
  void drawBlended(const std::vector<MeshItem>& items);
  void drawEffects(const GlView& view, const RenderSettings& settings, const std::vector<EffectItem>& effects);
  // Both return the number of indices drawn.
  GLsizei drawMesh(const MeshItem& item, bool nearFirst);
  GLsizei drawChunksInLight(const GlMesh& mesh, const MeshItem& item, LitFeatures features);
  // A large mesh's chunks outside the view would be clipped away whole: only the others (that
  // `keep` also takes) are drawn, opaque ones near first. The vertex work a software rasterizer
  // does on the main thread for every triangle it is given is most of what a large course costs it.
  template <class Keep>
  GLsizei drawChunksInView(const GlMesh& mesh, const glm::mat4& world, bool nearFirst, Keep&& keep) {
    const FrustumPlanes frustum = frustumOf(litViewProj * world);
    const auto inView = [&](const GlMeshChunk& chunk) { return frustum.reaches(chunk.centre, chunk.radius) && keep(chunk); };
    if (nearFirst) return drawChunksNearFirst(mesh, glm::vec3(glm::inverse(world) * glm::vec4(litEye, 1.0f)), inView);
    return drawChunksWhere(mesh, inView);
  }
  LitFeatures litFeaturesOf(const MeshItem& item) const;
  // The lit variant in use with one mesh's own uniforms.
  void useLit(const LitFeatures& features, const MeshItem& item, const GlMesh& mesh);
  // Whether a sphere in a mesh's own space can be in the shadow map's shadow.
  bool mayBeShadowedAt(const glm::mat4& lightFromModel, const glm::vec3& centre, float radius) const;
  // Bloom and colour correction from the main camera's post effects, into the final target.
  void drawPost(Scene* scene, int width, int height);
  // The composite for this case, compiled the first time it is needed.
  GlProgram& compositeFor(bool sameSize, bool bloom, bool grade);
  // The scene's active UI canvases, by sort order: found once a frame for both UI passes.
  struct CanvasRoot {
    const UiCanvas* canvas;
    GameObject* root;
  };
  static std::vector<CanvasRoot> activeCanvases(Scene& scene);
  // The canvases drawn over the screen fade, or those under it.
  void drawUi(const std::vector<CanvasRoot>& canvases, int width, int height, bool overFade);
  void drawFade(Scene& scene, int width, int height);
  void drawOverlay(int width, int height);
  void fullscreen() const;
  // A UI quad in pixels with a texture, drawn with the next ones that share it (flushUi).
  void uiQuad(float x, float y, float w, float h, GLuint texture, const glm::vec4& color,
              glm::vec2 uv0 = {0.0f, 0.0f}, glm::vec2 uv1 = {1.0f, 1.0f});
  // A panel drawn from the "rounded" sprite as nine slices: its corners keep their radius in
  // pixels however wide the panel is stretched.
  void uiRounded(float x, float y, float w, float h, GLuint texture, const glm::vec4& color, float radius);
  void beginUi(int width, int height);
  void flushUi();

  Log& log;
  GlResources resources;
  GlLitVariants lit;
  glm::mat4 litViewProj{1.0f};  // this view's, for the chunks of large meshes
  glm::vec3 litEye{0.0f};  // and its eye, for the order those chunks are drawn in
  int litShadowTaps = 0;  // this view's shadow filter taps for meshes that receive shadows; 0 without shadows
  glm::mat4 litLightViewProj{1.0f};  // and its shadow box: the light's clip space,
  float litShadowRadius = 1.0f;  // its radius
  float litNormalBias = 0.0f;  // and how far the shadow lookups move along a surface's normal
  GlProgram shadow, sky, effect, ui, flat, bright, blur;
  std::array<GlProgram, 8> composites;
  std::array<bool, 8> compositeBuilt{};
  std::string shaderHeader;
  GlPassTimer timer;
  GLuint emptyVao = 0;
  GlTarget sceneTarget, finalTarget, bloomA, bloomB, shadowMap;
  GlShadowCache shadowCache;
  GLuint uiTexture = 0;  // the texture of the UI quads waiting to be drawn
  GLuint skyGradient = 0;
  std::array<float, 10> skyGradientKey{};  // the colours and haze it was written for
  int surfaceWidth = 0;
  int surfaceHeight = 0;
  int lastWidth = 0;
  int lastHeight = 0;
  bool intoWindow = false;
  // Casters nearer the sun than the shadow map's range get its nearest depth; where a phone's GL
  // cannot, they are cut off at that range and cast no shadow.
  bool depthClamp = false;
  bool hasFrame = false;  // the last frame is kept in finalTarget
  std::vector<std::string> overlay;
  long long frame = 0;
  std::set<GLenum> reportedErrors;
};

}  // namespace rb
