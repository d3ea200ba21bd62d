/*
 * Builds one pine as a single mesh by appending a five-sided trunk and three seven-sided cones,
 * whose colour shifts a little from tier to tier.
 */
#include "content/scenery/PineTree.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Geometry.h"

namespace rb {

Mesh pineTreeMesh(float scale, float hue) {
  Mesh tree;
  const glm::vec4 bark{0.4f, 0.28f, 0.18f, 1.0f};
  geometry::append(tree, *geometry::cylinder(9.0f, 80.0f, 5, bark), glm::scale(glm::mat4(1.0f), glm::vec3(scale)));
  // Radius, height and base height of each tier.
  constexpr float kTiers[3][3] = {{75, 120, 55}, {58, 105, 115}, {40, 90, 170}};
  for (int k = 0; k < 3; ++k) {
    const float step = static_cast<float>(k);
    const glm::vec4 leaf{0.12f + 0.03f * step + hue, 0.32f + 0.04f * step, 0.16f + hue * 0.5f, 1.0f};
    // The translation applies after the scaling, so the base height is multiplied by scale here:
    // at scale 2 the middle tier starts at 230.
    const glm::mat4 at = glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(0, kTiers[k][2] * scale, 0)), glm::vec3(scale));
    geometry::append(tree, *geometry::cone(kTiers[k][0], kTiers[k][1], 7, leaf), at);
  }
  return tree;
}

}  // namespace rb
