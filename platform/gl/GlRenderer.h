#pragma once
// The OpenGL back end. Per frame: the visibility pass, then for each camera, from the scene's
// render list, the sun's shadow map, opaque meshes, the sky, blended meshes back to front, and
// trails, particles, sprites and 3D text back to front, into an offscreen target; bloom and
// colour correction when the main camera has them on; the UI, the screen fade and the overlay on
// top. The scene is composed straight into the window's back buffer, or, for screenshots and
// for showing one frame again, into a target of its own where it stays until the next frame.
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
  // Where the next frames are composed: into the default framebuffer (the window's back buffer,
  // nothing to copy), or, off (the default), into the kept frame's own target.
  void setDrawsIntoWindow(bool on);
  // The last frame is in its own target: capture() reads it and present() can show it again.
  bool frameKept() const;
  // Copies a kept frame to the default framebuffer; a frame drawn into the window is there already.
  void present();
  // Lines drawn in the top-left corner over everything (the frame-time overlay); empty: none.
  void setOverlay(std::vector<std::string> lines);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace rb
