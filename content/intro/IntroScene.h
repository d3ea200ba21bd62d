#pragma once
// The intro scene "intro": the opening cinematic over a mountain valley (Anim_Intro_Control)
// that ends in loading the training course "level_00".
#include <glm/glm.hpp>

namespace rb {

class Scene;

void buildIntroScene(Scene& scene);

namespace intro {
// The valley's ground height at a point (world units), for the scene and its tests.
float groundHeight(float x, float z);
// The rock of shot 13, where it stands before it breaks loose.
glm::vec3 boulderPosition();
}  // namespace intro

}  // namespace rb
