#pragma once
// A procedural sky: a gradient from the zenith to the horizon and a sun disc. "_Intensity"
// scales its brightness (times of day animate it). Shared between scenes' settings by pointer.
#include <glm/glm.hpp>
#include <memory>
#include <string_view>

namespace rb {

struct SkyMaterial {
  glm::vec3 zenithColor{0.25f, 0.47f, 0.85f};
  glm::vec3 horizonColor{0.78f, 0.87f, 0.96f};
  glm::vec3 groundColor{0.42f, 0.45f, 0.47f};
  glm::vec3 sunColor{1.0f, 0.95f, 0.8f};
  float sunSize = 0.035f;   // angular radius of the disc, radians
  float intensity = 1.0f;   // "_Intensity"

  bool setFloat(std::string_view name, float value) {
    if (name == "_Intensity") intensity = value;
    else if (name == "_SunSize") sunSize = value;
    else return false;
    return true;
  }
  float getFloat(std::string_view name) const {
    return name == "_Intensity" ? intensity : name == "_SunSize" ? sunSize : 0.0f;
  }
};

using SkyMaterialRef = std::shared_ptr<SkyMaterial>;

}  // namespace rb
