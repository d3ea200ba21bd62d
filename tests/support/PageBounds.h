#pragma once
// Which buttons and panels of a UI canvas would lie partly off a screen of a given size: the
// layout tests build the game's pages and check them at the screen shapes players have.
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"

namespace rb::test {

struct ScreenSize {
  int width;
  int height;
};

// 4:3, 16:9, 21:9 and portrait.
inline const ScreenSize kPlayerScreens[] = {{800, 600}, {1024, 768}, {1280, 720}, {2560, 1080}, {720, 1280}};

inline std::string pathOf(const GameObject& object) {
  std::string path = object.name();
  for (const GameObject* o = object.parent(); o != nullptr && o->getComponent<UiCanvas>() == nullptr; o = o->parent())
    path = o->name() + "/" + path;
  return path;
}

// A button, or a panel: a picture that catches touches (backdrops, popups' frames). A shade that
// stretches over the whole canvas is a panel too and fits by construction.
inline bool isButtonOrPanel(const GameObject& object) {
  if (object.getComponent<UiButton>() != nullptr) return true;
  const auto* image = object.getComponent<UiImage>();
  return image != nullptr && image->raycastTarget;
}

// Every button and panel under root (whether its page is showing or not, hidden widgets too:
// they come up later on the same spot) that reaches past the screen's edges, with its rect.
inline std::vector<std::string> offScreen(const GameObject& root, ScreenSize screen) {
  std::vector<std::string> out;
  constexpr float kTolerance = 0.5f;  // pixels of rounding
  auto walk = [&](auto&& self, const GameObject& object) -> void {
    if (isButtonOrPanel(object)) {
      const UiRect r = ui::layoutRect(object, screen.width, screen.height);
      if (r.x < -kTolerance || r.y < -kTolerance || r.x + r.width > static_cast<float>(screen.width) + kTolerance ||
          r.y + r.height > static_cast<float>(screen.height) + kTolerance)
        out.push_back(pathOf(object) + " at " + std::to_string(r.x) + "," + std::to_string(r.y) + " size " +
                      std::to_string(r.width) + "x" + std::to_string(r.height));
    }
    for (const auto& child : object.children()) self(self, *child);
  };
  walk(walk, root);
  return out;
}

inline int countButtonsAndPanels(const GameObject& root) {
  int n = isButtonOrPanel(root) ? 1 : 0;
  for (const auto& child : root.children()) n += countButtonsAndPanels(*child);
  return n;
}

}  // namespace rb::test
