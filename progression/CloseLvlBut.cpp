/*
 * A tap closes the popup that is currently registered, if there is one; an object without a
 * collider takes the tap as if its collider were enabled.
 */
#include "progression/CloseLvlBut.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "progression/NewLevel.h"

namespace rb {

CloseLvlBut::CloseLvlBut() { bind("onTap", [this] { onTap(); }); }

void CloseLvlBut::onTap() {
  const Collider* collider = gameObject().getComponent<Collider>();
  if (collider != nullptr && !collider->enabled()) return;
  if (NewLevel* popup = NewLevel::Instance()) popup->closeInfo();
}

}  // namespace rb
