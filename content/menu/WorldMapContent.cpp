#include "content/menu/MenuScene.h"
// Placeholder body: this part of the menu is being built.
namespace rb {
void addWorldMap(MenuScene&) {}
}  // namespace rb
