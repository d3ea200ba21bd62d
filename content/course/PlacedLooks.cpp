#include "content/course/PlacedLooks.h"

#include "content/course/Shapes.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"

namespace rb {

namespace {

GameObject& part(GameObject& parent, std::string name, MeshRef mesh, const glm::vec3& at, const glm::vec4& color,
                 float alpha = 1.0f) {
  GameObject& child = parent.createChild(std::move(name));
  child.transform().position = at;
  Material material;
  material.color = color;
  material.alpha = alpha;
  child.addComponent<MeshRenderer>(std::move(mesh), material);
  return child;
}

glm::vec4 rgba(const glm::vec3& c) { return {c, 1.0f}; }

// A one-piece look goes on the object itself, so its components hear when it is seen.
void own(GameObject& object, MeshRef mesh, const glm::vec4& color) {
  Material material;
  material.color = color;
  object.addComponent<MeshRenderer>(std::move(mesh), material);
}

void gateFrame(GameObject& o, float width, float height, const glm::vec4& postColor, const glm::vec4& beamColor) {
  const float half = width * 0.5f;
  part(o, "post_left", shapes::box({30, height, 30}, postColor), {half, height * 0.5f, 0}, postColor);
  part(o, "post_right", shapes::box({30, height, 30}, postColor), {-half, height * 0.5f, 0}, postColor);
  part(o, "beam", shapes::box({width + 30, 50, 30}, beamColor), {0, height, 0}, beamColor);
}

}  // namespace

void addPlacedLook(GameObject& object, const KindSpec& kind, const PlacedObject& placed, const glm::vec3& size,
                   float radius, const CourseLook& look) {
  const glm::vec4 white{1, 1, 1, 1};
  switch (kind.look) {
    case KindLook::None:
      break;
    case KindLook::StartGate: {
      const glm::vec4 post = rgba(look.color("gate", {0.20f, 0.22f, 0.28f}));
      gateFrame(object, size.x, 380.0f, post, post);
      // The countdown lights, left to right as the player sees them; dark until lit. They hang
      // under the beam on the side the ball waits on, where the countdown view sees them.
      for (int i = 1; i <= 3; ++i) {
        GameObject& light = part(object, "light_" + std::to_string(i), shapes::sphere(22, 6, white),
                                 {static_cast<float>(2 - i) * 70.0f, 335.0f, 20.0f}, {0.25f, 0.05f, 0.05f, 1.0f});
        light.setTag("startLight");
      }
      break;
    }
    case KindLook::FinishArch:
      gateFrame(object, size.x, size.y, rgba(look.color("gate", {0.20f, 0.22f, 0.28f})), white);
      for (int i = 0; i < 8; ++i)
        part(object, "check_" + std::to_string(i), shapes::box({size.x / 8.0f, 25, 32}, white),
             {(static_cast<float>(i) - 3.5f) * size.x / 8.0f, size.y + (i % 2 ? 12.5f : -12.5f), 0},
             {0.05f, 0.05f, 0.05f, 1.0f});
      break;
    case KindLook::Water: {
      const glm::vec4 water{look.color("water", {0.20f, 0.45f, 0.80f}), 1.0f};
      part(object, "surface", shapes::box({size.x, 4, size.z}, water), {0, 3, 0}, water, 0.6f);
      break;
    }
    case KindLook::Fence: {
      const glm::vec4 wood = rgba(look.color("wood", {0.55f, 0.36f, 0.20f}));
      const int posts = std::max(2, static_cast<int>(size.x / 100.0f) + 1);
      for (int i = 0; i < posts; ++i) {
        const float x = (static_cast<float>(i) / static_cast<float>(posts - 1) - 0.5f) * size.x;
        part(object, "post_" + std::to_string(i), shapes::box({12, size.y, 12}, wood), {x, size.y * 0.5f, 0}, wood);
      }
      for (int r = 0; r < 2; ++r)
        part(object, "rail_" + std::to_string(r), shapes::box({size.x, 10, 6}, wood),
             {0, size.y * (0.4f + 0.45f * static_cast<float>(r)), 0}, wood);
      break;
    }
    case KindLook::Tree: {
      const glm::vec4 trunk = rgba(look.color("trunk", {0.42f, 0.29f, 0.18f}));
      const glm::vec4 leaves = rgba(look.color("foliage", {0.18f, 0.42f, 0.20f}));
      part(object, "trunk", shapes::cylinder(size.x * 0.5f, size.y * 0.35f, 8, trunk), {0, 0, 0}, trunk);
      part(object, "crown", shapes::cone(size.x * 3.0f, size.y * 0.75f, 10, leaves, size.y * 0.25f), {0, 0, 0}, leaves);
      break;
    }
    case KindLook::Boulder: {
      const glm::vec4 rock = rgba(look.color("rock", {0.55f, 0.55f, 0.53f}));
      own(object, shapes::sphere(radius, 6, rock, {1.1f, 0.85f, 1.0f}), rock);
      break;
    }
    case KindLook::Gold: {
      const glm::vec4 gold{1.0f, 0.80f, 0.15f, 1.0f};
      GameObject& coin = part(object, "coin", shapes::cylinder(radius, radius * 0.3f, 12, gold), {0, 0, 0}, gold);
      coin.transform().rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
      break;
    }
    case KindLook::Star:
      own(object, shapes::sphere(radius, 4, white), {1.0f, 0.95f, 0.4f, 1.0f});
      break;
    case KindLook::PowerUp: {
      const std::string power = placed.params.value("power", "speed");
      const glm::vec4 color = power == "jump" ? glm::vec4(0.3f, 0.9f, 0.3f, 1) :
                              power == "protection" ? glm::vec4(0.3f, 0.6f, 1.0f, 1) : glm::vec4(1.0f, 0.4f, 0.1f, 1);
      own(object, shapes::sphere(radius, 8, color), color);
      break;
    }
    case KindLook::Artifact:
      own(object, shapes::sphere(radius, 8, white), {0.7f, 0.3f, 0.9f, 1.0f});
      break;
    case KindLook::Mine:
      own(object, shapes::sphere(radius, 6, white), {0.85f, 0.1f, 0.1f, 1.0f});
      break;
    case KindLook::Crate: {
      const glm::vec4 wood = rgba(look.color("wood", {0.55f, 0.36f, 0.20f}));
      const glm::vec3 box = kind.shape == KindShape::TriggerSphere ? glm::vec3(radius * 1.4f) : size;
      own(object, shapes::box(box, wood, {0, kind.shape == KindShape::TriggerSphere ? 0.0f : box.y * 0.5f, 0}), wood);
      break;
    }
  }
}

}  // namespace rb
