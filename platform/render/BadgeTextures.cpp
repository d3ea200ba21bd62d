// Medals are a metal disc with a bevelled rim and a star, hanging from a two-stripe ribbon;
// cards are a coloured rounded card with a white symbol. Both are signed distances turned into
// coverage, painted once at start-up like the other procedural sprites.
#include "platform/render/BadgeTextures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>

namespace rb {

namespace {

constexpr int kSize = 128;
constexpr float kTau = 6.2831853f;

float coverage(float distance) { return std::clamp(0.5f - distance * kSize * 0.5f, 0.0f, 1.0f); }

float disc(glm::vec2 p, glm::vec2 centre, float r) { return glm::length(p - centre) - r; }

float box(glm::vec2 p, glm::vec2 centre, glm::vec2 half) {
  const glm::vec2 d = glm::abs(p - centre) - half;
  return glm::length(glm::max(d, 0.0f)) + std::min(std::max(d.x, d.y), 0.0f);
}

float segment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 ab = b - a;
  const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
  return glm::length(p - a - ab * t);
}

// Five points, tip up; outer radius r.
float star(glm::vec2 p, glm::vec2 centre, float r) {
  const glm::vec2 d = p - centre;
  const float a = std::atan2(d.x, -d.y) + kTau;
  const float t = std::abs(std::fmod(a, kTau / 5.0f) / (kTau / 5.0f) - 0.5f) * 2.0f;
  return glm::length(d) - r * (0.45f + 0.55f * t * t);
}

glm::vec4 over(glm::vec4 below, glm::vec3 colour, float alpha) {
  const float a = alpha + below.a * (1.0f - alpha);
  if (a <= 0.0f) return glm::vec4(0.0f);
  return {(colour * alpha + glm::vec3(below) * below.a * (1.0f - alpha)) / a, a};
}

struct Metal {
  glm::vec3 face, rim, ribbonA, ribbonB;
};

glm::vec4 medal(glm::vec2 p, const Metal& m) {
  glm::vec4 c(0.0f);
  // The ribbon: two slanted stripes above the disc.
  for (float side : {-1.0f, 1.0f}) {
    const glm::vec2 q{p.x - 0.5f - side * (0.3f - p.y) * 0.35f, p.y};
    const float stripe = box(q, {0.0f, 0.17f}, {0.09f, 0.17f});
    c = over(c, side < 0 ? m.ribbonA : m.ribbonB, coverage(stripe));
  }
  const glm::vec2 centre{0.5f, 0.62f};
  c = over(c, m.rim, coverage(disc(p, centre, 0.36f)));
  // The face lit from the top left, so the disc reads as metal.
  const float light = 0.85f + 0.3f * glm::dot(glm::normalize(glm::vec2(-1.0f, -1.0f)), (p - centre) / 0.3f) * 0.5f;
  c = over(c, glm::clamp(m.face * light, 0.0f, 1.0f), coverage(disc(p, centre, 0.29f)));
  c = over(c, m.rim, coverage(star(p, centre, 0.2f)));
  return c;
}

glm::vec4 emptyMedal(glm::vec2 p) {
  // A dim socket where a medal would hang: a ring and a faint disc.
  const glm::vec2 centre{0.5f, 0.62f};
  glm::vec4 c = over(glm::vec4(0.0f), {0.3f, 0.33f, 0.38f}, 0.55f * coverage(disc(p, centre, 0.36f)));
  const float ring = std::abs(disc(p, centre, 0.32f)) - 0.025f;
  return over(c, {0.62f, 0.66f, 0.72f}, coverage(ring));
}

// The rival: a red ball with a narrowed white pair of eyes.
glm::vec4 rival(glm::vec2 p) {
  const glm::vec2 centre{0.5f, 0.5f};
  glm::vec4 c = over(glm::vec4(0.0f), {0.45f, 0.06f, 0.06f}, coverage(disc(p, centre, 0.44f)));
  c = over(c, {0.9f, 0.18f, 0.15f}, coverage(disc(p, centre, 0.38f)));
  c = over(c, {1.0f, 0.6f, 0.55f}, 0.8f * coverage(disc(p, {0.38f, 0.33f}, 0.08f)));
  for (float side : {-1.0f, 1.0f}) {
    const glm::vec2 q{(p.x - 0.5f) * side, p.y};
    // An eye slanting down towards the nose.
    const float eye = segment(q, {0.06f, 0.5f}, {0.2f, 0.44f}) - 0.035f;
    c = over(c, glm::vec3(1.0f), coverage(eye));
  }
  return c;
}

// The symbol of each card, white on the card.
float cardSymbol(int card, glm::vec2 p) {
  const glm::vec2 c{0.5f, 0.5f};
  switch (card) {
    case 1: {  // steering: arrows to both sides
      const float left = std::max(std::abs(p.y - 0.5f) - (p.x - 0.14f) * 0.9f, 0.14f - p.x);
      const float right = std::max(std::abs(p.y - 0.5f) - (0.86f - p.x) * 0.9f, p.x - 0.86f);
      const float bar = box(p, c, {0.24f, 0.05f});
      return std::min({std::max(left, p.x - 0.36f), std::max(right, 0.64f - p.x), bar});
    }
    case 2:  // power-ups: a lightning bolt
      return std::min({segment(p, {0.62f, 0.14f}, {0.4f, 0.5f}), segment(p, {0.4f, 0.5f}, {0.6f, 0.5f}),
                       segment(p, {0.6f, 0.5f}, {0.38f, 0.86f})}) -
             0.06f;
    case 3: {  // ability recharge: a clock face
      const float ring = std::abs(disc(p, c, 0.27f)) - 0.05f;
      return std::min({ring, box(p, {0.5f, 0.41f}, {0.04f, 0.11f}), box(p, {0.58f, 0.5f}, {0.1f, 0.04f})});
    }
    case 4:  // experience: a star
      return star(p, {0.5f, 0.52f}, 0.33f);
    default: {  // unbreakable: a shield, square shoulders over a point
      const float shoulders = box(p, {0.5f, 0.37f}, {0.24f, 0.15f});
      const float point = std::max(std::abs(p.x - 0.5f) - (0.82f - p.y) * 0.75f, std::max(p.y - 0.82f, 0.5f - p.y));
      return std::min(shoulders, point);
    }
  }
}

constexpr std::array<glm::vec3, 5> kCardColours = {{{0.22f, 0.58f, 0.95f},
                                                     {0.25f, 0.72f, 0.32f},
                                                     {0.95f, 0.52f, 0.16f},
                                                     {0.62f, 0.32f, 0.9f},
                                                     {0.86f, 0.24f, 0.24f}}};

glm::vec4 card(int number, glm::vec2 p) {
  const glm::vec3 base = kCardColours[static_cast<std::size_t>(number - 1)];
  const float outline = box(p, {0.5f, 0.5f}, {0.4f, 0.46f}) - 0.06f;
  glm::vec4 c = over(glm::vec4(0.0f), base * 0.6f, coverage(outline));
  c = over(c, base, coverage(outline + 0.04f));
  return over(c, glm::vec3(1.0f), coverage(cardSymbol(number, p)));
}

int cardNumber(std::string_view name) {
  if (name.size() != 6 || !name.starts_with("card_") || name[5] < '1' || name[5] > '5') return 0;
  return name[5] - '0';
}

}  // namespace

bool isBadgeTexture(std::string_view name) {
  return name == "icon_enemy" || name == "medal_gold" || name == "medal_silver" || name == "medal_bronze" ||
         name == "medal_none" || cardNumber(name) != 0;
}

Image makeBadgeTexture(std::string_view name) {
  if (!isBadgeTexture(name)) return {};
  const Metal gold{{1.0f, 0.8f, 0.22f}, {0.8f, 0.55f, 0.08f}, {0.85f, 0.15f, 0.18f}, {0.15f, 0.35f, 0.85f}};
  const Metal silver{{0.85f, 0.87f, 0.92f}, {0.55f, 0.58f, 0.65f}, {0.15f, 0.35f, 0.85f}, {0.9f, 0.9f, 0.95f}};
  const Metal bronze{{0.86f, 0.55f, 0.3f}, {0.6f, 0.34f, 0.16f}, {0.2f, 0.6f, 0.3f}, {0.85f, 0.15f, 0.18f}};
  Image image(kSize, kSize);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const glm::vec2 p{(static_cast<float>(x) + 0.5f) / kSize, (static_cast<float>(y) + 0.5f) / kSize};
      glm::vec4 c;
      if (const int number = cardNumber(name); number != 0) c = card(number, p);
      else if (name == "icon_enemy") c = rival(p);
      else if (name == "medal_gold") c = medal(p, gold);
      else if (name == "medal_silver") c = medal(p, silver);
      else if (name == "medal_bronze") c = medal(p, bronze);
      else c = emptyMedal(p);
      c = glm::clamp(c, 0.0f, 1.0f);
      std::uint8_t* out = image.at(x, y);
      for (int i = 0; i < 4; ++i) out[i] = static_cast<std::uint8_t>(std::lround(c[i] * 255.0f));
    }
  return image;
}

}  // namespace rb
