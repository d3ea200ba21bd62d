// The procedural sky behind the opaque meshes: one full-screen triangle at the far plane, each
// pixel's ray through the camera shaded from the ground to the zenith with the sun's disc and,
// under fog, a haze toward the horizon (the gradient and haze read from a row of texels worked
// out once per sky, SkyGradient). It writes no depth, so blended meshes still test against
// what was drawn before it.
#include <array>
#include <cmath>
#include <vector>

#include "platform/gl/GlRendererImpl.h"
#include "platform/gl/GlView.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SkyGradient.h"
#include "platform/render/SkyMaterial.h"

namespace rb {

namespace {

constexpr int kGradientTexels = 512;

}  // namespace

void GlRenderer::Impl::updateSkyGradient(const SkyMaterial& skyMaterial, float haze) {
  const std::array<float, 10> key{skyMaterial.zenithColor.r, skyMaterial.zenithColor.g, skyMaterial.zenithColor.b,
                                  skyMaterial.horizonColor.r, skyMaterial.horizonColor.g, skyMaterial.horizonColor.b,
                                  skyMaterial.groundColor.r, skyMaterial.groundColor.g, skyMaterial.groundColor.b,
                                  haze};
  if (skyGradient != 0 && key == skyGradientKey) return;
  skyGradientKey = key;
  const std::vector<SkyGradientTexel> row = skyGradientRow(skyMaterial, haze, kGradientTexels);
  std::vector<float> texels;
  texels.reserve(row.size() * 4);
  for (const SkyGradientTexel& t : row) texels.insert(texels.end(), {t.color.r, t.color.g, t.color.b, t.clear});
  if (skyGradient == 0) {
    glGenTextures(1, &skyGradient);
    glBindTexture(GL_TEXTURE_2D, skyGradient);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  glBindTexture(GL_TEXTURE_2D, skyGradient);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA16F, kGradientTexels, 1, 0, GL_RGBA, GL_FLOAT, texels.data());
}

void GlRenderer::Impl::drawSky(const GlView& view, const SkyMaterial& skyMaterial, const RenderSettings& settings) {
  const float tanHalf = std::tan(glm::radians(view.camera->fieldOfView) * 0.5f);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  updateSkyGradient(skyMaterial, settings.fog ? 0.65f : 0.0f);
  glBindTexture(GL_TEXTURE_2D, skyGradient);
  sky.use();
  sky.set("uCameraToWorld", glm::mat3(view.right, view.up, -view.forward));
  sky.set("uTanHalf", glm::vec2(tanHalf * view.aspect, tanHalf));
  sky.set("uGradient", 0);
  sky.set("uSunColor", skyMaterial.sunColor);
  sky.set("uIntensity", skyMaterial.intensity);
  sky.set("uFogColor", settings.fogColor);
  sky.set("uSunDir", -view.sun.direction);
  sky.set("uSunDisc", glm::vec2(std::cos(skyMaterial.sunSize), std::cos(skyMaterial.sunSize * 0.85f)));
  glDepthMask(GL_FALSE);
  fullscreen();
  glDepthMask(GL_TRUE);
  glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace rb
