/*
 * Counts each entry and breaks the scene's ball, whichever object came in.
 */
#include "race/mission/spec_laserBoomExp.h"

#include "platform/core/Scene.h"
#include "race/ball/player_control.h"

namespace rb {

void spec_laserBoomExp::onTriggerEnter(GameObject&) {
  ++hits_;
  if (auto* ball = scene().findComponent<player_control>()) ball->breakBall();
}

}  // namespace rb
