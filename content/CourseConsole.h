#pragma once
// The course's console verbs:
//   print course                 name, length, start and finish, objects
//   course-file NAME FILE        the race scene NAME (level_NN) is built from the course file
//                                FILE from now on in this run; "scene NAME" then plays it with
//                                the level's records. A relative FILE lies beside the running
//                                script, in the working folder or under the source tree's root.
namespace rb {

class Console;

void registerCourseConsole(Console& console);

}  // namespace rb
