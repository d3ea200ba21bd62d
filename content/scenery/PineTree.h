#pragma once
// The low-poly pine of every outdoor scene: a trunk under three cones, vertex-coloured, so a
// forest of them batches into one mesh. At scale 1 it is about 240 world units tall; `hue`
// shifts the green a little so a forest is not uniform.
#include "platform/core/Mesh.h"

namespace rb {

Mesh pineTreeMesh(float scale, float hue);

}  // namespace rb
