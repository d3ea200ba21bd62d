#pragma once
// The headless renderer: no pixels, the same state. It runs the visibility pass every frame so
// onBecameVisible / onBecameInvisible arrive exactly as they would in the window.
#include "platform/render/RenderBackend.h"

namespace rb {

class NullRenderer : public RenderBackend {
 public:
  void renderFrame(Engine& engine) override;
  bool capture(Image&) override { return false; }
  bool draws() const override { return false; }
  int visibleCount() const { return visible_; }

 private:
  int visible_ = 0;
};

}  // namespace rb
