#pragma once
// Every scene the game can load, by name: the menu, the intro, the courses and the demos.
#include <memory>

namespace rb {

class Engine;
struct CourseHooks;

// Returns the behaviour hooks every course scene is built with (the console builds course
// files with them too).
std::shared_ptr<const CourseHooks> registerScenes(Engine& engine);

}  // namespace rb
