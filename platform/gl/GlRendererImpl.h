#pragma once
// The GL renderer's state, shared by its scene pass (GlRenderer.cpp) and its UI pass
// (GlUiPass.cpp). Private to platform/render/gl.
#include <epoxy/gl.h>

#include <glm/glm.hpp>
#include <set>
#include <string>
#include <vector>

#include "platform/gl/GlProgram.h"
#include "platform/gl/GlRenderer.h"
#include "platform/gl/GlResources.h"

namespace rb {

class Camera;
class Engine;
class RenderSettings;
class Scene;
struct QualityPreset;

struct GlTarget {
  GLuint fbo = 0;
  GLuint color = 0;
  GLuint depth = 0;  // renderbuffer, or the depth texture of the shadow map
  int width = 0;
  int height = 0;
  void release();
};

struct GlRenderer::Impl {
  Impl(Log& log, std::vector<std::filesystem::path> fontDirs);
  ~Impl();

  void ensureTargets(int width, int height, int sceneWidth, int sceneHeight);
  void ensureShadowMap(int size);
  void renderScene(Engine& engine, Scene& scene, int width, int height);
  // One camera's view; worldView: the main camera (sky, fog, shadows), else an overlay camera.
  void renderView(Camera& camera, bool worldView, const QualityPreset& preset, RenderSettings& settings, int width, int height);
  void drawUi(Engine& engine, Scene& scene, int width, int height);
  void drawFade(Scene& scene, int width, int height);
  void drawOverlay(int width, int height);
  void fullscreen() const;
  // A UI quad in pixels with a texture.
  void uiQuad(float x, float y, float w, float h, GLuint texture, const glm::vec4& color,
              glm::vec2 uv0 = {0.0f, 0.0f}, glm::vec2 uv1 = {1.0f, 1.0f});
  // A panel drawn from the "rounded" sprite as nine slices: its corners keep their radius in
  // pixels however wide the panel is stretched.
  void uiRounded(float x, float y, float w, float h, GLuint texture, const glm::vec4& color, float radius);
  void beginUi(int width, int height);

  Log& log;
  GlResources resources;
  GlProgram lit, shadow, sky, effect, ui, bright, blur, composite;
  GLuint emptyVao = 0;
  GlTarget sceneTarget, finalTarget, bloomA, bloomB, shadowMap;
  int surfaceWidth = 0;
  int surfaceHeight = 0;
  int lastWidth = 0;
  int lastHeight = 0;
  bool hasFrame = false;
  std::vector<std::string> overlay;
  long long frame = 0;
  std::set<GLenum> reportedErrors;
};

}  // namespace rb
