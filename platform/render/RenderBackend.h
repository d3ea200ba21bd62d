#pragma once
// What the frame loop asks of a renderer at the end of a frame. The null back end only runs the
// visibility pass and counts frames; the GL back end also draws.
#include <string>

namespace rb {

class Engine;
struct Image;

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  // Draws (or, headless, only marks visibility for) the engine's current scene.
  virtual void renderFrame(Engine& engine) = 0;
  // The last finished frame as pixels; false when this back end draws nothing.
  virtual bool capture(Image& out) = 0;
  virtual bool draws() const = 0;
  long long framesRendered() const { return frames_; }

 protected:
  long long frames_ = 0;
};

}  // namespace rb
