#pragma once
// Calls from the race flow into the scene's other race components (camera, ball, steering,
// clock, results, recording, audio, sky) by class and operation name, the way a button or an
// animation event reaches them. A component or operation the scene does not have is skipped
// with one log line per name ("race flow: CameraFollow.showReady is not in this scene"), so a
// scene without, say, an enemy ball runs the same flow.
#include <set>
#include <string>
#include <string_view>

#include "platform/core/CallArgs.h"

namespace rb {

class Scene;

class RaceLinks {
 public:
  explicit RaceLinks(Scene& scene) : scene_(&scene) {}

  // Runs CLASS.OPERATION on the scene's first component of that class; false when absent.
  bool call(std::string_view cls, std::string_view operation, const CallArgs& args = {});
  bool call(std::string_view cls, std::string_view operation, double value);
  bool call(std::string_view cls, std::string_view operation, std::string_view text);
  bool has(std::string_view cls, std::string_view operation) const;

 private:
  Scene* scene_;
  std::set<std::string, std::less<>> reported_;
};

}  // namespace rb
