#include "content/menu/MenuScene.h"
// Placeholder bodies: the menu scene is being built.
namespace rb {
void buildMenuScene(Scene&) {}
}  // namespace rb
