/*
 * Samples a course's track into a path and reads the start and finish distances off its placed
 * objects.
 */
#include "content/course/CourseScene.h"

#include "platform/core/Scene.h"

namespace rb {

// course_ is declared before path_, so the track is in place when the path is sampled.
CourseScene::CourseScene(Course course) : course_(std::move(course)), path_(course_.track) {
  for (const PlacedObject& o : course_.objects) {
    const float s = o.at ? path_.project(*o.at).s : o.s;
    if (o.kind == "start_gate") start_ = s;
    if (o.kind == "finish_line") finish_ = s;
  }
}

CourseScene* CourseScene::of(const Scene& scene) { return scene.findComponent<CourseScene>(); }

}  // namespace rb
