#pragma once
// A course's look on its race scene's light: the sky's gradient and sun disc, the fog, the ambient
// light and the sun. Only what the course gives changes; the rest stays as the scene had it.
#include "content/course/Course.h"

namespace rb {

class RenderSettings;

void applyCourseLight(const CourseLook& look, RenderSettings& settings);

}  // namespace rb
