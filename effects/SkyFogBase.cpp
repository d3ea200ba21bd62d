/*
 * Carries animated light values into the scene. The animation writes the fields through
 * setAnimatedProperty, and copyValues pushes them to the sky material, the render settings and, if
 * asked for, the bloom. Two independent drivers call it: update while frameCopy_ is set, and the
 * repeating "copyValues" call. bindCopy gives both scheduled names their actions.
 */
#include "effects/SkyFogBase.h"

#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/Bloom.h"
#include "platform/render/RenderSettings.h"

namespace rb {

namespace {

bool setChannel(glm::vec3& colour, std::string_view property, std::string_view name, float value) {
  // The name must be followed by exactly a dot and one letter: "fogColor.r" has 10 characters, 8
  // for the name plus 2.
  if (!property.starts_with(name) || property.size() != name.size() + 2 || property[name.size()] != '.') return false;
  switch (property.back()) {
    case 'r': colour.r = value; return true;
    case 'g': colour.g = value; return true;
    case 'b': colour.b = value; return true;
    default: return false;
  }
}

}  // namespace

SkyFogBase::SkyFogBase(bool copiesBloom) : copiesBloom_(copiesBloom) {}

bool SkyFogBase::setAnimatedProperty(std::string_view property, float value) {
  if (property == "skyValue") skyValue = value;
  else if (property == "bloomIntensity") bloomIntensity = value;
  else if (property == "bloomThreshold") bloomThreshold = value;
  else return setChannel(ambientSkyColor, property, "ambientSkyColor", value) ||
              setChannel(ambientEquatorColor, property, "ambientEquatorColor", value) ||
              setChannel(fogColor, property, "fogColor", value);
  return true;
}

void SkyFogBase::bindCopy() {
  bind("copyValues", [this] { copyValues(); });
  bind("stopFrameCopy", [this] { frameCopy_ = false; });
}

void SkyFogBase::update() {
  if (frameCopy_) copyValues();
}

void SkyFogBase::showTimeOfDay(int number) {
  // A number outside the list leaves the current sky in place and is logged, but the animation
  // state is still played.
  if (number >= 0 && static_cast<std::size_t>(number) < skyboxes.size())
    RenderSettings::of(scene()).skybox = skyboxes[static_cast<std::size_t>(number)];
  else
    log().warning(std::string(typeName()) + ": no sky material " + std::to_string(number));
  if (anim != nullptr) anim->play(std::to_string(number));
}

void SkyFogBase::runAnimation() {
  // Cancelling first keeps a second run from leaving two repeating copies; the first repeat waits
  // a full period because the values are copied directly here.
  cancelInvoke("copyValues");
  if (anim != nullptr) anim->setSpeed(kAnimationSpeed);
  copyValues();
  invokeRepeating("copyValues", kCopyPeriod, kCopyPeriod);
}

void SkyFogBase::copyEachFrame() {
  frameCopy_ = true;
  copyValues();
  // A repeated call drops the earlier stop, so copying lasts 0.5 s from the latest change.
  cancelInvoke("stopFrameCopy");
  invoke("stopFrameCopy", kFrameCopySeconds);
}

void SkyFogBase::copyValues() {
  RenderSettings& settings = RenderSettings::of(scene());
  // The material is picked by dayTime, which showTimeOfDay does not set; an out-of-range number or
  // empty entry skips only the intensity.
  if (dayTime >= 0 && static_cast<std::size_t>(dayTime) < skyboxes.size() && skyboxes[static_cast<std::size_t>(dayTime)])
    skyboxes[static_cast<std::size_t>(dayTime)]->setFloat("_Intensity", skyValue);
  settings.fogColor = fogColor;
  settings.ambientSkyColor = ambientSkyColor;
  settings.ambientEquatorColor = ambientEquatorColor;
  if (!copiesBloom_) return;
  // The found Bloom is kept; while there is none, each copy searches again.
  if (bloom == nullptr) bloom = scene().findComponent<Bloom>();
  if (bloom != nullptr) {
    bloom->intensity = bloomIntensity;
    bloom->threshold = bloomThreshold;
  }
}

}  // namespace rb
