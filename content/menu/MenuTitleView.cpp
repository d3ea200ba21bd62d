// The title view: the player's ball resting on a rock outcrop above a snowy meadow, with pines,
// boulders and a ridge of peaks behind, standing outside the world map (z > 700).
#include <algorithm>
#include <cstdint>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "content/menu/MenuParts.h"
#include "content/menu/MenuScene.h"
#include "pages/CameraFollowMenu.h"
#include "effects/StaticCombine.h"
#include "menu/MenuBallDisplay.h"
#include "race/shared/BallLooks.h"
#include "store/RecordNumbers.h"
#include "platform/core/Scene.h"
#include "platform/render/Bloom.h"
#include "platform/render/Camera.h"
#include "platform/render/ColorCorrection.h"
#include "platform/render/Geometry.h"
#include "platform/core/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ScreenFade.h"

namespace rb {

namespace {

constexpr glm::vec3 kOutcrop{0.0f, 0.0f, 1000.0f};
constexpr float kBallRadius = 5.0f;

Material surface(glm::vec4 color, const char* texture, float glossiness = 0.15f) {
  Material m;
  m.color = color;
  m.texture = texture;
  m.glossiness = glossiness;
  return m;
}

GameObject& solid(GameObject& parent, const char* name, MeshRef mesh, const Material& material, glm::vec3 at) {
  GameObject& object = parent.createChild(name);
  object.transform().position = at;
  object.addComponent<MeshRenderer>(std::move(mesh), material).isStatic = true;
  return object;
}

void pine(GameObject& parent, int index, glm::vec3 at, float height) {
  GameObject& tree = parent.createChild("Pine" + std::to_string(index));
  tree.transform().position = at;
  solid(tree, "Trunk", geometry::cylinder(height * 0.05f, height * 0.3f, 8), surface({0.42f, 0.3f, 0.2f, 1}, "bark"),
        {0, height * 0.15f, 0});
  for (int layer = 0; layer < 3; ++layer) {
    const float r = height * (0.32f - 0.08f * static_cast<float>(layer));
    solid(tree, "Crown", geometry::cone(r, height * 0.45f, 10), surface({0.16f, 0.38f, 0.24f, 1}, "leaves"),
          {0, height * (0.25f + 0.22f * static_cast<float>(layer)), 0});
  }
}

// The height of a mesh's top within `radius` of its vertical axis: where the ball rests.
float topNear(const Mesh& mesh, float radius) {
  float top = 0.0f;
  for (const glm::vec3& p : mesh.positions)
    if (p.x * p.x + p.z * p.z <= radius * radius) top = std::max(top, p.y);
  return top;
}

}  // namespace

void buildTitleView(GameObject& world) {
  GameObject& view = world.createChild("TitleView");
  view.transform().position = kOutcrop;
  // Turned away from the world map: the title camera looks out along +z, so nothing of the
  // title scenery stands between the map's cameras and the map.
  view.transform().rotation = glm::angleAxis(glm::pi<float>(), glm::vec3(0.0f, 1.0f, 0.0f));
  solid(view, "Meadow", geometry::box({1600.0f, 10.0f, 1000.0f}), surface({0.93f, 0.95f, 1.0f, 1}, "snow"), {0, -5, -120});
  MeshRef outcropMesh = geometry::rock(32.0f, 7u);
  const glm::vec3 outcropScale{1.3f, 0.9f, 1.1f};
  const float outcropTop = 8.0f + outcropScale.y * topNear(*outcropMesh, 6.0f);
  GameObject& outcrop = solid(view, "Outcrop", outcropMesh, surface({0.55f, 0.52f, 0.5f, 1}, "rock"), {0, 8, 0});
  outcrop.transform().scale = outcropScale;
  solid(view, "Ledge", geometry::rock(16.0f, 11u), surface({0.5f, 0.48f, 0.46f, 1}, "rock"), {28, 4, 14});
  const std::uint32_t seeds[] = {3u, 5u, 9u, 13u};
  const glm::vec3 boulders[] = {{-70, 2, 20}, {55, 1, -60}, {-30, 0, -110}, {95, 2, 40}};
  for (int i = 0; i < 4; ++i)
    solid(view, "Boulder", geometry::rock(6.0f + 3.0f * static_cast<float>(i), seeds[i]), surface({0.5f, 0.5f, 0.52f, 1}, "rock"),
          boulders[i]);
  const glm::vec3 pines[] = {{-95, 0, -40}, {-120, 0, -90}, {80, 0, -120}, {130, 0, -60}, {-60, 0, -170}, {160, 0, -150}};
  for (int i = 0; i < 6; ++i) pine(view, i, pines[i], 70.0f + 12.0f * static_cast<float>(i % 3));
  const glm::vec3 peaks[] = {{-320, 0, -330}, {-120, 0, -380}, {90, 0, -360}, {300, 0, -320}, {480, 0, -380}};
  for (int i = 0; i < 5; ++i)
    solid(view, "Peak", geometry::cone(150.0f + 20.0f * static_cast<float>(i % 2), 240.0f + 40.0f * static_cast<float>(i % 3), 7),
          surface({0.85f, 0.88f, 0.95f, 1}, "snow"), peaks[i]);

  // The player's ball; it takes the colour of the ball in use when the scene starts.
  GameObject& ball = solid(view, "Ball", geometry::sphere(kBallRadius, 24, 16), surface(glm::vec4(BallLooks::game().of(record::kPlayerBall).color, 1.0f), "ball", 0.7f),
                           {0, outcropTop + kBallRadius - 0.8f, 0});
  ball.getComponent<MeshRenderer>()->isStatic = false;  // recoloured at the scene start
  ball.addComponent<MenuBallDisplay>().body = ball.getComponent<MeshRenderer>();
  // The rest is scenery: a few batches instead of a draw call per rock and tree.
  view.addComponent<StaticCombine>();
}

GameObject& buildMenuCamera(Scene& scene, GameObject& flow) {
  GameObject& object = scene.createObject("MenuCamera");
  object.setTag("MainCamera");
  auto& lens = object.addComponent<Camera>();
  lens.fieldOfView = 50.0f;
  auto& grade = object.addComponent<ColorCorrection>();
  auto& bloom = object.addComponent<Bloom>();
  bloom.threshold = 0.93f;
  bloom.intensity = 0.35f;
  auto& fade = object.createChild("screen_fade").addComponent<ScreenFade>();
  auto& follow = flow.addComponent<CameraFollowMenu>();
  follow.camera = &object;
  follow.screenColorTrans = &fade;
  follow.colorCorrection = &grade;
  follow.bloomEffect = &bloom;
  return object;
}

void addMenuPoses(MenuScene& menu) {
  const glm::vec3 ball = kOutcrop + glm::vec3(0.0f, 34.0f, 0.0f);
  // In the title view's turned frame: x and z mirrored.
  menu.camera.addPose("title", kOutcrop + glm::vec3(30.0f, 60.0f, -86.0f), ball + glm::vec3(-2.0f, 2.0f, 0.0f));
  menu.camera.addPose("load", kOutcrop + glm::vec3(-22.0f, 50.0f, -42.0f), ball + glm::vec3(8.0f, 4.0f, 0.0f));
  menu.camera.addPose("color", kOutcrop + glm::vec3(0.0f, 48.0f, -40.0f), ball);
  // The options pages: the view turns from one side of the ball to the other as they page.
  menu.camera.addPose("opt0", kOutcrop + glm::vec3(52.0f, 64.0f, -96.0f), ball + glm::vec3(-14.0f, 6.0f, 0.0f));
  menu.camera.addPose("opt1", kOutcrop + glm::vec3(-52.0f, 64.0f, -96.0f), ball + glm::vec3(14.0f, 6.0f, 0.0f));
  menu.camera.addPose("opt2", kOutcrop + glm::vec3(0.0f, 96.0f, -70.0f), ball + glm::vec3(0.0f, -4.0f, 0.0f));
  menu.camera.addPose("opt3", kOutcrop + glm::vec3(64.0f, 44.0f, -70.0f), ball + glm::vec3(-10.0f, 8.0f, 0.0f));
  menu.camera.addPose("opt4", kOutcrop + glm::vec3(-64.0f, 44.0f, -70.0f), ball + glm::vec3(10.0f, 8.0f, 0.0f));
  menu.camera.addPose("opt5", kOutcrop + glm::vec3(0.0f, 120.0f, -110.0f), ball + glm::vec3(0.0f, -8.0f, 0.0f));
  menu.camera.addPose("main", {0.0f, 620.0f, 900.0f}, {0.0f, 0.0f, 60.0f});
}

}  // namespace rb
