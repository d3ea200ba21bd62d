#include "menu/SkyFog.h"
// Placeholder bodies: the component is being built.
namespace rb {
void SkyFog::startAnimation() {}
void SkyFog::awake() { registerInstance(*this); }
}  // namespace rb
