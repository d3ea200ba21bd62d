/*
 * Glides the menu camera between registered poses, fades the screen and applies the stored
 * graphics settings. setMenuAnim records a glide in from_, to_ and t_, lateUpdate advances it
 * frame by frame, and apply writes the result to the camera object. snapTo, or a glide time of
 * zero, applies the pose at once. A pose must be added before it is asked for, so startPose has to
 * be registered before start runs.
 */
#include "pages/CameraFollowMenu.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Bloom.h"
#include "platform/render/ColorCorrection.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/ScreenFade.h"
#include "store/Records.h"

namespace rb {

CameraFollowMenu::CameraFollowMenu() {
  bindWithArgs("setMenuAnim", [this](const CallArgs& a) { setMenuAnim(a.text(0)); });
  bindWithArgs("setCamDamp", [this](const CallArgs& a) { setCamDamp(static_cast<float>(a.number(0))); });
  bindWithArgs("fadeOut", [this](const CallArgs& a) { fadeOut(static_cast<float>(a.number(0))); });
  bind("fadeIn", [this] { fadeIn(); });
  bind("updateQuality", [this] { updateQuality(); });
  bind("updateVision", [this] { updateVision(); });
}

void CameraFollowMenu::awake() { registerInstance(*this); }

void CameraFollowMenu::start() {
  updateQuality();
  updateVision();
  // A pose already asked for sets current_ and wins over startPose, which would otherwise cut its
  // glide short.
  if (current_.empty() && hasPose(startPose)) snapTo(startPose);
}

void CameraFollowMenu::addPose(std::string name, glm::vec3 position, glm::vec3 target) {
  poses_[std::move(name)] = Pose{position, target};
}

bool CameraFollowMenu::hasPose(std::string_view name) const { return poses_.find(name) != poses_.end(); }

const CameraFollowMenu::Pose* CameraFollowMenu::find(std::string_view name) {
  const auto it = poses_.find(name);
  if (it != poses_.end()) return &it->second;
  if (reported_.emplace(name).second) log().info("menu camera: no pose \"" + std::string(name) + "\"");
  return nullptr;
}

void CameraFollowMenu::setMenuAnim(std::string_view name) {
  const Pose* pose = find(name);
  if (pose == nullptr) return;
  current_ = std::string(name);
  // The glide starts from the view of this moment, not from the last target, so a call in
  // mid-glide causes no jump.
  from_ = now_;
  to_ = *pose;
  // Starting at 1 when there is no glide time makes lateUpdate return before it divides by
  // glideSeconds.
  t_ = glideSeconds > 0.0f ? 0.0f : 1.0f;
  if (t_ >= 1.0f) {
    now_ = to_;
    apply();
  }
}

void CameraFollowMenu::snapTo(std::string_view name) {
  const Pose* pose = find(name);
  if (pose == nullptr) return;
  current_ = std::string(name);
  from_ = to_ = now_ = *pose;
  t_ = 1.0f;
  apply();
}

// Negative values count as 0. A value of 2 gives 2 x 0.5 = 1 second, and a glide under way uses
// the new time for its remainder.
void CameraFollowMenu::setCamDamp(float value) { glideSeconds = std::max(0.0f, value) * kSecondsPerDamping; }

void CameraFollowMenu::fadeOut(float seconds) {
  if (screenColorTrans != nullptr) screenColorTrans->fadeOut(seconds);
}

void CameraFollowMenu::fadeIn() {
  if (screenColorTrans != nullptr) screenColorTrans->fadeIn(kFadeInSeconds);
}

void CameraFollowMenu::updateQuality() {
  const std::string quality = Records::getText(key::settings::quality);
  if (colorCorrection != nullptr) colorCorrection->setEnabled(quality == "2");
  if (bloomEffect != nullptr) bloomEffect->setEnabled(quality == "2" || quality == "1");
}

void CameraFollowMenu::updateVision() {
  const std::string shadows = Records::getText(key::settings::shadows);
  if (auto* preset = engine().services().find<GraphicsQuality>()) preset->setLevel(shadows == "2" ? 2 : shadows == "1" ? 1 : 0);
}

void CameraFollowMenu::lateUpdate() {
  if (t_ >= 1.0f) return;
  t_ = std::min(1.0f, t_ + static_cast<float>(time().unscaledDeltaTime()) / glideSeconds);
  // For example t_ 0.25 gives 0.0625 x 2.5 = about 0.16, and 0.5 gives 0.5.
  const float s = t_ * t_ * (3.0f - 2.0f * t_);  // ease in and out
  now_.position = glm::mix(from_.position, to_.position, s);
  now_.target = glm::mix(from_.target, to_.target, s);
  apply();
}

void CameraFollowMenu::apply() {
  if (camera == nullptr) return;
  camera->transform().position = now_.position;
  const glm::vec3 direction = now_.target - now_.position;
  // A target at the camera's own position gives no direction to normalize, so the last rotation
  // stays. The limit is a squared length, that is a distance of 0.001.
  if (glm::dot(direction, direction) > 1e-6f)
    camera->transform().rotation = glm::quatLookAt(glm::normalize(direction), glm::vec3(0.0f, 1.0f, 0.0f));
}

}  // namespace rb
