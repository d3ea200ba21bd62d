// Post effects from the main camera, read every frame from its object: bloom from a quarter-size
// copy of the bright parts blurred both ways in one pass (a software rasterizer pays for every
// pass it waits on), then the composite into the final target
// or the window (the scene scaled up to the screen, plus the bloom, then colour correction and
// vignette).
#include <stdexcept>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/gl/GlRendererImpl.h"
#include "platform/gl/GlShaders.h"
#include "platform/render/Bloom.h"
#include "platform/render/Camera.h"
#include "platform/render/ColorCorrection.h"

namespace rb {

namespace {

const Bloom* bloomOn(const Camera* camera) {
  const Bloom* bloom = camera ? camera->gameObject().getComponent<Bloom>() : nullptr;
  return bloom != nullptr && bloom->enabled() && bloom->intensity > 0.0f ? bloom : nullptr;
}

const ColorCorrection* gradeOn(const Camera* camera) {
  const ColorCorrection* grade = camera ? camera->gameObject().getComponent<ColorCorrection>() : nullptr;
  return grade != nullptr && grade->enabled() ? grade : nullptr;
}

}  // namespace

GlProgram& GlRenderer::Impl::compositeFor(bool sameSize, bool bloom, bool grade) {
  const std::size_t slot = (sameSize ? 4u : 0u) + (bloom ? 2u : 0u) + (grade ? 1u : 0u);
  GlProgram& program = composites[slot];
  if (!compositeBuilt[slot]) {
    const std::string defines = "#define SAME_SIZE " + std::to_string(sameSize ? 1 : 0) + "\n#define BLOOM " +
                                std::to_string(bloom ? 1 : 0) + "\n#define GRADE " + std::to_string(grade ? 1 : 0) + "\n";
    std::string error;
    if (!program.build(shaderHeader + defines, glsl::kFullscreenVertex, glsl::kCompositeFragment, error))
      throw std::runtime_error("shader composite (" + defines + "): " + error);
    compositeBuilt[slot] = true;
  }
  return program;
}

void GlRenderer::Impl::drawPost(Scene* scene, int width, int height) {
  const Camera* camera = scene ? Camera::main(*scene) : nullptr;
  const Bloom* bloom = bloomOn(camera);
  const ColorCorrection* grade = gradeOn(camera);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  if (bloom != nullptr) {
    glBindFramebuffer(GL_FRAMEBUFFER, bloomA.fbo);
    glViewport(0, 0, bloomA.width, bloomA.height);
    bright.use();
    bright.set("uScene", 0);
    bright.set("uThreshold", bloom->threshold);
    glBindTexture(GL_TEXTURE_2D, sceneTarget.color);
    fullscreen();
    blur.use();
    blur.set("uSource", 0);
    glBindFramebuffer(GL_FRAMEBUFFER, bloomB.fbo);
    blur.set("uTexel", glm::vec2(1.0f / static_cast<float>(bloomA.width), 1.0f / static_cast<float>(bloomA.height)));
    glBindTexture(GL_TEXTURE_2D, bloomA.color);
    fullscreen();
  }
  glBindFramebuffer(GL_FRAMEBUFFER, outputFbo());
  glViewport(0, 0, width, height);
  GlProgram& composite = compositeFor(sceneTarget.width == width && sceneTarget.height == height, bloom != nullptr,
                                      grade != nullptr);
  composite.use();
  composite.set("uScene", 0);
  composite.set("uBloom", 1);
  if (bloom != nullptr) composite.set("uBloomIntensity", bloom->intensity);
  if (grade != nullptr) {
    composite.set("uSaturation", grade->saturation);
    composite.set("uContrast", grade->contrast);
    composite.set("uBrightness", grade->brightness);
    composite.set("uTint", grade->tint);
    composite.set("uVignette", grade->vignette);
  }
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, bloom ? bloomB.color : resources.white());
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, sceneTarget.color);
  fullscreen();
}

}  // namespace rb
