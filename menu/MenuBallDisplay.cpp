/*
 * At scene start the stored ball number is kept for shownRecord(), even without a body, and its
 * look supplies the material's opaque colour and texture.
 */
#include "menu/MenuBallDisplay.h"

#include "platform/render/MeshRenderer.h"
#include "race/shared/BallLooks.h"
#include "store/Records.h"

namespace rb {

void MenuBallDisplay::start() {
  shown_ = Records::getInt(key::flags::ballInUse);
  if (body == nullptr) return;
  const BallLook& look = BallLooks::game().of(shown_);
  body->material.color = glm::vec4(look.color, 1.0f);
  body->material.texture = look.texture;
}

}  // namespace rb
