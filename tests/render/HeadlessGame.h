#pragma once
// An engine whose end of frame is the null renderer, as in a headless run, with the quality
// service the passes read.
#include "platform/core/Engine.h"
#include "platform/core/EngineHook.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/NullRenderer.h"

namespace rb::test {

struct HeadlessGame : EngineHook {
  Engine engine;
  NullRenderer renderer;
  GraphicsQuality quality;
  HeadlessGame() {
    engine.addHook(*this);
    engine.services().provide(quality);
  }
  ~HeadlessGame() override { engine.removeHook(*this); }
  void endFrame(Engine& e) override { renderer.renderFrame(e); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(20'000);
  }
};

}  // namespace rb::test
