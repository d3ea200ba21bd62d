#pragma once
// The course's console verbs:
//   print course                 name, length, start and finish, objects
//   course-file NAME FILE        the race scene NAME (level_NN) is built from the course file
//                                FILE from now on (a relative FILE lies beside the running
//                                script); "scene NAME" then plays it with the level's records
#include <memory>

namespace rb {

class Console;
struct CourseHooks;

void registerCourseConsole(Console& console, std::shared_ptr<const CourseHooks> hooks);

}  // namespace rb
