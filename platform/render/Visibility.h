#pragma once
// The visibility pass both back ends run at the end of every frame: each renderer on the scene's
// RenderList is visible when its bounds touch the view frustum of any enabled camera that draws
// its layer (within maxDistance of that camera); one switched off is invisible at once. Changes
// call the onBecameVisible / onBecameInvisible hooks, in scene order.
#include <limits>

namespace rb {

class Camera;
class Scene;

struct QualityPreset;
class RenderSettings;

// How far anything can be seen: the preset's draw distance, or nearer where the fog has
// swallowed everything (beyond it a renderer is invisible, headless too).
float visibleDistance(const RenderSettings& settings, const QualityPreset& preset);

// Keeps the cameras' aspect equal to the screen's, then marks the renderers. With no camera
// nothing is visible. Returns the number of visible renderers.
int updateVisibility(Scene& scene, float screenAspect, float maxDistance = std::numeric_limits<float>::max());

}  // namespace rb
