/*
 * Pads counts for record keys and finds the scene's menu controller.
 */
#include "pages/MenuHost.h"

#include "platform/core/Scene.h"

namespace rb {

std::string MenuHost::getDoubleInt(int count) {
  // 7 becomes "07", while 12 and negative counts stay as they are.
  if (count >= 0 && count <= 9) return "0" + std::to_string(count);
  return std::to_string(count);
}

MenuHost* MenuHost::of(const Scene& scene) { return scene.findComponent<MenuHost>(); }

}  // namespace rb
