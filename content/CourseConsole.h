#pragma once
// The course's console printer: "print course" (name, length, start and finish, objects), and
// the verb "course-scene NAME FILE": the scene NAME built from the course file FILE from now
// on in this run (a level_NN name makes it a race scene), then loaded. A relative FILE is
// looked up from the working folder, then from the folder above the game's data (the source
// tree's root in a build tree), so test courses under tests/ load from any build folder.
namespace rb {

class Console;

void registerCourseConsole(Console& console);

}  // namespace rb
