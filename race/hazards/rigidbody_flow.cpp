/*
 * Switches a body between dynamic and kinematic as its object comes into and goes out of view.
 */
#include "race/hazards/rigidbody_flow.h"

#include "platform/physics/Rigidbody.h"

namespace rb {

rigidbody_flow::rigidbody_flow() { bind("stopActive", [this] { stopActive(); }); }

void rigidbody_flow::onBecameVisible() {
  // Drops a pending stop, so a body seen again within 1.5 s keeps moving.
  cancelInvoke("stopActive");
  if (body != nullptr) body->setKinematic(false);
}

void rigidbody_flow::onBecameInvisible() { invoke("stopActive", kStopAfter); }

void rigidbody_flow::stopActive() {
  if (body != nullptr) body->setKinematic(true);
}

}  // namespace rb
