/*
 * Routes a tap, whether it arrives as a direct call or by bound name, to the shared InfoPopup.
 */
#include "progression/StageCloseInfo.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "progression/InfoPopup.h"

namespace rb {

StageCloseInfo::StageCloseInfo() { bind("onTap", [this] { onTap(); }); }

void StageCloseInfo::onTap() {
  const Collider* collider = gameObject().getComponent<Collider>();
  // Without a collider the tap still counts.
  if (collider != nullptr && !collider->enabled()) return;
  if (InfoPopup* popup = InfoPopup::Instance()) popup->closeInfo();
}

}  // namespace rb
