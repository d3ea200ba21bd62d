/*
 * Paints textures by name from code. makeTexture picks a branch for the name and hands paint a
 * small function from uv to colour, which paint calls once per texel. Surface patterns draw on
 * value noise built from an integer hash, so the same name gives the same picture on each run.
 * Sprites are mostly white shapes held in the alpha channel, with edges softened by smooth. Badges
 * are made elsewhere, and buttons and abilities have their own painter.
 */
#include "platform/render/ProceduralTextures.h"

#include "platform/render/BadgeTextures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>

namespace rb {

namespace {

// The casts to unsigned matter: these products overflow, which wraps for unsigned numbers but is
// undefined for signed ones.
std::uint32_t hash(int x, int y, int seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                    static_cast<std::uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}

float lattice(int x, int y, int period, int seed) {
  // The second modulo brings negatives into range: with period 8, -1 becomes 7. Column 8 becomes
  // 0, which is what joins opposite edges of a tile.
  x = ((x % period) + period) % period;
  y = ((y % period) + period) % period;
  return static_cast<float>(hash(x, y, seed) & 0xFFFFu) / 65535.0f;
}

// Periodic value noise in 0..1; u, v in 0..1 tile exactly.
float noise(float u, float v, int period, int seed) {
  const float x = u * static_cast<float>(period);
  const float y = v * static_cast<float>(period);
  const int xi = static_cast<int>(std::floor(x));
  const int yi = static_cast<int>(std::floor(y));
  float fx = x - static_cast<float>(xi);
  float fy = y - static_cast<float>(yi);
  // Easing the fractions flattens the slope at lattice points, so the cell borders do not show as
  // creases.
  fx = fx * fx * (3.0f - 2.0f * fx);
  fy = fy * fy * (3.0f - 2.0f * fy);
  const float a = lattice(xi, yi, period, seed);
  const float b = lattice(xi + 1, yi, period, seed);
  const float c = lattice(xi, yi + 1, period, seed);
  const float d = lattice(xi + 1, yi + 1, period, seed);
  return glm::mix(glm::mix(a, b, fx), glm::mix(c, d, fx), fy);
}

// Sums octaves of doubling frequency and halving weight. Doubling a whole period keeps it whole,
// so the sum still tiles. Dividing by the weights, 0.875 for three octaves, brings it back to
// 0..1; octaves must be at least 1.
float fbm(float u, float v, int basePeriod, int octaves, int seed) {
  float sum = 0.0f;
  float amp = 0.5f;
  float norm = 0.0f;
  int period = basePeriod;
  for (int i = 0; i < octaves; ++i) {
    sum += amp * noise(u, v, period, seed + i);
    norm += amp;
    amp *= 0.5f;
    period *= 2;
  }
  return sum / norm;
}

using Shader = std::function<glm::vec4(float u, float v)>;

Image paint(int size, const Shader& shader) {
  Image image(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Sampling at texel centres keeps the picture symmetric: at size 128 the first u is 0.5/128.
      // The clamp lets shaders overshoot 1, which would not fit a byte. Row 0 is the top, so v
      // grows downwards.
      const glm::vec4 c = glm::clamp(shader((static_cast<float>(x) + 0.5f) / static_cast<float>(size),
                                            (static_cast<float>(y) + 0.5f) / static_cast<float>(size)),
                                     0.0f, 1.0f);
      std::uint8_t* p = image.at(x, y);
      for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(std::lround(c[i] * 255.0f));
    }
  }
  return image;
}

glm::vec4 grey(float v) { return {v, v, v, 1.0f}; }

// Gives 0 up to e0, 1 from e1 and an eased ramp between, 0.5 halfway. e0 must be below e1, as
// equal edges divide by zero.
float smooth(float e0, float e1, float x) {
  const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

// Sprite shapes: centred distance from the middle, 0 at the centre, 1 at the edge.
float radius(float u, float v) { return 2.0f * std::hypot(u - 0.5f, v - 0.5f); }


// The race buttons: a dark, see-through rounded panel (or an orange disc for abilities) with a
// white symbol, so they read over any course.
float roundedMask(float u, float v, float corner, float inset) {
  // Measures how far a point lies outside an inner box shrunk by the corner radius. With corner
  // 0.16 and inset 0.03 that box reaches 0.31 from the middle, so at u = 0.97 on the middle row
  // the distance is 0.16 and the mask is 0.
  const float half = 0.5f - inset;
  const float dx = std::max(0.0f, std::abs(u - 0.5f) - (half - corner));
  const float dy = std::max(0.0f, std::abs(v - 0.5f) - (half - corner));
  return 1.0f - smooth(corner - 0.015f, corner, std::hypot(dx, dy));
}

glm::vec4 overPanel(float panel, float symbol, const glm::vec3& base, float baseAlpha) {
  const glm::vec3 c = glm::mix(base, glm::vec3(1.0f), symbol);
  // The larger alpha wins, so a symbol is opaque on a see-through panel. It would also show where
  // the panel is absent.
  return {c, std::max(panel * baseAlpha, symbol)};
}

// A triangle pointing along +u (dir 1) or -u (dir -1), centred, of the given half size.
float triangle(float u, float v, float dir, float half) {
  const float x = (u - 0.5f) * dir;  // -half at the base, +half at the tip
  const float y = std::abs(v - 0.5f);
  if (x < -half || x > half) return 0.0f;
  // Half the height at x, shrinking to zero at the tip: with half 0.16 the base reaches 0.288
  // either side. Only the slanted sides are softened.
  const float width = (half - x) * 0.9f;
  return 1.0f - smooth(width - 0.01f, width + 0.01f, y);
}

Image buttonTexture(std::string_view name) {
  const glm::vec3 dark{0.08f, 0.10f, 0.14f};
  const glm::vec3 orange{0.96f, 0.58f, 0.16f};
  if (name == "button_left" || name == "button_right") {
    const float dir = name == "button_left" ? -1.0f : 1.0f;
    return paint(128, [dir, dark](float u, float v) {
      return overPanel(roundedMask(u, v, 0.16f, 0.03f), triangle(u, v, dir, 0.16f), dark, 0.55f);
    });
  }
  if (name == "button_menu")
    return paint(128, [dark](float u, float v) {
      // Two upright bars, spanning u 0.36 to 0.46 and 0.54 to 0.64.
      const bool bar = std::abs(v - 0.5f) < 0.2f && (std::abs(u - 0.41f) < 0.05f || std::abs(u - 0.59f) < 0.05f);
      return overPanel(roundedMask(u, v, 0.2f, 0.03f), bar ? 1.0f : 0.0f, dark, 0.6f);
    });
  if (!name.starts_with("abil_")) return {};
  // The captured name is only a view, which is enough because paint finishes with the function
  // before returning.
  return paint(128, [name, orange](float u, float v) {
    const float disc = 1.0f - smooth(0.9f, 0.96f, radius(u, v));
    float symbol = 0.0f;
    if (name == "abil_protect") {
      const float r = radius(u, v);
      // A soft ring: it fades in over 0.38 to 0.44 and out over 0.54 to 0.6.
      symbol = smooth(0.38f, 0.44f, r) * (1.0f - smooth(0.54f, 0.6f, r));
    } else if (name == "abil_jump") {
      // Swapping u and v stands the triangle upright, and direction -1 puts its tip at v = 0.3,
      // towards the top. The shaft continues below the base.
      symbol = std::max(triangle(v, u, -1.0f, 0.2f), std::abs(u - 0.5f) < 0.05f && v > 0.5f && v < 0.75f ? 1.0f : 0.0f);
    } else if (name == "abil_speed") {
      // Shifting u moves the triangles to centres 0.4 and 0.6; they overlap slightly, like a
      // fast-forward sign.
      symbol = std::max(triangle(u + 0.1f, v, 1.0f, 0.13f), triangle(u - 0.1f, v, 1.0f, 0.13f));
    } else {  // slow time: a clock face
      // Any other "abil_" name ends up here, so "abil_slowtime" and "abil_time" share one picture.
      const float r = radius(u, v);
      const bool ring = r > 0.46f && r < 0.56f;
      const bool hands = (std::abs(u - 0.5f) < 0.035f && v > 0.3f && v < 0.52f) ||
                         (std::abs(v - 0.5f) < 0.035f && u > 0.48f && u < 0.66f);
      symbol = ring || hands ? 1.0f : 0.0f;
    }
    // Multiplying by the disc keeps the symbol from showing outside it.
    return overPanel(disc, symbol * disc, orange, 0.95f);
  });
}

}  // namespace

// A list apart from the branches of makeTexture: a new texture needs an entry here as well as a
// branch there.
const std::vector<std::string_view>& proceduralTextureNames() {
  static const std::vector<std::string_view> names = {"detail", "grass", "rock",  "snow",   "track",  "bark",
                                                      "leaves", "ball",  "ball_stripes", "ball_rings", "ball_stars", "checker", "circle", "glow",  "ring",
                                                      "spark",  "star",  "arrow", "rounded",
                                                      "button_left", "button_right", "button_menu",
                                                      "abil_protect", "abil_jump", "abil_speed",
                                                      "abil_slowtime", "abil_time",
                                                      "medal_gold", "medal_silver", "medal_bronze", "medal_none", "icon_enemy",
                                                      "card_1", "card_2", "card_3", "card_4", "card_5"};
  return names;
}

// Any "abil_" name counts as a sprite, but buttons are matched one by one, so a new button must be
// added here.
bool isSpriteTexture(std::string_view name) {
  return name == "circle" || name == "glow" || name == "ring" || name == "spark" || name == "star" ||
         name == "arrow" || name == "rounded" || name == "button_left" || name == "button_right" ||
         name == "button_menu" || name.starts_with("abil_") || isBadgeTexture(name);
}

// Prefixes are tested before single names, so a name starting with "button_" or "abil_" never
// reaches the branches below. An unknown name gives an empty image, as the final return does.
Image makeTexture(std::string_view name) {
  if (isBadgeTexture(name)) return makeBadgeTexture(name);
  if (name.starts_with("button_") || name.starts_with("abil_")) return buttonTexture(name);
  // Surfaces are near-white detail that multiplies vertex and material colours, so one texture
  // serves every tint of grass or rock.
  if (name == "detail")
    return paint(256, [](float u, float v) { return grey(0.8f + 0.4f * fbm(u, v, 8, 5, 11)); });
  if (name == "grass")
    return paint(256, [](float u, float v) {
      const float patches = fbm(u, v, 4, 3, 21);
      // Reading v at a quarter of the rate stretches the noise cells to 2 by 8 texels, which makes
      // them look like blades.
      const float blades = noise(u, v * 0.25f, 128, 22);
      const float g = 0.78f + 0.25f * patches + 0.18f * (blades - 0.5f);
      return glm::vec4(g * 0.93f, g, g * 0.86f, 1.0f);
    });
  if (name == "rock")
    return paint(256, [](float u, float v) {
      // Six whole sine waves along v let the strata meet at the tile's edges; the noise inside the
      // sine bends the layers.
      const float strata = 0.5f + 0.5f * std::sin((v + 0.15f * fbm(u, v, 4, 3, 31)) * 6.2831853f * 6.0f);
      const float grain = fbm(u, v, 16, 3, 32);
      return grey(0.68f + 0.22f * strata + 0.3f * (grain - 0.5f));
    });
  if (name == "snow")
    return paint(256, [](float u, float v) {
      const float drift = fbm(u, v, 4, 4, 41);
      // One lattice cell per texel, so about 1.5 percent of single texels glint. The 256 here must
      // follow the painted size.
      const float sparkle = lattice(static_cast<int>(u * 256), static_cast<int>(v * 256), 256, 42) > 0.985f ? 0.08f : 0.0f;
      const float s = 0.9f + 0.1f * drift + sparkle;
      return glm::vec4(s * 0.96f, s * 0.98f, s, 1.0f);
    });
  if (name == "track")
    // u runs across the track (0 left edge, 1 right), v along it; red-white kerbs at the edges,
    // a dashed centre line: both show speed as they stream past.
    return paint(256, [](float u, float v) {
      const float grain = 0.46f + 0.16f * fbm(u, v, 16, 3, 51) + 0.05f * (lattice(static_cast<int>(u * 256), static_cast<int>(v * 256), 256, 52) - 0.5f);
      glm::vec4 c(grain, grain, grain * 1.04f, 1.0f);
      // Distance to the nearer side, so both kerbs come from one test. The bands run inwards: kerb
      // below 0.06, white line below 0.075, then asphalt.
      const float edge = std::min(u, 1.0f - u);
      if (edge < 0.06f) {
        // Eight red and white pairs per tile, each block 16 texels long.
        const bool red = std::fmod(v * 8.0f, 1.0f) < 0.5f;
        c = red ? glm::vec4(0.85f, 0.12f, 0.1f, 1.0f) : glm::vec4(0.95f, 0.95f, 0.95f, 1.0f);
      } else if (edge < 0.075f) {
        c = glm::vec4(0.98f, 0.98f, 0.98f, 1.0f);
      } else if (std::abs(u - 0.5f) < 0.012f && std::fmod(v * 4.0f, 1.0f) < 0.5f) {
        // Four dashes per tile, each as long as the gap after it.
        c = glm::vec4(1.0f, 0.92f, 0.55f, 1.0f);
      }
      return c;
    });
  if (name == "bark")
    return paint(128, [](float u, float v) {
      // Cells 4 texels wide and 32 long turn the noise into ridges along v.
      const float ridges = noise(u, v * 0.125f, 32, 61);
      return glm::vec4(glm::vec3(0.7f + 0.35f * ridges), 1.0f);
    });
  if (name == "leaves")
    return paint(128, [](float u, float v) {
      const float clumps = fbm(u, v, 8, 3, 71);
      // Ranges from 0.7 to 1.15; where the noise passes two thirds, green clips to full in paint.
      const float l = 0.7f + 0.45f * clumps;
      return glm::vec4(l * 0.9f, l, l * 0.85f, 1.0f);
    });
  if (name == "ball")
    // Two-tone bands and spots: the roll reads at a glance.
    return paint(256, [](float u, float v) {
      const bool band = std::abs(v - 0.5f) < 0.08f;
      // Six spots around u, in two rows at v 0.2 to 0.3 and 0.7 to 0.8, clear of the band.
      const bool spot = std::fmod(u * 6.0f, 1.0f) < 0.18f && std::abs(v - 0.5f) > 0.2f && std::abs(v - 0.5f) < 0.3f;
      const float g = 0.92f + 0.08f * fbm(u, v, 8, 2, 81);
      if (band) return glm::vec4(0.18f, 0.18f, 0.22f, 1.0f);
      if (spot) return glm::vec4(1.0f, 1.0f, 1.0f, 1.0f);
      return grey(g);
    });
  // The other balls' patterns: each reads differently from a distance, the colour comes from
  // the ball's material.
  if (name == "ball_stripes")
    return paint(256, [](float u, float v) {
      // Adding 8 keeps the argument positive, as fmod keeps the sign. At u = 0, v = 0.75 the
      // wobble is -0.6, which would pass as a stripe; with 8 added the remainder is 0.4 and it
      // does not.
      const bool stripe = std::fmod(u * 8.0f + std::sin(v * 6.2831853f) * 0.6f + 8.0f, 1.0f) < 0.28f;
      const float g = 0.92f + 0.08f * fbm(u, v, 8, 2, 82);
      return stripe ? glm::vec4(0.16f, 0.14f, 0.12f, 1.0f) : grey(g);
    });
  if (name == "ball_rings")
    return paint(256, [](float u, float v) {
      const float ring = std::abs(std::fmod(v * 6.0f, 1.0f) - 0.5f);
      const float g = 0.92f + 0.08f * fbm(u, v, 8, 2, 83);
      // The white core is tested before its dark border; the other way round, the border would
      // cover it.
      if (ring < 0.1f) return glm::vec4(1.0f, 1.0f, 1.0f, 1.0f);
      if (ring < 0.16f) return glm::vec4(0.12f, 0.14f, 0.2f, 1.0f);
      return grey(g);
    });
  if (name == "ball_stars")
    return paint(256, [](float u, float v) {
      // A lattice of small bright dots, denser towards the equator, like stars on a night sky.
      const float cu = std::fmod(u * 10.0f, 1.0f) - 0.5f;
      const float cv = std::fmod(v * 6.0f, 1.0f) - 0.5f;
      // Compares squares, so the dot's radius is 0.2 of a cell. Ten cells across and six down make
      // it narrower in u than in v.
      const bool dot = cu * cu + cv * cv < 0.04f;
      const float g = 0.55f + 0.15f * fbm(u, v, 8, 2, 84);
      return dot ? glm::vec4(1.0f, 1.0f, 0.92f, 1.0f) : grey(g);
    });
  if (name == "checker")
    return paint(64, [](float u, float v) {
      // Eight by eight squares of 8 texels; the top left one is dark.
      const bool dark = (static_cast<int>(u * 8) + static_cast<int>(v * 8)) % 2 == 0;
      return dark ? grey(0.08f) : grey(0.97f);
    });
  if (name == "circle")
    return paint(128, [](float u, float v) { return glm::vec4(1.0f, 1.0f, 1.0f, 1.0f - smooth(0.9f, 1.0f, radius(u, v))); });
  if (name == "glow")
    return paint(128, [](float u, float v) {
      // The radius reaches 1.41 in the corners, where the square below would rise again to about
      // 0.17; the cap keeps them clear.
      const float r = std::min(1.0f, radius(u, v));
      return glm::vec4(1.0f, 1.0f, 1.0f, (1.0f - r) * (1.0f - r));
    });
  if (name == "ring")
    return paint(128, [](float u, float v) {
      const float r = radius(u, v);
      return glm::vec4(1.0f, 1.0f, 1.0f, smooth(0.7f, 0.78f, r) * (1.0f - smooth(0.9f, 0.98f, r)));
    });
  if (name == "spark")
    return paint(64, [](float u, float v) {
      const float r = std::min(1.0f, radius(u, v));
      // The cube falls off faster than the glow's square: halfway out, 0.125 against 0.25.
      return glm::vec4(1.0f, 1.0f, 1.0f, std::pow(1.0f - r, 3.0f));
    });
  if (name == "star")
    return paint(128, [](float u, float v) {
      // Five points: the edge runs from the inner radius between the points to the tips.
      constexpr float kSector = 6.2831853f / 5.0f;
      // Angle zero points up, which puts a tip at the top. The full turn added keeps fmod's
      // argument positive.
      const float a = std::atan2(u - 0.5f, 0.5f - v) + 6.2831853f;
      const float t = std::abs(std::fmod(a, kSector) / kSector - 0.5f) * 2.0f;  // 0 between points, 1 at a tip
      // The edge lies at 0.42 between points and 0.94 at a tip; squaring t pulls the sides in, so
      // halfway it is 0.55 rather than 0.68.
      const float edge = 0.42f + 0.52f * t * t;
      return glm::vec4(1.0f, 1.0f, 1.0f, 1.0f - smooth(edge - 0.04f, edge + 0.02f, radius(u, v)));
    });
  if (name == "arrow")
    return paint(128, [](float u, float v) {
      // Pointing up: a triangle head over a shaft.
      const bool head = v < 0.55f && std::abs(u - 0.5f) < (v - 0.1f) * 0.8f;
      // Starts where the head ends: there the head is about 0.36 to either side and the shaft
      // 0.12.
      const bool shaft = v >= 0.55f && v < 0.9f && std::abs(u - 0.5f) < 0.12f;
      return glm::vec4(1.0f, 1.0f, 1.0f, head || shaft ? 1.0f : 0.0f);
    });
  if (name == "rounded")
    return paint(128, [](float u, float v) {
      const float corner = 0.22f;
      // The inner box of roundedMask without an inset, so the straight sides reach the texture's
      // edges.
      const float dx = std::max(0.0f, std::abs(u - 0.5f) - (0.5f - corner));
      const float dy = std::max(0.0f, std::abs(v - 0.5f) - (0.5f - corner));
      return glm::vec4(1.0f, 1.0f, 1.0f, 1.0f - smooth(corner - 0.02f, corner, std::hypot(dx, dy)));
    });
  return {};
}

}  // namespace rb
