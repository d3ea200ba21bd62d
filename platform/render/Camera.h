#pragma once
// A camera on a scene object: it looks along its object's -z axis with +y up. The world is
// left-handed (a course runs down -z with +x on the player's left), so the projection mirrors
// x: the camera's local -x is drawn on the right of the screen and the triangles it draws turn
// the other way round (the renderer culls clockwise back faces). The scene's main
// camera (the first enabled one tagged "MainCamera", else the first enabled one) draws the world
// with its sky, fog and shadows; every other enabled camera then draws, in order of depth, the
// layers of its culling mask on top (the race buttons' camera), clearing only depth.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ray.h"
#include "platform/core/SceneRegistry.h"
#include "platform/render/FrustumPlanes.h"

namespace rb {

class Camera : public Component {
  RB_COMPONENT(Camera)

 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClip = 1.0f;      // world units
  float farClip = 20000.0f;
  float aspect = 16.0f / 9.0f;  // width / height; the window keeps it current
  int depth = 0;                 // cameras other than the main one draw in rising depth
  std::uint32_t cullingMask = 0xFFFFFFFFu;  // bit N: objects of physics layer N are drawn

  bool drawsLayer(int layer) const { return layer >= 0 && layer < 32 && ((cullingMask >> layer) & 1u) != 0; }

  glm::mat4 view() const;
  glm::mat4 projection() const;
  // The projection with another far plane (the renderer caps it by the draw distance).
  glm::mat4 projection(float farPlane) const;
  // The world direction drawn toward the right of the screen (billboards, the sky, the listener).
  glm::vec3 screenRight() const;
  // A ray from the camera through a screen point given in 0..1 (x right, y down).
  Ray screenPointToRay(glm::vec2 normalized) const;
  // The view frustum as the camera stands now; for many spheres, take it once.
  FrustumPlanes frustum() const;
  // True when a sphere lies at least partly inside the view frustum.
  bool seesSphere(const glm::vec3& centre, float radius) const;

  static Camera* main(const class Scene& scene);
  // Every enabled camera on an active object: the main one first, then the others by depth.
  static std::vector<Camera*> allEnabled(const class Scene& scene);

  // Final, so that no camera can forget to join or leave the scene's cameras.
  void onEnable() final;
  void onDisable() final;

 private:
  SceneRegistry<Camera>::Registration registration_;
};

}  // namespace rb
