/*
 * Fills a scene with a generated valley course, a rolling ball, a chase camera and a HUD. Ground,
 * track, scenery, gates and coins take their places from shared course functions such as centreX,
 * centreAt and groundHeight, so they follow one curve that runs toward negative z. Ground, track
 * and scenery are cut along z into separate meshes, which can be culled one by one. The random
 * draws come from generators with fixed seeds, so the order of the draws decides the layout. The
 * ball is made before the camera and the HUD, which keep pointers to it or its roller, and the
 * pause component before the menu button that calls it.
 */
#include "content/RenderDemoScene.h"
#include "content/scenery/PineTree.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <random>

#include "content/demo/DemoBallRoller.h"
#include "content/demo/DemoChaseCamera.h"
#include "content/demo/DemoCourse.h"
#include "content/demo/DemoHud.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/render/Bloom.h"
#include "platform/render/Camera.h"
#include "platform/render/ColorCorrection.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/ScreenFade.h"
#include "platform/render/Geometry.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiText.h"

namespace rb {

namespace {

using namespace demo;

constexpr float kChunk = 2000.0f;  // scenery is batched per stretch of course, so culling still works

glm::vec4 rgb(float r, float g, float b) { return {r, g, b, 1.0f}; }

// One stretch of the valley floor, rows first to last (150 units apart from z = 1500 down).
MeshRef terrainMesh(int firstRow, int lastRow) {
  auto m = std::make_shared<Mesh>();
  const float step = 150.0f;
  const int cols = 61;
  // This counts strips, not lines of vertices: the loop below runs to rows inclusive, so the last
  // line of one part lies exactly on the first line of the next and no gap opens between them.
  const int rows = lastRow - firstRow;
  for (int i = 0; i <= rows; ++i) {
    const float z = 1500.0f - static_cast<float>(i + firstRow) * step;
    const float cx = centreX(z);
    for (int j = 0; j < cols; ++j) {
      // Columns are denser near the track, where the eye is.
      const float t = static_cast<float>(j) / static_cast<float>(cols - 1) * 2.0f - 1.0f;
      // Squaring t while keeping its sign packs the columns at the centre line. Column 30 gives t
      // = 0 and lies on it, column 31 gives 1/30 and lies about 5 units off, while columns 59 and
      // 60 are about 315 apart, at 4485 and 4800.
      const float x = cx + t * std::abs(t) * 4800.0f;
      m->positions.emplace_back(x, groundHeight(x, z), z);
    }
  }
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j + 1 < cols; ++j) {
      const auto a = static_cast<std::uint32_t>(i * cols + j);
      const auto b = a + static_cast<std::uint32_t>(cols);
      // Two triangles per cell, counter-clockwise seen from above, since x grows with j and z
      // falls with i. Reversing the order would turn the faces downward.
      m->indices.insert(m->indices.end(), {a, a + 1, b, a + 1, b + 1, b});
    }
  // The normals must be ready before the colouring loop, which reads the slope from them.
  geometry::computeNormals(*m);
  // The seed is fixed, so a part gets the same colours on each build. The sequence restarts for
  // each part, and a vertex takes two draws from it: one for its shade, one for its snow line.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> jitter(-1.0f, 1.0f);
  for (std::size_t k = 0; k < m->positions.size(); ++k) {
    const glm::vec3 p = m->positions[k];
    // Zero on flat ground and growing with the slope: a 45 degree slope has a normal y of about
    // 0.71, which gives 0.29.
    const float steep = 1.0f - m->normals[k].y;
    const float above = p.y - trackHeight(p.z);
    const float dx = std::abs(p.x - centreX(p.z));
    const float v = 0.06f * jitter(random);
    glm::vec4 c = rgb(0.34f + v, 0.55f + v * 1.5f, 0.2f + v);          // meadow
    if (dx < kTrackHalfWidth + 60.0f) c = rgb(0.46f + v, 0.4f + v, 0.3f);  // trodden verge
    // Bare rock fades in between steepness 0.22 and 0.37. The 45 degree slope at 0.29 is about
    // half rock. It is mixed over meadow and verge alike, so a steep verge turns to rock too.
    const float rockiness = std::clamp((steep - 0.22f) / 0.15f, 0.0f, 1.0f);
    c = glm::mix(c, rgb(0.5f + v, 0.48f + v, 0.46f + v), rockiness);
    // Snow fades in over 300 units of height above the track, from 1300 shifted by up to 400
    // either way so that its edge is ragged. With no shift, a flat vertex 1450 above the track is
    // half white. The second factor takes the snow off steep faces, wholly from steepness 0.65 up.
    const float snow = std::clamp((above - 1300.0f + 400.0f * jitter(random)) / 300.0f, 0.0f, 1.0f) *
                       (1.0f - std::clamp((steep - 0.45f) / 0.2f, 0.0f, 1.0f));
    c = glm::mix(c, rgb(0.93f, 0.95f, 0.98f), snow);
    m->colors.push_back(c);
  }
  return m;
}

// One stretch of the track, rows first to last (40 units apart from z = 200 down).
MeshRef trackMesh(int firstRow, int lastRow) {
  auto m = std::make_shared<Mesh>();
  const float hw = kTrackHalfWidth;
  // The cross-section, left to right: outer bank, kerb, flat, kerb, outer bank.
  const std::vector<glm::vec2> section = {{-hw - 30, 16}, {-hw, 2}, {-hw * 0.5f, 0}, {0, 0}, {hw * 0.5f, 0}, {hw, 2}, {hw + 30, 16}};
  const float step = 40.0f;
  const int rows = lastRow - firstRow;
  for (int i = 0; i <= rows; ++i) {
    const float z = 200.0f - static_cast<float>(i + firstRow) * step;
    const glm::vec3 c = centreAt(z);
    for (const glm::vec2& s : section) {
      // The section is laid across x at one z and is not turned into the curve, so its width
      // measured along x stays the same in bends.
      m->positions.emplace_back(c.x + s.x, c.y + s.y, z);
      // Across, the texture spans kerb to kerb and the clamp holds its edge over the banks. Along,
      // it advances by 1 every 400 units, or ten rows. Counting from firstRow keeps it continuous:
      // a part ending at row 40 ends at 4.0, where the next one starts.
      m->uvs.emplace_back(std::clamp((s.x + hw) / (2.0f * hw), 0.0f, 1.0f), static_cast<float>(i + firstRow) * step / 400.0f);
      // The comparison is strict, so the kerb points at exactly the half width keep the lighter
      // track colour and only the outermost points get the bank's.
      const bool bank = std::abs(s.x) > hw;
      m->colors.push_back(bank ? rgb(0.8f, 0.78f, 0.76f) : rgb(0.95f, 0.95f, 0.97f));
    }
  }
  const auto n = static_cast<std::uint32_t>(section.size());
  for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(rows); ++i)
    for (std::uint32_t j = 0; j + 1 < n; ++j) {
      // The same winding as in terrainMesh, with b one whole section further down the course than
      // a.
      const std::uint32_t a = i * n + j, b = a + n;
      m->indices.insert(m->indices.end(), {a, a + 1, b, a + 1, b + 1, b});
    }
  geometry::computeNormals(*m);
  return m;
}

// Makes one child renderer for each chunk that holds triangles, all with the same material, so
// differences between items in a batch have to come from their vertices. The meshes are moved out:
// the caller must not use chunks afterwards.
void addBatched(Scene& scene, const std::string& name, std::vector<Mesh>& chunks, const Material& material) {
  GameObject& group = scene.createObject(name);
  for (std::size_t k = 0; k < chunks.size(); ++k) {
    if (chunks[k].indices.empty()) continue;
    // The number is the chunk's index, so skipped chunks leave gaps in the names.
    GameObject& part = group.createChild(name + std::to_string(k));
    part.addComponent<MeshRenderer>(std::make_shared<Mesh>(std::move(chunks[k])), material);
  }
}

void buildScenery(Scene& scene) {
  // Batches by stretch of course, side and distance from the track: small enough bounds that
  // the ones behind the camera, out of the view or in the fog are skipped.
  const int stretches = static_cast<int>(kTrackLength / kChunk) + 2;
  // Four batches per stretch: left near, left far, right near, right far. Of the two extra
  // stretches, one covers the remainder of the division and the other the trees that stand up to
  // 1000 units past the track's end.
  const int chunkCount = stretches * 4;
  std::vector<Mesh> trees(static_cast<std::size_t>(chunkCount));
  std::vector<Mesh> rocks(static_cast<std::size_t>(chunkCount));
  std::vector<Mesh> posts(static_cast<std::size_t>(chunkCount));
  // Picks the batch for a point. One at z = -4500, 900 to the right of the centre line, falls in
  // stretch 2 and band 3, so in batch 11. Points before the start, with positive z, go into
  // stretch 0.
  auto chunkAt = [&](float x, float z) {
    const int stretch = std::clamp(static_cast<int>(-z / kChunk), 0, stretches - 1);
    const float off = x - centreX(z);
    const int band = (off < 0.0f ? 0 : 2) + (std::abs(off) > 700.0f ? 1 : 0);
    return static_cast<std::size_t>(stretch * 4 + band);
  };
  // Trees and rocks share this generator. One more or one fewer draw in the tree loop moves the
  // trees after it and the rocks as well.
  std::mt19937 random(42);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  // The three shapes are built once and copied into the batches in turn.
  const Mesh variants[3] = {pineTreeMesh(1.0f, 0.0f), pineTreeMesh(1.35f, 0.04f), pineTreeMesh(0.8f, -0.03f)};
  // The trees run from z = 500 down to 1000 past the track's end. The power of 1.8 crowds them
  // toward the track: a draw of 0.5 becomes about 0.29, or 750 units, so half of them stand in the
  // first 750 of a 2600 unit range.
  for (int k = 0; k < 420; ++k) {
    const float z = -unit(random) * (kTrackLength + 1500.0f) + 500.0f;
    const float side = unit(random) < 0.5f ? -1.0f : 1.0f;
    // Many close to the track (they stream past and show speed), some up the slopes.
    const float off = kTrackHalfWidth + 70.0f + std::pow(unit(random), 1.8f) * 2600.0f;
    const float x = centreX(z) + side * off;
    // Sinking the tree 4 units keeps its foot from showing above sloping ground.
    const float y = groundHeight(x, z) - 4.0f;
    // The rotation is applied first and the translation second, so the tree turns about its own
    // upright axis and not about the world's origin.
    const glm::mat4 at = glm::rotate(glm::translate(glm::mat4(1.0f), glm::vec3(x, y, z)), unit(random) * 6.28f, glm::vec3(0, 1, 0));
    geometry::append(trees[chunkAt(x, z)], variants[k % 3], at, glm::vec4(glm::vec3(0.85f + 0.3f * unit(random)), 1.0f));
  }
  for (int k = 0; k < 90; ++k) {
    const float z = -unit(random) * kTrackLength;
    const float side = unit(random) < 0.5f ? -1.0f : 1.0f;
    const float x = centreX(z) + side * (kTrackHalfWidth + 50.0f + unit(random) * 1400.0f);
    // The product of two draws favours small rocks: sizes run from 12 to 52 and average about 22.
    const float size = 12.0f + 40.0f * unit(random) * unit(random);
    const glm::mat4 at = glm::translate(glm::mat4(1.0f), glm::vec3(x, groundHeight(x, z) + size * 0.2f, z));
    const float g = 0.45f + 0.15f * unit(random);
    geometry::append(rocks[chunkAt(x, z)], *geometry::rock(size, static_cast<std::uint32_t>(k), rgb(g, g * 0.97f, g * 0.93f)), at);
  }
  // Red and white posts along both sides: they flick past and make the speed plain.
  for (float z = -200.0f; z > -kTrackLength; z -= 500.0f) {
    for (float side : {-1.0f, 1.0f}) {
      // Just outside the track's outer bank, which ends 30 units past the half width at a height
      // of 16.
      const glm::vec3 base = centreAt(z) + glm::vec3(side * (kTrackHalfWidth + 40.0f), 14.0f, 0.0f);
      // Four boxes 10 high, with centres at 5, 15, 25 and 35 above the base, stack into one post
      // without gaps. The even ones are red.
      for (int band = 0; band < 4; ++band) {
        const glm::vec4 colour = band % 2 == 0 ? rgb(0.85f, 0.1f, 0.08f) : rgb(0.96f, 0.96f, 0.96f);
        geometry::append(posts[chunkAt(base.x, z)], *geometry::box({3.5f, 10.0f, 3.5f}, colour),
                       glm::translate(glm::mat4(1.0f), base + glm::vec3(0, 5.0f + 10.0f * static_cast<float>(band), 0)));
      }
    }
  }
  Material leaves;
  leaves.texture = "leaves";
  leaves.textureScale = 4.0f;
  leaves.glossiness = 0.05f;
  addBatched(scene, "Trees", trees, leaves);
  Material stone;
  stone.texture = "rock";
  stone.textureScale = 3.0f;
  stone.glossiness = 0.15f;
  addBatched(scene, "Rocks", rocks, stone);
  // No texture here: the red and white come from the colours given to the boxes.
  Material paint;
  paint.glossiness = 0.4f;
  addBatched(scene, "Posts", posts, paint);
}

// The parts are placed relative to the gate object, which stands at the track's centre and height
// at z, so moving that object moves the whole gate.
void buildGate(Scene& scene, const std::string& name, float z, const std::string& label) {
  GameObject& gate = scene.createObject(name);
  gate.transform().position = centreAt(z);
  const float span = kTrackHalfWidth + 45.0f;
  Material post;
  post.color = rgb(0.2f, 0.22f, 0.26f);
  post.glossiness = 0.5f;
  for (float side : {-1.0f, 1.0f}) {
    GameObject& p = gate.createChild(side < 0 ? "PostLeft" : "PostRight");
    // Centred at half its height of 120, so that the post's foot is level with the track's centre.
    p.transform().position = {side * span, 60.0f, 0.0f};
    p.addComponent<MeshRenderer>(geometry::box({8.0f, 120.0f, 8.0f}), post);
  }
  GameObject& banner = gate.createChild("Banner");
  banner.transform().position = {0.0f, 112.0f, 0.0f};
  Material checker;
  checker.texture = "checker";
  checker.textureScale = 1.0f;
  // The extra 8 is one post's width: the banner reaches the outer faces of both posts. It spans
  // heights 101 to 123 and so covers their tops at 120.
  banner.addComponent<MeshRenderer>(geometry::box({span * 2.0f + 8.0f, 22.0f, 3.0f}), checker);
  GameObject& text = gate.createChild("Label");
  text.transform().position = {0.0f, 138.0f, 0.0f};
  auto& words = text.addComponent<TextMesh>(label);
  words.characterSize = 28.0f;
  words.color = glm::vec4(1.0f, 0.84f, 0.25f, 1.0f);
}

// The trail and the spray hang on the root and not on Body, so a rotation of Body leaves them at
// the bottom of the ball. The caller relies on the roller being on the returned root.
GameObject& buildBall(Scene& scene) {
  GameObject& ball = scene.createObject("Ball");
  ball.setTag("Player");
  auto& roller = ball.addComponent<DemoBallRoller>();
  (void)roller;
  GameObject& body = ball.createChild("Body");
  Material skin;
  skin.texture = "ball";
  skin.color = rgb(1.0f, 0.5f, 0.1f);
  skin.glossiness = 0.7f;
  body.addComponent<MeshRenderer>(geometry::sphere(kBallRadius, 24, 16), skin);
  GameObject& trail = ball.createChild("Trail");
  trail.transform().position = {0.0f, -kBallRadius + 0.6f, 0.0f};  // a streak on the ground behind the ball
  auto& t = trail.addComponent<TrailRenderer>();
  t.startWidth = 4.5f;
  // The streak narrows to nothing while its colour fades to transparent, so it has no visible end.
  t.endWidth = 0.0f;
  t.time = 0.22f;
  t.minVertexDistance = 3.0f;
  t.startColor = glm::vec4(1.0f, 0.9f, 0.7f, 0.35f);
  t.endColor = glm::vec4(1.0f, 1.0f, 1.0f, 0.0f);
  GameObject& spray = ball.createChild("Spray");
  spray.transform().position = {0.0f, -kBallRadius + 1.0f, 0.0f};
  auto& ps = spray.addComponent<ParticleSystem>();
  ps.startColor = glm::vec4(0.92f, 0.88f, 0.8f, 0.55f);
  ps.startSize = 5.0f;
  ps.endSizeFactor = 2.2f;
  ps.startSpeed = 45.0f;
  ps.startLifetime = 0.7f;
  // With a lifetime of 0.7 seconds, a rate of 45 a second keeps about 31 particles alive at once.
  ps.emissionRate = 45.0f;
  ps.shapeAngle = 60.0f;
  ps.shapeRadius = 3.0f;
  ps.gravity = {0.0f, -40.0f, 0.0f};
  ps.drag = 1.5f;
  return ball;
}

void buildCoins(Scene& scene) {
  GameObject& coins = scene.createObject("Coins");
  int n = 0;
  // Rows of five coins, 60 apart, start every 1900 units. The first runs from z = -1600 to -1840.
  for (float s = 1600.0f; s < kTrackLength - 800.0f; s += 1900.0f) {
    for (int k = 0; k < 5; ++k) {
      const float z = -(s + static_cast<float>(k) * 60.0f);
      GameObject& coin = coins.createChild("Coin" + std::to_string(n++));
      // The sideways shift is taken from the row's s and not from the coin's z, so the five coins
      // of a row keep one line beside the centre, at most 40 units off it.
      coin.transform().position = centreAt(z) + glm::vec3(40.0f * std::sin(s), 12.0f, 0.0f);
      auto& glow = coin.addComponent<SpriteRenderer>();
      glow.sprite = "glow";
      glow.color = glm::vec4(1.0f, 0.8f, 0.2f, 0.7f);
      glow.size = {22.0f, 22.0f};
      glow.billboard = true;
      glow.additive = true;
      GameObject& face = coin.createChild("Face");
      auto& disc = face.addComponent<SpriteRenderer>();
      disc.sprite = "star";
      disc.color = glm::vec4(1.0f, 0.86f, 0.3f, 1.0f);
      disc.size = {10.0f, 10.0f};
      disc.billboard = true;
    }
  }
}

// Copies the layout out of rect into the new label's own component, so one rect can serve several
// labels. It is a non-const reference, so callers need a named RectTransform. Text starts bold,
// and a caller that wants it plain clears that on the result.
UiText& label(GameObject& parent, const std::string& name, const std::string& text, float size, RectTransform& rect) {
  GameObject& o = parent.createChild(name);
  auto& r = o.addComponent<RectTransform>();
  r.anchorMin = rect.anchorMin;
  r.anchorMax = rect.anchorMax;
  r.pivot = rect.pivot;
  r.anchoredPosition = rect.anchoredPosition;
  r.sizeDelta = rect.sizeDelta;
  auto& t = o.addComponent<UiText>(text, size);
  t.bold = true;
  return t;
}

// The anchor doubles as the pivot, so a panel hangs by the same corner or edge that it is anchored
// to, and offsets from the right or the bottom are negative. Menu, anchored at (1, 0) with x =
// -24, keeps its right edge 24 units inside the canvas.
GameObject& panel(GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size,
                  glm::vec4 color, const std::string& sprite = "rounded") {
  GameObject& o = parent.createChild(name);
  o.addComponent<RectTransform>(anchor, pos, size, anchor);
  o.addComponent<UiImage>(color, sprite);
  return o;
}

// Keeps a pointer to roller in the HUD and hands pauser to the menu button, so both must exist
// already and stay alive as long as the canvas.
void buildHud(Scene& scene, DemoBallRoller& roller, Component& pauser) {
  GameObject& canvas = scene.createObject("Canvas");
  canvas.addComponent<UiCanvas>();
  auto& hud = canvas.addComponent<DemoHud>();
  hud.ball = &roller;
  // This and the other local RectTransforms are only layout values for label to copy: none of them
  // is attached to an object.
  RectTransform fill;
  fill.stretch();

  GameObject& clockPanel = panel(canvas, "ClockPanel", {0.5f, 0.0f}, {0.0f, 18.0f}, {250.0f, 78.0f}, {0.05f, 0.08f, 0.14f, 0.45f});
  hud.clock = &label(clockPanel, "Clock", "00:00.00", 40.0f, fill);
  // Anchored to the panel's bottom edge but pivoted on its own top, so the distance hangs 4 units
  // below the clock panel.
  RectTransform below(glm::vec2(0.5f, 1.0f), glm::vec2(0.0f, 4.0f), glm::vec2(240.0f, 30.0f), glm::vec2(0.5f, 0.0f));
  hud.distance = &label(clockPanel, "Distance", "", 22.0f, below);

  GameObject& gold = panel(canvas, "Gold", {0.0f, 0.0f}, {24.0f, 20.0f}, {170.0f, 56.0f}, {0.05f, 0.08f, 0.14f, 0.45f});
  GameObject& coin = panel(gold, "Icon", {0.0f, 0.5f}, {10.0f, 0.0f}, {38.0f, 38.0f}, {1.0f, 0.8f, 0.2f, 1.0f}, "star");
  coin.getComponent<RectTransform>()->pivot = {0.0f, 0.5f};
  // The icon covers x from 10 to 48, so the count starts 10 units after it.
  RectTransform count(glm::vec2(0.0f, 0.5f), glm::vec2(58.0f, 0.0f), glm::vec2(100.0f, 44.0f), glm::vec2(0.0f, 0.5f));
  label(gold, "Count", "1 250", 30.0f, count).align = TextAlign::Left;
  // The gold panel ends at 20 + 56 = 76, which leaves 6 units above this line.
  RectTransform stage(glm::vec2(0.0f, 0.0f), glm::vec2(26.0f, 82.0f), glm::vec2(420.0f, 28.0f), glm::vec2(0.0f, 0.0f));
  auto& stageText = label(canvas, "Stage", "Alpine meadow · Альпийский луг", 20.0f, stage);
  stageText.align = TextAlign::Left;
  stageText.bold = false;

  GameObject& menu = panel(canvas, "Menu", {1.0f, 0.0f}, {-24.0f, 20.0f}, {64.0f, 64.0f}, {0.05f, 0.08f, 0.14f, 0.55f});
  // The action is found by its name, so the string must match the one DemoPause binds.
  menu.addComponent<UiButton>().onClick(pauser, "togglePause");
  label(menu, "Label", "II", 30.0f, fill);

  const glm::vec4 buttonColour{0.08f, 0.1f, 0.16f, 0.5f};
  GameObject& left = panel(canvas, "Left", {0.0f, 1.0f}, {28.0f, -28.0f}, {150.0f, 150.0f}, buttonColour);
  left.addComponent<UiButton>();
  label(left, "Arrow", "◀", 64.0f, fill);
  GameObject& right = panel(canvas, "Right", {1.0f, 1.0f}, {-28.0f, -28.0f}, {150.0f, 150.0f}, buttonColour);
  right.addComponent<UiButton>();
  label(right, "Arrow", "▶", 64.0f, fill);
  // The Right button covers 28 to 178 units from the right edge, so 200 leaves a gap of 22 between
  // the two.
  GameObject& ability = panel(canvas, "Ability", {1.0f, 1.0f}, {-200.0f, -40.0f}, {110.0f, 110.0f}, {1.0f, 0.62f, 0.15f, 0.9f}, "circle");
  ability.addComponent<UiButton>();
  label(ability, "Icon", "⚡", 54.0f, fill);

  GameObject& bar = canvas.createChild("Speed");
  bar.addComponent<RectTransform>(glm::vec2(0.5f, 1.0f), glm::vec2(0.0f, -34.0f), glm::vec2(360.0f, 26.0f), glm::vec2(0.5f, 1.0f));
  auto& slider = bar.addComponent<UiSlider>();
  // The slider serves as a gauge, so touches must not move it. DemoHud gets it through hud.speed.
  slider.interactable = false;
  hud.speed = &slider;
  // Anchored to the bar's top and pivoted on its own bottom, so the caption stands 6 units above
  // the bar.
  RectTransform caption(glm::vec2(0.5f, 0.0f), glm::vec2(0.0f, -6.0f), glm::vec2(200.0f, 26.0f), glm::vec2(0.5f, 1.0f));
  label(bar, "Caption", "SPEED", 18.0f, caption);
}

// The demo's menu button holds and releases the game.
class DemoPause : public Component {
  RB_COMPONENT(DemoPause)

 public:
  DemoPause() {
    // Any running speed goes to 0, and from 0 the game goes back to exactly 1: a scale of 0.5 is
    // not restored after a pause.
    bind("togglePause", [this] { time().setTimeScale(time().timeScale() > 0.0 ? 0.0 : 1.0); });
  }
};

}  // namespace

void buildRenderDemoScene(Scene& scene) {
  RenderSettings& settings = RenderSettings::of(scene);
  settings.fogColor = {0.74f, 0.83f, 0.93f};
  settings.fogStartDistance = 2500.0f;
  settings.fogEndDistance = 11000.0f;
  settings.ambientSkyColor = {0.5f, 0.58f, 0.72f};
  settings.ambientEquatorColor = {0.5f, 0.5f, 0.47f};
  settings.ambientGroundColor = {0.26f, 0.24f, 0.2f};

  GameObject& sun = scene.createObject("Sun");
  // quatLookAt turns the object's -Z axis to the given direction, which must have unit length,
  // hence the normalize. The direction points down, to the left and on along the course.
  sun.transform().rotation = glm::quatLookAt(glm::normalize(glm::vec3(-0.5f, -0.62f, -0.6f)), glm::vec3(0, 1, 0));
  auto& light = sun.addComponent<Light>();
  light.intensity = 1.0f;

  GameObject& terrain = scene.createObject("Terrain");
  Material grass;
  grass.texture = "grass";
  grass.textureScale = 2.5f;
  grass.glossiness = 0.05f;
  // Covers z from 1500 behind the start to about 1500 past the track's end. The cast drops a last
  // partial row. Parts take 12 rows, or 1800 units, and the last one may be shorter.
  const int terrainRows = static_cast<int>((kTrackLength + 3000.0f) / 150.0f);
  for (int first = 0, k = 0; first < terrainRows; first += 12, ++k)
    terrain.createChild("Part" + std::to_string(k))
        .addComponent<MeshRenderer>(terrainMesh(first, std::min(first + 12, terrainRows)), grass)
        .castShadows = false;
  GameObject& track = scene.createObject("Track");
  Material asphalt;
  asphalt.texture = "track";
  asphalt.glossiness = 0.25f;
  // From z = 200 to about 400 past the track's length, in parts of 40 rows, or 1600 units.
  const int trackRows = static_cast<int>((kTrackLength + 600.0f) / 40.0f);
  for (int first = 0, k = 0; first < trackRows; first += 40, ++k)
    track.createChild("Part" + std::to_string(k))
        .addComponent<MeshRenderer>(trackMesh(first, std::min(first + 40, trackRows)), asphalt)
        .castShadows = false;

  buildScenery(scene);
  buildGate(scene, "StartGate", -500.0f, "START");
  buildGate(scene, "FinishGate", -(kTrackLength - 700.0f), "FINISH");
  buildCoins(scene);
  GameObject& ball = buildBall(scene);

  GameObject& cameraObject = scene.createObject("Camera");
  cameraObject.setTag("MainCamera");
  auto& camera = cameraObject.addComponent<Camera>();
  camera.fieldOfView = 58.0f;
  camera.nearClip = 2.0f;
  cameraObject.addComponent<DemoChaseCamera>().target = &ball;
  cameraObject.addComponent<ColorCorrection>();
  auto& bloom = cameraObject.addComponent<Bloom>();
  bloom.threshold = 0.86f;
  bloom.intensity = 0.45f;
  auto& fade = cameraObject.addComponent<ScreenFade>();
  // The cover is made opaque before the fade starts, so the scene appears out of it over 0.8
  // seconds.
  fade.alpha = 1.0f;
  fade.fadeIn(0.8f);
  auto& pause = cameraObject.addComponent<DemoPause>();

  // The lookup cannot fail, since buildBall has put the roller on this very object.
  buildHud(scene, *ball.getComponent<DemoBallRoller>(), pause);
}

}  // namespace rb
