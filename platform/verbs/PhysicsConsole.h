#pragma once
// The physics layer's console printers: "print physics" (bodies, contacts, triggers).
namespace rb {

class Console;

void registerPhysicsConsole(Console& console);

}  // namespace rb
