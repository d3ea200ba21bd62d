/*
 * Prints to stderr the time between successive marks; endFrame() breaks the line but leaves the
 * clock alone, so a frame's first mark also counts the time since the previous frame's last one.
 */
#include "platform/gl/GlPassTimer.h"

#include <epoxy/gl.h>

#include <cstdio>
#include <cstdlib>

namespace rb {

GlPassTimer::GlPassTimer() : on_(std::getenv("RB_GL_PROFILE") != nullptr), last_(std::chrono::steady_clock::now()) {}

void GlPassTimer::mark(const char* pass) {
  if (!on_) return;
  glFinish();
  const auto now = std::chrono::steady_clock::now();
  std::fprintf(stderr, "%s %.2f  ", pass, std::chrono::duration<double, std::milli>(now - last_).count());
  last_ = now;
}

void GlPassTimer::endFrame() {
  if (on_) std::fprintf(stderr, "\n");
}

}  // namespace rb
