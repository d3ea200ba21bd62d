#pragma once
// The course's console printer: "print course" (name, length, start and finish, objects).
namespace rb {

class Console;

void registerCourseConsole(Console& console);

}  // namespace rb
