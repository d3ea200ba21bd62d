// The menu on the screens players have: no page's buttons or panels reach off screen.
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "platform/core/Scene.h"
#include "tests/support/PageBounds.h"

namespace rb::test {
namespace {

TEST(MenuLayout, EveryPageFitsEveryScreen) {
  MenuFixture f;
  f.openMenu();
  f.seconds(0.5);
  const GameObject* canvas = f.scene().find("MenuCanvas");
  ASSERT_NE(canvas, nullptr);
  ASSERT_GT(countButtonsAndPanels(*canvas), 50) << "the menu pages were not built";
  for (const ScreenSize s : kPlayerScreens) {
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
    for (const std::string& outside : offScreen(*canvas, s)) ADD_FAILURE() << outside << " reaches off screen";
  }
}

}  // namespace
}  // namespace rb::test
