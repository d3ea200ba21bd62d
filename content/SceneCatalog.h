#pragma once
// Every scene the game can load, by name: the menu, the intro, the courses and the demos.
#include <memory>

namespace rb {

class Engine;
struct CourseHooks;

void registerScenes(Engine& engine);
// What a race course's placed objects and ball get in the game: the same for every course file.
std::shared_ptr<const CourseHooks> gameCourseHooks();

}  // namespace rb
