/*
 * Turns a camera's object pose and lens settings into matrices, picking rays and frustum tests,
 * and finds a scene's cameras. Rays and culling both go through projection() * view(), so they
 * agree with each other, x mirror included. Enabling puts the camera in the scene's registry and
 * disabling drops it, and main and allEnabled read that list.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <array>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Scene.h"
#include "platform/render/FrustumPlanes.h"

namespace rb {

glm::mat4 Camera::view() const { return glm::inverse(gameObject().worldMatrix()); }

glm::mat4 Camera::projection() const { return projection(farClip); }

glm::mat4 Camera::projection(float farPlane) const {
  // GL's eye space is right-handed; the mirror makes the left-handed world read as it is.
  const glm::mat4 mirrorX = glm::scale(glm::mat4(1.0f), glm::vec3(-1.0f, 1.0f, 1.0f));
  // Multiplied on the left, so only clip-space x changes sign; depth and w stay as perspective
  // made them.
  return mirrorX * glm::perspective(glm::radians(fieldOfView), aspect, nearClip, farPlane);
}

glm::vec3 Camera::screenRight() const { return -glm::normalize(glm::vec3(gameObject().worldMatrix()[0])); }

Ray Camera::screenPointToRay(glm::vec2 normalized) const {
  const glm::mat4 inverse = glm::inverse(projection() * view());
  // Screen y runs down and NDC y up, hence the flip: (0, 0) becomes (-1, 1) and (0.5, 0.5) becomes
  // (0, 0).
  const glm::vec2 ndc{normalized.x * 2.0f - 1.0f, 1.0f - normalized.y * 2.0f};
  glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
  glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
  nearPoint /= nearPoint.w;
  farPoint /= farPoint.w;
  return Ray{glm::vec3(nearPoint), glm::normalize(glm::vec3(farPoint - nearPoint))};
}

FrustumPlanes Camera::frustum() const { return frustumOf(projection() * view()); }

bool Camera::seesSphere(const glm::vec3& centre, float radius) const { return frustum().reaches(centre, radius); }

void Camera::onEnable() {
  // A camera that is already listed keeps its entry, so it is not added twice.
  if (!registration_.listed()) registration_ = SceneRegistry<Camera>::of(scene()).add(*this);
}

void Camera::onDisable() { registration_ = {}; }

// The tag is read now, not when the camera joined: an object can be tagged after it is switched on.
Camera* Camera::main(const Scene& scene) {
  const std::vector<Camera*>& cameras = SceneRegistry<Camera>::membersOf(scene);
  for (Camera* camera : cameras)
    if (camera->gameObject().tag() == "MainCamera") return camera;
  return cameras.empty() ? nullptr : cameras.front();
}

}  // namespace rb

namespace rb {

std::vector<Camera*> Camera::allEnabled(const Scene& scene) {
  Camera* first = main(scene);
  std::vector<Camera*> others;
  for (Camera* camera : SceneRegistry<Camera>::membersOf(scene))
    if (camera != first) others.push_back(camera);
  // Stable, so cameras of equal depth keep their registry order.
  std::stable_sort(others.begin(), others.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  if (first != nullptr) others.insert(others.begin(), first);
  return others;
}

}  // namespace rb
