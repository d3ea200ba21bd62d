#include "audio/LoopFade.h"

#include "platform/audio/AudioSource.h"

namespace rb {

void LoopFade::start(Component& owner, AudioSource* source, std::string_view fade) {
  owner.cancelInvoke(fade);
  if (source == nullptr) return;
  source->setVolume(1.0f);
  source->play();
}

void LoopFade::stop(Component& owner, const AudioSource* source, std::string_view fade) {
  if (source == nullptr || owner.isInvoking(fade)) return;
  owner.invokeRepeating(fade, 0.0, kPeriod);
}

void LoopFade::step(Component& owner, AudioSource* source, std::string_view fade) {
  if (source == nullptr) {
    owner.cancelInvoke(fade);
    return;
  }
  // Steps of 0.1 need not land exactly on 0 in binary: a residue a hair above it would cost
  // one more, inaudible step, so a thousandth counts as silent.
  const float next = source->volume() - kStep;
  if (next <= 1e-3f) {
    source->setVolume(0.0f);
    owner.cancelInvoke(fade);
    source->stop();
    return;
  }
  source->setVolume(next);
}

}  // namespace rb
