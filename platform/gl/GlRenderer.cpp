/*
 * Drives a whole frame: renderFrame() settles the output and scene sizes, fits the targets to
 * them, has each camera's view drawn into the scene target, composes that into the output and puts
 * UI, fade and overlay on top. The targets, programs and frame counter sit in Impl, where the
 * passes share them. renderScene() updates visibility once, then collects draw lists per camera
 * for renderView() or drawFlat(). A frame composed into the final target stays there for present()
 * or capture(); one composed into the window is not kept. Everything that draws needs a current GL
 * context.
 */
#include "platform/gl/GlRenderer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/gl/GlRendererImpl.h"
#include "platform/gl/GlShaders.h"
#include "platform/gl/GlView.h"
#include "platform/render/Camera.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/Image.h"
#include "platform/render/RenderList.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Screen.h"
#include "platform/render/Visibility.h"

namespace rb {

namespace {

// Asks the current context which GLSL it speaks. ES has no default precision for sampler2DShadow,
// nor for floats in fragment shaders, so its header declares both.
std::string versionHeader() {
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  if (version != nullptr && std::strstr(version, "OpenGL ES") != nullptr)
    return "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n";
  return "#version 330 core\n";
}

// Makes a framebuffer with a colour texture and, on request, depth. It leaves the new framebuffer
// and texture bound, so callers bind their own before drawing.
GlTarget makeTarget(int width, int height, bool withDepth, GLint filter) {
  GlTarget t;
  t.width = width;
  t.height = height;
  glGenFramebuffers(1, &t.fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
  glGenTextures(1, &t.color);
  glBindTexture(GL_TEXTURE_2D, t.color);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // The default minifying filter expects mipmaps, which this texture has none of; left at that, it
  // would count as incomplete and could not be sampled properly.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  // Filters that reach past an edge repeat the edge texel instead of bringing in the opposite
  // side.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
  if (withDepth) {
    // A renderbuffer cannot be sampled by a shader: this depth serves depth testing only.
    glGenRenderbuffers(1, &t.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
  }
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    throw std::runtime_error("the render target is incomplete");
  return t;
}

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

// The GL context must be current before construction, as the initializer for lit already queries
// it through versionHeader().
GlRenderer::Impl::Impl(Log& logRef, std::vector<std::filesystem::path> fontDirs)
    : log(logRef), resources(std::move(fontDirs)), lit(versionHeader()) {
  const std::string header = versionHeader();
  // Kept because compositeFor() builds its programs later, on first use, with the same header.
  shaderHeader = header;
  // Desktop GL 3.3 has depth clamping in its core, while ES offers it only as an extension. Only
  // the ES header contains " es".
  depthClamp = header.find(" es") == std::string::npos || epoxy_has_gl_extension("GL_EXT_depth_clamp");
  std::string error;
  auto build = [&](GlProgram& p, const char* vs, const char* fs, const char* name) {
    if (!p.build(header, vs, fs, error)) throw std::runtime_error(std::string("shader ") + name + ": " + error);
  };
  build(shadow, glsl::kShadowVertex, glsl::kShadowFragment, "shadow");
  build(sky, glsl::kSkyVertex, glsl::kSkyFragment, "sky");
  build(effect, glsl::kEffectVertex, glsl::kEffectFragment, "effect");
  build(ui, glsl::kUiVertex, glsl::kUiFragment, "ui");
  build(flat, glsl::kFlatVertex, glsl::kFlatFragment, "flat");
  build(bright, glsl::kFullscreenVertex, glsl::kBrightFragment, "bright");
  build(blur, glsl::kFullscreenVertex, glsl::kBlurFragment, "blur");
  glGenVertexArrays(1, &emptyVao);
  // RB_SHADOW_CACHE=0 draws the whole shadow map every frame, to compare against.
  if (const char* cache = std::getenv("RB_SHADOW_CACHE"); cache != nullptr && std::string_view(cache) == "0")
    shadowCache.setEnabled(false);
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  log.info(std::string("renderer: ") + (renderer ? renderer : "?") + ", " + (version ? version : "?"));
}

// The context must still be current here and just after, when the member programs delete their own
// GL objects.
GlRenderer::Impl::~Impl() {
  sceneTarget.release();
  finalTarget.release();
  bloomA.release();
  bloomB.release();
  shadowMap.release();
  if (skyGradient != 0) glDeleteTextures(1, &skyGradient);
  glDeleteVertexArrays(1, &emptyVao);
}

void GlRenderer::Impl::ensureTargets(int width, int height, int sceneWidth, int sceneHeight) {
  // Frames composed into the window need no target of their own.
  if (!intoWindow && (finalTarget.width != width || finalTarget.height != height)) {
    finalTarget.release();
    finalTarget = makeTarget(width, height, false, GL_NEAREST);
  }
  // The bloom targets are sized from the scene target, so this one comparison covers all three.
  if (sceneTarget.width == sceneWidth && sceneTarget.height == sceneHeight) return;
  sceneTarget.release();
  bloomA.release();
  bloomB.release();
  sceneTarget = makeTarget(sceneWidth, sceneHeight, true, GL_LINEAR);
  // A quarter of 1280 x 720 is 320 x 180. A scene 3 pixels wide would divide down to 0, which no
  // framebuffer accepts, hence the minimum of 1.
  bloomA = makeTarget(std::max(1, sceneWidth / 4), std::max(1, sceneHeight / 4), false, GL_LINEAR);
  bloomB = makeTarget(std::max(1, sceneWidth / 4), std::max(1, sceneHeight / 4), false, GL_LINEAR);
}

// Makes the square shadow map again when its size changes; a size of 0 frees it and leaves none.
void GlRenderer::Impl::ensureShadowMap(int size) {
  if (shadowMap.width == size) return;
  shadowMap.release();
  // What the cache remembers was drawn into the texture just released, so it has to forget it.
  shadowCache.reset();
  if (size <= 0) return;
  shadowMap.width = shadowMap.height = size;
  glGenTextures(1, &shadowMap.depth);
  glBindTexture(GL_TEXTURE_2D, shadowMap.depth);
  // 16 bits of depth across the light box are finer than a shadow map texel, and at 2048 texels
  // a side they hold 8 MB where 24 bits (stored in 32) take 16.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // The map wraps around (GlShadowPlacement); the lit shader fades shadows out before the box's
  // edges, where the filter would reach across to its other side.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  // A lookup compares the given depth with the stored one and yields 1 where it is less or equal,
  // so linear filtering blends the results of comparisons, not depths.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &shadowMap.fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowMap.fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap.depth, 0);
  // The framebuffer has no colour attachment, so colour writes and reads are switched off before
  // the completeness check.
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) throw std::runtime_error("the shadow map is incomplete");
}

// Draws one triangle without any vertex data of its own. A core profile refuses to draw with no
// vertex array bound, so emptyVao stands in. The caller has already bound program, target and
// textures.
void GlRenderer::Impl::fullscreen() const {
  glBindVertexArray(emptyVao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
}

// The width and height are those of the scene target, which may be smaller than the output.
void GlRenderer::Impl::renderScene(Engine& engine, Scene& scene, int width, int height) {
  const GraphicsQuality* qualityService = engine.services().find<GraphicsQuality>();
  const QualityPreset preset = qualityService ? qualityService->preset() : GraphicsQuality::presetFor(2);
  const RenderSettings& settings = RenderSettings::of(scene);
  const float aspect = static_cast<float>(width) / static_cast<float>(std::max(1, height));
  updateVisibility(scene, aspect, visibleDistance(settings, preset));

  glBindFramebuffer(GL_FRAMEBUFFER, sceneTarget.fbo);
  glViewport(0, 0, width, height);
  // Where no mesh or sky covers the background, the fog's colour shows.
  glClearColor(settings.fogColor.r, settings.fogColor.g, settings.fogColor.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  RenderList& renderers = RenderList::of(scene);
  const std::vector<Camera*> cameras = Camera::allEnabled(scene);
  for (std::size_t i = 0; i < cameras.size(); ++i) {
    const GlView view = GlView::of(*cameras[i], i == 0, preset, settings, aspect);
    const GlDrawLists lists = collectDrawLists(view, renderers.entries());
    // Later cameras draw over the world: flat ones need no depth, the others start afresh.
    if (i > 0 && drawsFlat(lists)) {
      // A later camera with nothing to draw also comes here, since all_of is true for an empty
      // list, and drawFlat() then returns at once.
      drawFlat(view, lists.blended);
      continue;
    }
    // glClear() obeys the depth mask: this works because renderView() and drawFlat() both leave
    // depth writes on.
    if (i > 0) glClear(GL_DEPTH_BUFFER_BIT);
    renderView(view, lists, preset, settings, width, height);
  }
}

// The order counts: beginLit() needs the shadow frame just drawn, the sky comes after the opaque
// meshes, and blended meshes go over both. The callback beginLit() stores refers to view and
// settings without copying them, so lit meshes may be drawn only while these two are alive.
void GlRenderer::Impl::renderView(const GlView& view, const GlDrawLists& lists, const QualityPreset& preset,
                                  const RenderSettings& settings, int width, int height) {
  timer.mark("frame");  // the game's frame, the visibility pass and the draw lists
  const GlShadowFrame shadowFrame = drawShadowMap(view, lists.casters, preset.shadowMapSize, width, height);
  timer.mark(!shadowFrame.on ? "shadow-off" : shadowFrame.redrawn ? "shadow-drawn" : "shadow-kept");
  beginLit(view, settings, preset, shadowFrame);
  drawOpaque(lists.opaque);
  timer.mark("opaque");
  if (view.worldView && settings.skybox) drawSky(view, *settings.skybox, settings);
  timer.mark("sky");
  drawBlended(lists.blended);
  timer.mark("meshes");
  drawEffects(view, settings, lists.effects);
  // Back to the state the screen passes start from.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glFrontFace(GL_CCW);
  timer.mark("effects");
}

GlRenderer::GlRenderer(Log& log, std::vector<std::filesystem::path> fontDirs)
    : impl_(std::make_unique<Impl>(log, std::move(fontDirs))) {}

// Defined here, where Impl is a complete type, as unique_ptr needs that to delete it.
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
  // Without a surface size the Screen service decides, and without that 1280 x 720.
  if (width <= 0 || height <= 0) {
    const Screen* screen = engine.services().find<Screen>();
    width = screen ? screen->width : 1280;
    height = screen ? screen->height : 720;
  }
  width = std::max(1, width);
  height = std::max(1, height);
  // The 3D scene may be drawn smaller (the low preset) and scaled up when it is composed.
  const GraphicsQuality* quality = engine.services().find<GraphicsQuality>();
  // At a scale of 0.5 an output of 1920 x 1080 gets a scene of 960 x 540; a preset below 0.25 or
  // above 1 is held to those limits.
  const float scale = std::clamp(quality ? quality->preset().renderScale : 1.0f, 0.25f, 1.0f);
  const int sceneWidth = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * scale)));
  const int sceneHeight = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * scale)));
  // Stays false until the frame is complete: if a pass throws, present() and capture() find no
  // frame instead of a half-drawn one.
  g.hasFrame = false;
  g.ensureTargets(width, height, sceneWidth, sceneHeight);
  g.resources.setFrame(++g.frame);
  Scene* scene = engine.scene();
  if (scene != nullptr) {
    g.renderScene(engine, *scene, sceneWidth, sceneHeight);
  } else {
    // With no scene the target is still cleared, because drawPost() reads it either way.
    glBindFramebuffer(GL_FRAMEBUFFER, g.sceneTarget.fbo);
    glClearColor(0.05f, 0.06f, 0.08f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }

  g.drawPost(scene, width, height);
  g.timer.mark("post");
  if (scene != nullptr) {
    const std::vector<Impl::CanvasRoot> canvases = Impl::activeCanvases(*scene);
    // The UI is drawn in two rounds, so what the second one draws lies over the fade.
    g.drawUi(canvases, width, height, false);
    g.drawFade(*scene, width, height);
    g.drawUi(canvases, width, height, true);
  }
  g.drawOverlay(width, height);
  g.timer.mark("ui");
  g.timer.endFrame();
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
  // The surface size may change before present() or capture() runs, so they go by the size this
  // frame was drawn at.
  g.lastWidth = width;
  g.lastHeight = height;
  g.hasFrame = !g.intoWindow;
  ++frames_;
}

// Returns false and leaves out untouched when no frame was kept.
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
  // GL reads the bottom row first, while the image starts at the top: with 720 rows, row 0 takes
  // row 719.
  for (int y = 0; y < g.lastHeight; ++y) std::memcpy(out.at(0, y), upsideDown.at(0, g.lastHeight - 1 - y), row);
  return true;
}

void GlRenderer::finish() { glFinish(); }

// Takes effect at the next renderFrame(); a frame already kept stays available until then.
void GlRenderer::setDrawsIntoWindow(bool on) { impl_->intoWindow = on; }

bool GlRenderer::frameKept() const { return impl_->hasFrame; }

// Copies the kept frame to the window at its own size, so nothing is scaled. It does not swap the
// buffers.
void GlRenderer::present() {
  Impl& g = *impl_;
  if (!g.hasFrame) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, g.finalTarget.fbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, g.lastWidth, g.lastHeight, 0, 0, g.lastWidth, g.lastHeight, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace rb
