#pragma once
// What the physics layer tells components about a contact between two solid bodies.
#include <glm/glm.hpp>
#include <vector>

namespace rb {

class GameObject;

struct ContactPoint {
  glm::vec3 point{0.0f};   // world position, on the other body's surface
  glm::vec3 normal{0.0f};  // unit, pointing from the other body towards this one
  float separation = 0.0f; // <= 0 while touching
  float impulse = 0.0f;    // the solver's impulse along the normal (N·s)
};

struct Collision {
  GameObject* other = nullptr;        // the body this component's object touched
  glm::vec3 relativeVelocity{0.0f};   // this body's velocity minus the other's, before the solve
  std::vector<ContactPoint> contacts;
};

}  // namespace rb
