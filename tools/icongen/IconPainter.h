#pragma once
// The game's icon as a picture function: a red ball with a white band rolling on a green slope
// under snowy peaks, on a rounded square of sky. Drawn in the unit square (u right, v down) so
// every size is the same picture, each pixel the mean of a grid of samples.
#include <cstdint>
#include <vector>

namespace icongen {

struct Rgba {
  float r = 0, g = 0, b = 0, a = 0;  // premultiplied by a
};

// The picture at one point of the unit square.
Rgba paintIcon(float u, float v);

// `size` x `size` pixels, 8-bit RGBA rows top to bottom (straight alpha, as PNG keeps it).
std::vector<std::uint8_t> renderIcon(int size);

}  // namespace icongen
