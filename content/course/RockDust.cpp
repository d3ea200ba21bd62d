/*
 * Binds startDust to play the dust, if one is set.
 */
#include "content/course/RockDust.h"

#include "platform/render/ParticleSystem.h"

namespace rb {

RockDust::RockDust() {
  bind("startDust", [this] {
    if (dust != nullptr) dust->play();
  });
}

}  // namespace rb
