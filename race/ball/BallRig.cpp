/*
 * Assembles the playable part of a race scene in code: controller components, looks, sounds and
 * break pieces for the ball, and four touch buttons with a camera of their own. rigRaceScene finds
 * the ball and runs both halves; each can also be called alone. The buttons sit on one layer,
 * which is the layer ControlManager's touch mask selects. The ball is left kinematic, so it stays
 * put until BallRunTimer::release lets it go. Pointers to the created parts are handed to
 * player_control and ControlManager.
 */
#include "race/ball/BallRig.h"

#include <memory>
#include <string>

#include "audio/SceneSounds.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "race/ball/BallRunTimer.h"
#include "race/ball/ControlManager.h"
#include "race/ball/StuckBallWatch.h"
#include "race/ball/player_affect.h"
#include "race/ball/player_control.h"
#include "race/ball/player_control_mobile.h"
#include "race/ball/player_down.h"
#include "race/ball/player_water.h"
#include "race/shared/BallLooks.h"

namespace rb {

namespace {

// The race buttons sit far above every course, in front of their own camera.
constexpr glm::vec3 kButtonsOrigin{0.0f, 200000.0f, 0.0f};
constexpr float kButtonsDistance = 100.0f;  // from the camera, inside the 200-unit touch rays

// Two triangles sharing the diagonal from corner 0 to corner 2. The normal is +z because the
// camera looks down -z, so the picture faces it.
MeshRef quad(float halfWidth, float halfHeight) {
  auto mesh = std::make_shared<Mesh>();
  mesh->positions = {{-halfWidth, -halfHeight, 0.0f}, {halfWidth, -halfHeight, 0.0f},
                     {halfWidth, halfHeight, 0.0f}, {-halfWidth, halfHeight, 0.0f}};
  mesh->normals.assign(4, glm::vec3(0.0f, 0.0f, 1.0f));
  mesh->uvs = {{1.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 0.0f}};  // seen from +z, the picture's left is +x
  mesh->indices = {0, 1, 2, 0, 2, 3};
  return mesh;
}

Material buttonLook(const char* texture, float alpha) {
  Material m;
  m.texture = texture;
  m.unlit = true;
  m.color = glm::vec4(1.0f, 1.0f, 1.0f, alpha);
  m.alpha = alpha;
  return m;
}

// Positions are relative to the buttons' camera: "at" gives the place in view and the depth is
// fixed, so the sizes and offsets below can be read in the same units.
GameObject& button(GameObject& parent, const char* name, const char* tag, glm::vec2 at) {
  GameObject& object = parent.createChild(name);
  object.setTag(tag);
  object.setLayer(kRaceButtonsLayer);
  object.transform().position = glm::vec3(at, -kButtonsDistance);
  return object;
}

Material ballLook(glm::vec3 colour, const std::string& pattern) {
  Material m;
  m.color = glm::vec4(colour, 1.0f);
  m.texture = pattern;
  m.glossiness = 0.6f;
  return m;
}

}  // namespace

void rigBall(GameObject& ball) {
  Scene& scene = ball.scene();
  auto& control = ball.addComponent<player_control>();
  ball.addComponent<player_affect>();
  ball.addComponent<player_down>();
  ball.addComponent<player_water>();
  ball.addComponent<player_control_mobile>();
  ball.addComponent<BallRunTimer>();
  ball.addComponent<StuckBallWatch>();
  control.ballRenderer = ball.getComponentInChildren<MeshRenderer>();
  // The looks of balls 1 to 4 (data/config/balls.json): the ball with its pattern, and its
  // surface layer in a darker shade.
  const BallLooks& looks = BallLooks::game();
  for (std::size_t i = 0; i < control.ballMaterials.size(); ++i) {
    const BallLook& look = looks.ball(static_cast<int>(i) + 1);
    control.ballMaterials[i] = ballLook(look.color, look.texture);
    // The surface layer has no pattern and 60% of the colour: a channel of 0.5 becomes 0.3.
    control.surfaceMaterials[i] = ballLook(look.color * 0.6f, {});
  }
  // rigBallEffects makes one ribbon per entry of trails, so this has to run before it.
  control.trails.assign(2, BallTrail{control.hide_trail, 0.0f, true, "trail"});
  control.shadowTrail = BallTrail{control.hide_trail, 0.0f, true, "shadow_trail"};
  control.reactiveTrail = BallTrail{control.hide_trail, 0.0f, false, control.reactiveNormalMaterial};
  // The ball's sounds, by their use in the game's sound set.
  control.rollingSound.source = &addSceneSound(ball, "ball_rolling", true);
  control.turningSound.source = &addSceneSound(ball, "ball_turning", true);
  control.windSound.source = &addSceneSound(ball, "ball_wind", true);
  control.landingSound.source = &addSceneSound(ball, "ball_landing");
  // Added last: CameraFollow::start gives its pitch slots to the first sources it finds on the
  // ball and means them for the four above.
  control.slowMoSound.source = &addSceneSound(ball, "ball_slow_motion", true);
  // Break pieces wait, switched off, until the ball breaks.
  GameObject& pieces = scene.createObject("BreakPieces");
  for (int i = 0; i < 5; ++i) {
    // Named break00 to break04; the loop count must fit the size of breakPieces.
    GameObject& piece = pieces.createChild("break0" + std::to_string(i));
    piece.setActive(false);
    control.breakPieces[static_cast<std::size_t>(i)] = &piece;
  }
  if (Rigidbody* body = ball.getComponent<Rigidbody>()) body->setKinematic(true);  // waits for the release
}

ControlManager& buildRaceButtons(Scene& scene) {
  GameObject& root = scene.createObject("RaceControls");
  root.transform().position = kButtonsOrigin;
  auto& cam = root.addComponent<Camera>();
  cam.nearClip = 1.0f;
  cam.farClip = 300.0f;
  auto& controls = root.addComponent<ControlManager>();
  controls.cam = &cam;
  // Bit 5 alone, a mask of 32, so touch rays pass everything but the buttons.
  controls.touchInputMask = 1u << kRaceButtonsLayer;

  // At 100 units the view is about 115 high and 205 wide (60 degrees, 16:9). The camera looks
  // down -z of a left-handed world: its +x is the screen's left.
  GameObject& left = button(root, "Left", "left", {72.0f, -28.0f});
  // Centred at 72 and reaching 28 to each side, it spans 44 to 100, just inside the half-width of
  // about 102.
  left.addComponent<MeshRenderer>(quad(28.0f, 26.0f), buttonLook("button_left", 0.6f));
  controls.control_left = &left.addComponent<MeshCollider>();
  // The collider takes a quad of the same size, so the touch area matches the picture.
  controls.control_left->mesh = quad(28.0f, 26.0f);

  GameObject& right = button(root, "Right", "right", {-72.0f, -28.0f});
  right.addComponent<MeshRenderer>(quad(28.0f, 26.0f), buttonLook("button_right", 0.6f));
  controls.control_right = &right.addComponent<MeshCollider>();
  controls.control_right->mesh = quad(28.0f, 26.0f);

  GameObject& menu = button(root, "Menu", "menu", {90.0f, 46.0f});
  controls.spr_menu = &menu.addComponent<MeshRenderer>(quad(8.0f, 8.0f), buttonLook("button_menu", 1.0f));
  controls.spr_menu_col = &menu.addComponent<SphereCollider>();
  controls.spr_menu_col->radius = 8.0f;

  GameObject& ability = button(root, "Ability", "ability", {-80.0f, 24.0f});
  // Starts at alpha 0 and, below, with its collider off, so it is neither seen nor touched.
  controls.spr_abil = &ability.addComponent<MeshRenderer>(quad(11.0f, 11.0f), buttonLook("abil_protect", 0.0f));
  controls.spr_abil_col = &ability.addComponent<SphereCollider>();
  controls.spr_abil_col->radius = 11.0f;
  controls.spr_abil_col->setEnabled(false);  // hidden until the race shows it
  for (std::size_t i = 0; i < controls.sprite.size(); ++i) controls.sprite[i] = BallLooks::game().ball(static_cast<int>(i) + 1).ability;
  return controls;
}

bool rigRaceScene(Scene& scene) {
  GameObject* ball = scene.findWithTag("Player");
  // Checked before anything is built, so a scene without a ball is left unchanged.
  if (ball == nullptr) return false;
  buildRaceButtons(scene);
  rigBall(*ball);
  return true;
}

}  // namespace rb
