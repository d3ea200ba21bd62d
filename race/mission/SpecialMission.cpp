#include "race/mission/SpecialMission.h"

#include "platform/core/GameObject.h"

namespace rb {

SpecialMission::SpecialMission() { bind("setActive", [this] { setActive(); }); }

void SpecialMission::awake() {
  registerInstance(*this);
  // Outside a mission race the course is the ordinary one.
  for (GameObject* object : specObject)
    if (object != nullptr) object->setActive(false);
}

void SpecialMission::setActive() {
  active_ = true;
  for (GameObject* object : specObject)
    if (object != nullptr) object->setActive(true);
  for (GameObject* object : activities)
    if (object != nullptr) object->setActive(false);
}

}  // namespace rb
