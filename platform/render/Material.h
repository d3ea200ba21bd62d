#pragma once
// How a renderer's surface looks. "_Alpha" is the transparency property game code animates.
// Textures are named: the procedural ones ("grass", "rock", "snow", "track", "bark", "leaves",
// "ball", "checker") are made at start-up; the colour multiplies the mesh's vertex colours.
#include <glm/glm.hpp>
#include <string>
#include <string_view>

namespace rb {

struct Material {
  glm::vec4 color{1.0f};
  std::string texture;   // a procedural texture by name; empty: a fine world-space noise only
  float alpha = 1.0f;    // the "_Alpha" property: below 1 the surface is drawn blended
  bool unlit = false;
  float glossiness = 0.2f;  // 0 matte .. 1 mirror-like highlight
  glm::vec3 emission{0.0f};
  float textureScale = 1.0f;  // texture repeats per uv unit (or per 100 world units without uvs)

  // Float properties by name, as effects and animations address them.
  bool setFloat(std::string_view name, float value) {
    if (name == "_Alpha") alpha = value;
    else if (name == "_Glossiness") glossiness = value;
    else return false;
    return true;
  }
  float getFloat(std::string_view name) const { return name == "_Glossiness" ? glossiness : name == "_Alpha" ? alpha : 0.0f; }
};

}  // namespace rb
