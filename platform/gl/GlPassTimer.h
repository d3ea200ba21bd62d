#pragma once
// RB_GL_PROFILE=1 prints how long each pass of every frame took, one line a frame. Each mark
// waits for the GPU, so the frame itself gets slower; off, a mark costs nothing.
#include <chrono>

namespace rb {

class GlPassTimer {
 public:
  GlPassTimer();
  // The time since the last mark, under the name of the pass that just ended.
  void mark(const char* pass);
  void endFrame();

 private:
  bool on_;
  std::chrono::steady_clock::time_point last_;
};

}  // namespace rb
