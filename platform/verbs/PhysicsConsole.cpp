/*
 * Adds a printer that writes the current scene's physics state line by line, and raises a console
 * error when there is no scene or no physics world to describe.
 */
#include "platform/verbs/PhysicsConsole.h"

#include <ostream>

#include "platform/console/Console.h"
#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace rb {

void registerPhysicsConsole(Console& console) {
  console.addPrinter("physics", "physics", [](Console& c, const Console::Tokens&) {
    Scene* scene = c.engine().scene();
    if (scene == nullptr) throw ConsoleError("no scene is loaded (use: scene NAME)");
    PhysicsWorld* world = PhysicsWorld::of(*scene);
    if (world == nullptr) throw ConsoleError("scene " + scene->name() + " has no physics world");
    for (const std::string& line : world->describe()) c.out() << line << "\n";
  });
}

}  // namespace rb
