#include "menu/MenuBallDisplay.h"

#include "platform/render/MeshRenderer.h"
#include "store/Records.h"

namespace rb {

glm::vec4 MenuBallDisplay::ballColor(int record) {
  switch (record) {
    case 29: return {1.0f, 0.82f, 0.15f, 1.0f};  // the jumping ball
    case 30: return {0.2f, 0.55f, 1.0f, 1.0f};   // the speeding ball
    case 31: return {0.7f, 0.35f, 0.95f, 1.0f};  // the time-slowing ball
    default: return {1.0f, 0.5f, 0.1f, 1.0f};    // the first ball
  }
}

void MenuBallDisplay::start() {
  shown_ = Records::getInt(key::flags::ballInUse);
  if (body != nullptr) body->material.color = ballColor(shown_);
}

}  // namespace rb
