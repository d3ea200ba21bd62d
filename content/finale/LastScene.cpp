/*
 * Turns the layout file and the course's look into a ready but inactive cut-scene. buildLastScene
 * reads the JSON, places one root object at the finish and hangs the terrace, ball, camera mount,
 * music, effects and credits under it, storing pointers to the parts that are driven later in
 * GameFinishFinal and LastSceneStage. Positions below the root are local: -z runs on down the
 * course and y = 0 is the terrace floor. Animators start disabled and effects do not play on
 * awake, so the picture stands still until something starts them.
 */
#include "content/finale/LastScene.h"

#include <cmath>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "audio/SceneSounds.h"
#include "content/course/CourseScene.h"
#include "content/course/HexColour.h"
#include "content/course/LookPart.h"
#include "content/course/Shapes.h"
#include "content/finale/LastSceneStage.h"
#include "content/ui/Widgets.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/DataRoot.h"
#include "platform/core/Scene.h"
#include "platform/render/Geometry.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiText.h"
#include "race/flow/GameFinishFinal.h"

namespace rb {

namespace {

using nlohmann::json;

// Sizes the meshes and also converts distance into spin, so the ball keeps rolling without slip if
// it changes.
constexpr float kBallRadius = 5.0f;
constexpr float kDegreesPerRadian = 57.29578f;

// Alpha is fixed at 1. A string that does not parse throws with the file's path and the text it
// found.
glm::vec4 colourOf(const json& text) {
  const std::string hex = text.get<std::string>();
  const auto colour = parseHexColour(hex);
  if (!colour) throw std::runtime_error(lastSceneFile().string() + ": expected a colour \"#rrggbb\", got \"" + hex + "\"");
  return {*colour, 1.0f};
}

// Needs at least three numbers: at() throws on a shorter array, and further elements are ignored.
glm::vec3 vec3Of(const json& values) { return {values.at(0).get<float>(), values.at(1).get<float>(), values.at(2).get<float>()}; }

// Parse errors are rethrown with the file's path in front, since the JSON library's message does
// not know which file it read.
json readLayout() {
  const std::filesystem::path file = lastSceneFile();
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot open " + file.string());
  try {
    return json::parse(in);
  } catch (const json::exception& e) {
    throw std::runtime_error(file.string() + ": " + e.what());
  }
}

// The terrace past the finish: a stone floor over the end of the track, a low rim open where the
// track comes in, flags at its corners, a gold ring where the ball comes to rest, a cairn at the
// far end and two torches beside the ring.
void buildTerrace(GameObject& root, const json& layout, const CourseLook& look, float trackWidth) {
  // The terrace runs from z = from towards -z. With from = 100 and length = 600 it spans 100 to
  // -500, and its pieces centre on -200.
  const float from = layout.at("from").get<float>();
  const float length = layout.at("length").get<float>();
  const float width = layout.at("width").get<float>();
  const float thickness = layout.at("thickness").get<float>();
  // The floor takes the track's colour at 72 percent brightness, which sets it off from the track;
  // the factor applies to rgb only, alpha stays 1.
  const glm::vec4 floor{look.color("track", {0.9f, 0.9f, 0.88f}) * 0.72f, 1.0f};
  const glm::vec4 wall{look.color("wall", {0.4f, 0.42f, 0.5f}), 1.0f};
  const glm::vec4 gold{look.color("stripe", {1.0f, 0.82f, 0.3f}), 1.0f};
  const glm::vec4 pole{look.color("gate", {0.6f, 0.45f, 0.1f}), 1.0f};
  const glm::vec4 rock{look.color("rock", {0.35f, 0.37f, 0.42f}), 1.0f};
  GameObject& terrace = root.createChild("Terrace");
  // Boxes are placed by their centres, so lowering the floor by half its thickness puts its top at
  // y = 0, where the ball's path expects it.
  addLookPart(terrace, "floor", shapes::box({width, thickness, length}, floor), {0.0f, -0.5f * thickness, from - 0.5f * length});
  const float rimHeight = layout.at("rim").at("height").get<float>();
  const float rimWidth = layout.at("rim").at("width").get<float>();
  const float farZ = from - length;
  addLookPart(terrace, "rim_far", shapes::box({width, rimHeight, rimWidth}, wall), {0.0f, 0.5f * rimHeight, farZ});
  for (float side : {-1.0f, 1.0f}) {
    const std::string name = side < 0.0f ? "right" : "left";
    addLookPart(terrace, "rim_" + name, shapes::box({rimWidth, rimHeight, length}, wall),
                {side * 0.5f * width, 0.5f * rimHeight, from - 0.5f * length});
    // The near side is open over the track's width: the ball rolls in from the finish.
    const float piece = 0.5f * (width - trackWidth);
    // For a width of 500 and a track of 180 each piece is 160 long and centred at 170 to its side,
    // covering 90 to 250. The gap left from -90 to 90 is exactly the track's width.
    addLookPart(terrace, "rim_near_" + name, shapes::box({piece, rimHeight, rimWidth}, wall),
                {side * (0.5f * width - 0.5f * piece), 0.5f * rimHeight, from});
  }
  const float flagHeight = layout.at("flagHeight").get<float>();
  int index = 0;
  for (const json& at : layout.at("flags")) {
    const glm::vec3 base{at.at(0).get<float>(), 0.0f, at.at(1).get<float>()};
    GameObject& flag = addLookPart(terrace, "flag_" + std::to_string(index++), shapes::cylinder(3.0f, flagHeight, 8, pole), base);
    // The cloth is a child of the pole, so its offset counts from the pole's base. It spans x 1 to
    // 71, starting inside the pole's radius of 3 so that no gap shows, with its top 4 below
    // flagHeight.
    addLookPart(flag, "cloth", shapes::box({70.0f, 40.0f, 2.0f}, gold), {36.0f, flagHeight - 24.0f, 0.0f});
  }
  // The ball's resting place: a ring of gold tiles.
  const glm::vec3 markAt{layout.at("mark").at(0).get<float>(), 0.0f, layout.at("mark").at(1).get<float>()};
  // An object without a mesh carries the ring's position; the tiles below it are placed relative
  // to its centre.
  GameObject& mark = terrace.createChild("mark");
  mark.transform().position = markAt;
  constexpr int kTiles = 28;
  constexpr float kMarkRadius = 64.0f;
  for (int i = 0; i < kTiles; ++i) {
    // 28 tiles at radius 64 stand about 14.4 units apart along the ring, which leaves roughly 1.4
    // between tiles 13 long. A change of count, radius or tile length must keep that balance.
    const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(kTiles);
    GameObject& tile = addLookPart(mark, "tile_" + std::to_string(i), shapes::box({13.0f, 2.5f, 5.0f}, gold),
                                   {kMarkRadius * std::cos(angle), 1.25f, kMarkRadius * std::sin(angle)});
    // Turns the tile's long x side along the ring. At angle 0 the tile sits at x = 64 and is
    // turned by 90 degrees, so its length runs along z, across the radius.
    tile.transform().rotation = glm::angleAxis(-angle + glm::half_pi<float>(), glm::vec3(0.0f, 1.0f, 0.0f));
  }
  // The summit cairn: stones piled up, a pennant on top.
  const glm::vec3 cairnAt{layout.at("cairn").at(0).get<float>(), 0.0f, layout.at("cairn").at(1).get<float>()};
  GameObject& cairn = terrace.createChild("cairn");
  cairn.transform().position = cairnAt;
  // Each row is a stone's size and the height of its centre. The heights grow by less than two
  // neighbouring sizes add up to (82 - 30 is 52, against 48 + 34), so each stone sinks into the
  // one below.
  const float stones[][2] = {{48.0f, 30.0f}, {34.0f, 82.0f}, {22.0f, 120.0f}};
  Material stoneMaterial;
  stoneMaterial.color = rock;
  stoneMaterial.texture = "rock";
  // The bound must match the rows of the table. Seeds 19, 20 and 21 give each stone its own shape,
  // the same on every run.
  for (std::size_t i = 0; i < 3; ++i)
    addLookPart(cairn, "stone_" + std::to_string(i), geometry::rock(stones[i][0], 19 + static_cast<std::uint32_t>(i)),
                {0.0f, stones[i][1], 0.0f}, stoneMaterial);
  GameObject& pennant = addLookPart(cairn, "pole", shapes::cylinder(2.0f, 90.0f, 8, pole), {0.0f, 135.0f, 0.0f});
  addLookPart(pennant, "pennant", shapes::box({44.0f, 26.0f, 2.0f}, gold), {23.0f, 74.0f, 0.0f});
  // Restarts the numbering, so the torches are named from torch_0 as the flags were from flag_0.
  index = 0;
  for (const json& at : layout.at("torches")) {
    GameObject& torch = addLookPart(terrace, "torch_" + std::to_string(index++), shapes::cylinder(6.0f, 56.0f, 10, wall),
                                    {at.at(0).get<float>(), 0.0f, at.at(1).get<float>()});
    // The bowl's height repeats the torch's length of 56, so the two numbers have to change
    // together.
    addLookPart(torch, "bowl", shapes::cylinder(11.0f, 6.0f, 12, gold), {0.0f, 56.0f, 0.0f});
  }
}

// Takes one column of a key table as a track. Each key is an array with the time first, so column
// 1 is the first value; the scale applies to the value, not to the time.
AnimTrack track(std::string property, const json& keys, std::size_t column, float scale = 1.0f) {
  AnimTrack t{std::move(property), {}};
  for (const json& key : keys) t.keys.push_back({key.at(0).get<float>(), scale * key.at(column).get<float>()});
  return t;
}

// The keys must not be empty, and the latest must come last, because this time becomes the length
// of the animation state.
float lastKeyTime(const json& keys) { return keys.back().at(0).get<float>(); }

// The ball rolls out through the arch and comes to rest: its path, and a spin that matches the
// distance rolled.
AnimControllerRef rollOutController(const json& keys) {
  // The tracks run relative to the ball object that holds the animator. The path moves the ball
  // itself, and the "Spin:" prefix sends the rotation to its child.
  auto controller = std::make_shared<AnimController>();
  controller->name = "last_scene_roll_out";
  controller->defaultState = "roll_out";
  AnimState roll{"roll_out", lastKeyTime(keys), false, {}, {}};
  roll.tracks.push_back(track("position.x", keys, 1));
  roll.tracks.push_back(track("position.z", keys, 2));
  AnimTrack spin{"Spin:rotation.x", {}};
  // The angle is z over the radius, turned into degrees: at z = -31.4 it is -31.4 / 5 * 57.3,
  // about -360, one full turn forwards. Sideways movement in x adds no spin.
  for (const json& key : keys)
    spin.keys.push_back({key.at(0).get<float>(), key.at(2).get<float>() / kBallRadius * kDegreesPerRadian});
  roll.tracks.push_back(std::move(spin));
  controller->states.push_back(std::move(roll));
  return controller;
}

// The default state has no length and no tracks, so the mount stays where it is until "play" is
// started by name.
AnimControllerRef cameraController(const json& keys) {
  auto controller = std::make_shared<AnimController>();
  controller->name = "last_scene_timeline";
  controller->defaultState = "idle";
  controller->states.push_back(AnimState{"idle", 0.0f, false, {}, {}});
  AnimState play{"play", lastKeyTime(keys), false, {}, {}};
  // Column 0 holds the time, hence axis + 1: x, y and z come from columns 1, 2 and 3.
  for (std::size_t axis = 0; axis < 3; ++axis)
    play.tracks.push_back(track(std::string("position.") + "xyz"[axis], keys, axis + 1));
  controller->states.push_back(std::move(play));
  return controller;
}

// Path and spin sit on two nested objects, so the rotation never turns the direction of travel.
// The animation has no y track, so the height of one radius set here keeps the ball on the floor
// throughout.
GameObject& buildBall(GameObject& root, GameFinishFinal& finale, const json& keys) {
  GameObject& ball = root.createChild("Ball");
  ball.transform().position = {0.0f, kBallRadius, 0.0f};
  GameObject& spin = ball.createChild("Spin");
  finale.player_ball = &spin.addComponent<MeshRenderer>(geometry::sphere(kBallRadius, 24, 16), Material{});
  // The surface layer: a band round the ball's middle in the ball's darker shade, that shows it roll.
  GameObject& band = spin.createChild("Band");
  // The sphere is flattened to 30 percent in height and widened by 4 percent. It therefore shows
  // through the ball only near the middle, up to about 0.43 units above and below it, and stands
  // out by 0.2 at most.
  band.transform().scale = {1.04f, 0.3f, 1.04f};
  finale.player_normal = &band.addComponent<MeshRenderer>(geometry::sphere(kBallRadius, 24, 8), Material{});
  finale.cutscene = &ball.addComponent<Animator>(rollOutController(keys));
  finale.cutscene->setEnabled(false);  // rolls from the finish on
  return ball;
}

// Sets a tuning the effect kind gives; what it leaves out keeps the particle system's default.
template <class T>
void setIfGiven(const json& kind, const char* key, T& field) {
  // A key that is present but has the wrong type still throws; only a missing key is passed over.
  if (kind.contains(key)) field = kind.at(key).get<T>();
}

// An effect of one of the layout's kinds ("effectKinds": confetti, snow, torch sparks).
ParticleSystem& addEffect(GameObject& root, const json& layout, const json& kinds, std::uint32_t seed) {
  // The object takes the layout's name, which the error for an unknown kind below repeats to point
  // at the faulty entry.
  GameObject& object = root.createChild(layout.at("name").get<std::string>());
  object.transform().position = vec3Of(layout.at("at"));
  auto& effect = object.addComponent<ParticleSystem>();
  effect.playOnAwake = false;
  effect.looping = true;
  effect.seed = seed;
  effect.startColor = colourOf(layout.at("color"));
  // Particles fade to transparent white by default. The endAlpha setting further down changes only
  // the alpha, so it has to come after this line.
  effect.endColor = {1.0f, 1.0f, 1.0f, 0.0f};
  const std::string kindName = layout.at("kind").get<std::string>();
  if (!kinds.contains(kindName))
    throw std::runtime_error(lastSceneFile().string() + ": effect \"" + object.name() + "\" has an unknown kind \"" + kindName + "\"");
  const json& kind = kinds.at(kindName);
  // Only the exact word "sphere" selects the sphere; a missing shape or another word gives the
  // cone.
  effect.shape = kind.value("shape", std::string("cone")) == "sphere" ? EmitterShape::Sphere : EmitterShape::Cone;
  setIfGiven(kind, "angle", effect.shapeAngle);
  setIfGiven(kind, "radius", effect.shapeRadius);
  setIfGiven(kind, "speed", effect.startSpeed);
  // The file gives gravity as one number, used as the vertical component, so a falling effect
  // needs a negative value.
  if (kind.contains("gravity")) effect.gravity = {0.0f, kind.at("gravity").get<float>(), 0.0f};
  setIfGiven(kind, "drag", effect.drag);
  setIfGiven(kind, "size", effect.startSize);
  setIfGiven(kind, "endSize", effect.endSizeFactor);
  setIfGiven(kind, "lifetime", effect.startLifetime);
  setIfGiven(kind, "rate", effect.emissionRate);
  setIfGiven(kind, "maxParticles", effect.maxParticles);
  setIfGiven(kind, "additive", effect.additive);
  setIfGiven(kind, "endAlpha", effect.endColor.a);
  return effect;
}

// A credit card slides up into its place as it shows and on up as it hides; on real time, so
// the hide still plays when the results freeze the game.
AnimControllerRef cardController(float y) {
  // The position tracks write absolute values, so y has to be the one the card was placed at, or
  // the card would jump when it first shows.
  auto controller = std::make_shared<AnimController>();
  controller->name = "credit_card";
  controller->defaultState = "idle";
  controller->states.push_back(AnimState{"idle", 0.0f, false, {}, {}});
  // Y counts downwards on this canvas: a card at 130 shows by moving from 166 to 130, and hides by
  // moving on to 106.
  controller->states.push_back(
      AnimState{"show", 0.8f, false, {{"alpha", {{0.0f, 0.0f}, {0.8f, 1.0f}}}, {"anchoredPosition.y", {{0.0f, y + 36.0f}, {0.8f, y}}}}, {}});
  controller->states.push_back(
      AnimState{"hide", 0.6f, false, {{"alpha", {{0.0f, 1.0f}, {0.6f, 0.0f}}}, {"anchoredPosition.y", {{0.0f, y}, {0.6f, y - 24.0f}}}}, {}});
  return controller;
}

struct CardLine {
  const char* name;
  const char* textId;
  float y;  // from the card's top
  float size;
  glm::vec4 colour;
  bool bold;
};

// Builds a card with its lines centred across it and returns the animator that shows and hides it.
// The names and text ids are string literals, so the pointers in CardLine stay valid.
Animator& addCard(GameObject& titres, const char* name, float y, float height, std::initializer_list<CardLine> lines) {
  constexpr float kWidth = 1000.0f;
  GameObject& card = titres.createChild(name);
  ui::place(card, 640.0f, y, {kWidth, height});
  // The card starts fully transparent and its idle state has no alpha track, so it stays unseen
  // until "show" fades it in.
  card.addComponent<CanvasGroup>(0.0f);
  for (const CardLine& line : lines) {
    UiText& text = ui::localized(card, line.name, line.textId, 0.5f * kWidth, line.y, line.size);
    text.color = line.colour;
    text.bold = line.bold;
    // Gives the text the card's full width to centre in, and a box 1.6 times its size in height,
    // so 84 gives about 134.
    if (auto* rect = text.gameObject().getComponent<RectTransform>()) rect->sizeDelta = {kWidth, line.size * 1.6f};
  }
  auto& anim = card.addComponent<Animator>(cardController(y));
  anim.setUnscaledTime(true);
  anim.setEnabled(false);
  return anim;
}

// The credits: over the dimmed view (their canvas draws over the screen fade), the game's name,
// its author, its developers and its music, one card after the other down the screen; the skip
// button in the corner.
void buildTitres(GameObject& root, GameFinishFinal& finale) {
  GameObject& canvasObject = root.createChild("TitresCanvas");
  auto& canvas = canvasObject.addComponent<UiCanvas>();
  canvas.sortOrder = 20;
  canvas.overScreenFade = true;
  GameObject& frame = canvasObject.createChild("Frame");
  frame.addComponent<RectTransform>(glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(UiCanvas::kReferenceWidth, UiCanvas::kReferenceHeight));
  frame.addComponent<CanvasGroup>(1.0f);

  // The cards hang below this group, but the skip button hangs on the frame, so fading the credits
  // does not fade the button.
  GameObject& titres = frame.createChild("Titres");
  ui::place(titres, 640.0f, 360.0f, {UiCanvas::kReferenceWidth, UiCanvas::kReferenceHeight});
  titres.addComponent<CanvasGroup>(0.0f);
  finale.titres = &titres.addComponent<Animator>(makeFadeController(0.5f));
  finale.titres->setUnscaledTime(true);
  finale.titres->setEnabled(false);

  const glm::vec4 white{1.0f};
  const glm::vec4 gold = ui::kGold;
  // Positions are card centres. With their heights the four cards cover 55 to 205, 235 to 345, 355
  // to 465 and 475 to 645, so they can all be visible at once without overlapping.
  finale.anim_gameName = &addCard(titres, "GameName", 130.0f, 150.0f,
                                  {{"Name", "menu_logo", 55.0f, 84.0f, white, true},
                                   {"Line", "credits_title", 122.0f, 32.0f, gold, false}});
  finale.anim_gameAuth = &addCard(titres, "GameAuth", 290.0f, 110.0f,
                                  {{"Header", "credits_auth_h", 30.0f, 26.0f, gold, false},
                                   {"Line", "credits_auth", 74.0f, 38.0f, white, true}});
  finale.anim_dev = &addCard(titres, "Dev", 410.0f, 110.0f,
                             {{"Header", "credits_dev_h", 30.0f, 26.0f, gold, false},
                              {"Line", "credits_dev", 72.0f, 30.0f, white, false}});
  finale.anim_music = &addCard(titres, "Music", 560.0f, 170.0f,
                               {{"Header", "credits_music_h", 30.0f, 26.0f, gold, false},
                                {"Line", "credits_music", 72.0f, 30.0f, white, false},
                                {"Thanks", "credits_thanks", 138.0f, 36.0f, gold, true}});

  // The button finds its handler by the name "endTitres", so renaming that method means changing
  // this string too.
  UiButton& back = ui::button(frame, "Back", "credits_skip", 1130.0f, 664.0f, finale, "endTitres", {220.0f, 64.0f});
  finale.but_back = &back.gameObject();
  finale.but_back->setActive(false);  // only for a player who finished the game before
}

}  // namespace

std::filesystem::path lastSceneFile() { return dataFile("finale/last_scene.json"); }

void buildLastScene(GameFinishFinal& finale, const CourseScene& course) {
  // Read before anything is created: a missing or malformed file throws while the scene is still
  // untouched.
  const json layout = readLayout();
  Scene& scene = finale.scene();
  GameObject& root = scene.createObject("lastScene");
  root.setActive(false);  // until the ball crosses the finish
  finale.lastScene = &root;
  const PathSample at = course.path().at(course.finishDistance());
  root.transform().position = at.centre;
  // Turns the root's -z onto the course's heading. A forward of (1, 0, 0) gives atan2(-1, 0), or
  // -90 degrees, which swings -z to +x. The slope is left out, so the terrace stays level.
  root.transform().rotation = glm::angleAxis(std::atan2(-at.forward.x, -at.forward.z), glm::vec3(0.0f, 1.0f, 0.0f));

  buildTerrace(root, layout.at("terrace"), course.course().look, at.width);
  GameObject& ball = buildBall(root, finale, layout.at("ball").at("keys"));

  GameObject& mount = root.createChild("CameraMount");
  finale.timeline = &mount.addComponent<Animator>(cameraController(layout.at("camera").at("keys")));
  finale.timeline->setEnabled(false);

  finale.zoneMusic = &addSceneSound(root, "finale_music", true);
  std::uint32_t seed = 1901;
  // Each effect gets the next seed from 1901 on, so two effects of the same kind do not emit
  // identical particles.
  for (const json& effect : layout.at("effects")) finale.effects.push_back(&addEffect(root, effect, layout.at("effectKinds"), seed++));

  // The stage reads these fields in onEnable. They can be filled after it is added only because
  // the root is inactive; on an active root they would still be null at that point.
  auto& stage = root.addComponent<LastSceneStage>();
  stage.finale = &finale;
  stage.cameraMount = &mount;
  stage.ball = &ball;
  stage.music = finale.zoneMusic;
  stage.fieldOfView = layout.at("camera").at("fov").get<float>();
  stage.dimmedView = layout.at("camera").at("dimmedView").get<float>();

  buildTitres(root, finale);
}

}  // namespace rb
