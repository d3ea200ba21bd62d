#include "content/demo/DemoChaseCamera.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "content/demo/DemoCourse.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace rb::demo {

void DemoChaseCamera::lateUpdate() {
  if (target == nullptr) return;
  const glm::vec3 ball = target->worldPosition();
  // Down the course: the direction of the centre line just ahead.
  const glm::vec3 ahead = centreAt(ball.z - 300.0f) - centreAt(ball.z);
  const glm::vec3 forward = glm::normalize(glm::vec3(ahead.x, ahead.y * 0.6f, ahead.z));
  const glm::vec3 wanted = ball - forward * distance + glm::vec3(0.0f, height, 0.0f);
  Transform& t = gameObject().transform();
  // The offset from the ball is smoothed, not the position: the camera keeps up at any speed.
  const float k = placed_ ? 1.0f - std::exp(-stiffness * static_cast<float>(time().deltaTime())) : 1.0f;
  offset_ += (wanted - ball - offset_) * k;
  t.position = ball + offset_;
  placed_ = true;
  const glm::vec3 aim = ball + forward * lookAhead;
  const glm::mat4 look = glm::inverse(glm::lookAt(t.position, aim, glm::vec3(0, 1, 0)));
  t.rotation = glm::quat_cast(glm::mat3(look));
}

}  // namespace rb::demo
