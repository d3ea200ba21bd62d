#pragma once
// A hint text over a ball (the shadow ball's "Your best run", the rival's "Your rival"): a
// billboard text on a dark see-through backing, both transparent until its help component
// fades them in.
#include <string_view>

#include <glm/vec3.hpp>

namespace rb {

class GameObject;
class TextMesh;
struct Material;

struct BallHint {
  GameObject* object = nullptr;  // where the hint's help component goes
  TextMesh* text = nullptr;
  Material* backing = nullptr;
};

struct BallHintLook {
  glm::vec3 textColor;
  glm::vec3 backingColor;
  float width;  // in ball radii
};

BallHint addBallHint(GameObject& ball, std::string_view name, float radius, const BallHintLook& look);

}  // namespace rb
