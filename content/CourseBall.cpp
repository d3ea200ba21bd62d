#include "content/CourseBall.h"

#include <algorithm>

#include "content/course/CourseScene.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/render/Geometry.h"
#include "platform/render/MeshRenderer.h"
#include "race/ball/BallEffectsRig.h"
#include "race/ball/BallRig.h"
#include "race/ball/RaceCameraRig.h"
#include "race/ball/CourseLine.h"

namespace rb {

namespace {

// How far an obstacle reaches across the track, from its collider.
float halfWidthOf(const GameObject& object) {
  float half = 0.0f;
  const glm::mat4 world = object.worldMatrix();
  const float scale = std::max(glm::length(glm::vec3(world[0])), glm::length(glm::vec3(world[2])));
  for (const auto& component : object.components()) {
    if (const auto* box = dynamic_cast<const BoxCollider*>(component.get()))
      half = std::max(half, 0.5f * std::max(box->size.x, box->size.z) * scale);
    else if (const auto* sphere = dynamic_cast<const SphereCollider*>(component.get()))
      half = std::max(half, sphere->radius * scale);
  }
  return half;
}

// The centre line from the start to a little past the finish, and the obstacles on it.
CourseLine lineOf(const CourseScene& course, const Scene& scene) {
  CourseLine line;
  const CoursePath& path = course.path();
  for (const PathSample& sample : path.samples()) {
    if (!line.centre.empty() && sample.centre.z >= line.centre.back().z) continue;  // keeps z falling
    line.centre.push_back(sample.centre);
    line.halfWidth.push_back(0.5f * sample.width);
  }
  line.finishZ = path.at(course.finishDistance()).centre.z;
  for (const char* tag : {"breakWall", "breakWall_rock"})
    for (GameObject* object : scene.findAllWithTag(tag))
      line.obstacles.push_back({object->worldPosition(), halfWidthOf(*object)});
  return line;
}

// The ball's look, when the course gave it none: an orange sphere whose texture shows it roll.
void addBallLook(GameObject& ball) {
  if (ball.getComponentInChildren<MeshRenderer>() != nullptr) return;
  const auto* sphere = ball.getComponent<SphereCollider>();
  Material skin;
  skin.texture = "ball";
  skin.color = {1.0f, 0.5f, 0.1f, 1.0f};
  skin.glossiness = 0.7f;
  ball.createChild("Body").addComponent<MeshRenderer>(geometry::sphere(sphere ? sphere->radius : 5.0f, 24, 16), skin);
}

}  // namespace

void attachBallToCourse(GameObject& ball, CourseScene& course) {
  Scene& scene = ball.scene();
  buildRaceButtons(scene);
  addBallLook(ball);
  rigBall(ball);
  rigBallEffects(ball);
  rigRaceCamera(scene, ball);
  scene.createObject("course_line").addComponent<CourseLineHolder>().line = lineOf(course, scene);
}

}  // namespace rb
