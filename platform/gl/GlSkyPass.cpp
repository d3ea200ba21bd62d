// The procedural sky behind the opaque meshes: one full-screen triangle at the far plane, each
// pixel's ray through the camera shaded from the ground to the zenith with the sun's disc and,
// under fog, a haze toward the horizon. It writes no depth, so blended meshes still test against
// what was drawn before it.
#include <cmath>

#include "platform/gl/GlRendererImpl.h"
#include "platform/gl/GlView.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SkyMaterial.h"

namespace rb {

void GlRenderer::Impl::drawSky(const GlView& view, const SkyMaterial& skyMaterial, const RenderSettings& settings) {
  const float tanHalf = std::tan(glm::radians(view.camera->fieldOfView) * 0.5f);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  sky.use();
  sky.set("uCameraToWorld", glm::mat3(view.right, view.up, -view.forward));
  sky.set("uTanHalf", glm::vec2(tanHalf * view.aspect, tanHalf));
  sky.set("uZenith", skyMaterial.zenithColor);
  sky.set("uHorizon", skyMaterial.horizonColor);
  sky.set("uGround", skyMaterial.groundColor);
  sky.set("uSunColor", skyMaterial.sunColor);
  sky.set("uSunDir", -view.sun.direction);
  sky.set("uSunSize", skyMaterial.sunSize);
  sky.set("uIntensity", skyMaterial.intensity);
  sky.set("uFogColor", settings.fogColor);
  sky.set("uHaze", settings.fog ? 0.65f : 0.0f);
  glDepthMask(GL_FALSE);
  fullscreen();
  glDepthMask(GL_TRUE);
}

}  // namespace rb
