#pragma once
// The device's acceleration in units of g, in the phone's axes (lying face up it reads about
// (0, 0, -1)). An engine service: the accelerometer back end and the console's "tilt" write it,
// tilt steering reads it.
#include <glm/glm.hpp>

namespace rb {

struct TiltInput {
  glm::vec3 acceleration{0.0f, 0.0f, -1.0f};
};

}  // namespace rb
