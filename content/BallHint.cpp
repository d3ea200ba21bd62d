/*
 * Hangs a text and a backing plate on a new child of the ball, sizing both in ball radii, and
 * returns pointers into the finished components so that their alpha can be changed later.
 */
#include "content/BallHint.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/render/Geometry.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"

namespace rb {

BallHint addBallHint(GameObject& ball, std::string_view name, float radius, const BallHintLook& look) {
  GameObject& hint = ball.createChild(std::string(name));
  hint.transform().position = {0.0f, 3.5f * radius, 0.0f};
  auto& text = hint.createChild("Text").addComponent<TextMesh>();
  text.color = {look.textColor, 0.0f};
  text.characterSize = 1.6f * radius;
  text.billboard = true;
  Material backing;
  backing.color = {look.backingColor, 1.0f};
  backing.alpha = 0.0f;
  backing.unlit = true;
  auto& plate =
      hint.createChild("Backing").addComponent<MeshRenderer>(geometry::quad({look.width * radius, 2.4f * radius}), backing);
  // Points at the renderer's own material, since the local one ends with this call.
  return {&hint, &text, &plate.material};
}

}  // namespace rb
