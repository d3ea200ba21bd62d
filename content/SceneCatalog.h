#pragma once
// Every scene the game can load, by name: the menu, the intro, the courses and the demos.
namespace rb {

class Engine;

void registerScenes(Engine& engine);

}  // namespace rb
