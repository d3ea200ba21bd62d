#pragma once
// How a renderer's surface looks. "_Alpha" is the transparency property game code animates.
#include <glm/glm.hpp>
#include <string>

namespace rb {

struct Material {
  glm::vec4 color{1.0f};
  std::string texture;   // a procedural or file texture by name; empty: none
  float alpha = 1.0f;    // the "_Alpha" property: below 1 the surface is drawn blended
  bool unlit = false;
  float glossiness = 0.2f;
  glm::vec3 emission{0.0f};
};

}  // namespace rb
