#include "tools/icongen/IconPainter.h"

#include <algorithm>
#include <cmath>

namespace icongen {

namespace {

struct Colour {
  float r, g, b;
};

Colour mix(Colour a, Colour b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
Colour scaled(Colour c, float k) { return {c.r * k, c.g * k, c.b * k}; }

// The rounded square the picture lives in, inset so the icon keeps the usual hicolor margin.
bool insideTile(float u, float v) {
  constexpr float kInset = 0.04f;
  constexpr float kCorner = 0.2f;
  const float x = std::max(std::abs(u - 0.5f) - (0.5f - kInset - kCorner), 0.0f);
  const float y = std::max(std::abs(v - 0.5f) - (0.5f - kInset - kCorner), 0.0f);
  return x * x + y * y <= kCorner * kCorner;
}

Colour sky(float v) { return mix({0.28f, 0.58f, 0.92f}, {0.82f, 0.91f, 0.98f}, std::clamp(v / 0.62f, 0.0f, 1.0f)); }

// The far ridge: three peaks; its top edge at u, in v (smaller is higher).
float ridgeTop(float u) {
  constexpr float kPeaks[][2] = {{0.2f, 0.26f}, {0.55f, 0.36f}, {0.86f, 0.22f}};
  float top = 1.0f;
  for (const auto& peak : kPeaks) top = std::min(top, peak[1] + 1.15f * std::abs(u - peak[0]));
  return top;
}

float slopeTop(float u) { return 0.6f + 0.1f * u; }

constexpr float kBallU = 0.48f, kBallV = 0.6f, kBallRadius = 0.27f;

Colour scenery(float u, float v) {
  if (v >= slopeTop(u)) {
    const Colour grass = mix({0.36f, 0.7f, 0.28f}, {0.18f, 0.45f, 0.16f}, std::clamp((v - 0.6f) / 0.35f, 0.0f, 1.0f));
    // The ball's shadow on the slope.
    const float du = (u - (kBallU + 0.05f)) / 0.27f, dv = (v - 0.86f) / 0.06f;
    return du * du + dv * dv <= 1.0f ? scaled(grass, 0.6f) : grass;
  }
  const float top = ridgeTop(u);
  // Snow above one line: caps on the two high peaks, none on the low one.
  if (v >= top) return v < 0.34f ? Colour{0.95f, 0.97f, 1.0f} : Colour{0.44f, 0.54f, 0.7f};
  return sky(v);
}

// The ball, lit from the upper left, with a white band about a tilted axis; false outside it.
bool ball(float u, float v, Colour& out) {
  const float x = (u - kBallU) / kBallRadius, y = (v - kBallV) / kBallRadius;
  const float d2 = x * x + y * y;
  if (d2 > 1.0f) return false;
  const float z = std::sqrt(1.0f - d2);
  const float lx = -0.5f, ly = -0.62f, lz = 0.6f;  // towards the light, unit length
  const float diffuse = std::max(0.0f, x * lx + y * ly + z * lz);
  // Half vector between the light and the viewer (0, 0, 1).
  const float hx = lx, hy = ly, hz = lz + 1.0f;
  const float hl = std::sqrt(hx * hx + hy * hy + hz * hz);
  const float specular = std::pow(std::max(0.0f, (x * hx + y * hy + z * hz) / hl), 40.0f);
  const float band = std::abs(x * 0.62f + y * -0.35f + z * 0.7f);
  const Colour paint = band < 0.16f ? Colour{0.97f, 0.96f, 0.92f} : Colour{0.9f, 0.2f, 0.12f};
  Colour lit = scaled(paint, 0.28f + 0.72f * diffuse);
  lit = mix(lit, {1.0f, 1.0f, 1.0f}, 0.85f * specular);
  // A dark rim keeps the ball's outline readable at 16 pixels.
  out = d2 > 0.86f ? scaled(lit, 0.45f) : lit;
  return true;
}

}  // namespace

Rgba paintIcon(float u, float v) {
  Colour c;
  if (!ball(u, v, c)) {
    if (!insideTile(u, v)) return {};
    c = scenery(u, v);
  }
  return {c.r, c.g, c.b, 1.0f};
}

std::vector<std::uint8_t> renderIcon(int size) {
  constexpr int kGrid = 6;  // samples per pixel side
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4);
  auto byte = [](float x) { return static_cast<std::uint8_t>(std::lround(std::clamp(x, 0.0f, 1.0f) * 255.0f)); };
  for (int py = 0; py < size; ++py) {
    for (int px = 0; px < size; ++px) {
      Rgba sum;
      for (int sy = 0; sy < kGrid; ++sy) {
        for (int sx = 0; sx < kGrid; ++sx) {
          const float u = (static_cast<float>(px) + (static_cast<float>(sx) + 0.5f) / kGrid) / static_cast<float>(size);
          const float v = (static_cast<float>(py) + (static_cast<float>(sy) + 0.5f) / kGrid) / static_cast<float>(size);
          const Rgba s = paintIcon(u, v);
          sum.r += s.r, sum.g += s.g, sum.b += s.b, sum.a += s.a;
        }
      }
      const float n = kGrid * kGrid;
      const float a = sum.a / n;
      std::uint8_t* p = &pixels[(static_cast<std::size_t>(py) * static_cast<std::size_t>(size) + static_cast<std::size_t>(px)) * 4];
      p[0] = a > 0 ? byte(sum.r / n / a) : 0;
      p[1] = a > 0 ? byte(sum.g / n / a) : 0;
      p[2] = a > 0 ? byte(sum.b / n / a) : 0;
      p[3] = byte(a);
    }
  }
  return pixels;
}

}  // namespace icongen
