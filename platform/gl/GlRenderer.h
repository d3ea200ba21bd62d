#pragma once
// The OpenGL back end. Per frame: the visibility pass, then for each camera, from the scene's
// render list, the sun's shadow map, opaque meshes, the sky, blended meshes back to front, and
// trails, particles, sprites and 3D text back to front, into an offscreen target; bloom and
// colour correction when the main camera has them on; the UI, the screen fade and the overlay on
// top. The finished frame stays in its own target until the next one, so a
// screenshot can be taken at any time and present() copies it to the window.
// Needs a current GL 3.3 core (or GLES 3.0) context for its whole life.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/RenderBackend.h"

namespace rb {

class Log;

class GlRenderer : public RenderBackend {
 public:
  // Throws std::runtime_error when the shaders do not build on this context.
  GlRenderer(Log& log, std::vector<std::filesystem::path> fontDirs);
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;
  ~GlRenderer() override;

  // The drawable size in pixels; 0 follows the engine's Screen service.
  void setSurfaceSize(int width, int height);
  void renderFrame(Engine& engine) override;
  bool capture(Image& out) override;
  bool draws() const override { return true; }
  // Waits until the GPU has finished the frame.
  void finish();
  // Copies the last frame to the default framebuffer (the window's back buffer).
  void present();
  // Lines drawn in the top-left corner over everything (the frame-time overlay); empty: none.
  void setOverlay(std::vector<std::string> lines);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace rb
