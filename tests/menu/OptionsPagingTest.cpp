// Paged, the options pages slide: the page left behind goes out to the side it is paged away
// from and the next comes in from the other, both resting in place once the turn is over.
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "pages/CanvSwitchOptions.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace rb::test {
namespace {

float pageX(MenuFixture& f, const char* path) { return f.object(path).getComponent<RectTransform>()->anchoredPosition.x; }

TEST(OptionsPaging, PagesSlideTheWayTheyAreTurned) {
  MenuFixture f;
  f.openMenu();
  f.seconds(0.5);
  auto* options = CanvSwitchOptions::Instance();
  ASSERT_NE(options, nullptr);
  options->show_options(2);
  f.seconds(1.0);
  EXPECT_FLOAT_EQ(pageX(f, "MenuCanvas/Options/Graphics"), 0.0f);
  options->right_options();
  f.seconds(0.1);
  EXPECT_LT(pageX(f, "MenuCanvas/Options/Graphics"), 0.0f);  // out to the left
  EXPECT_GT(pageX(f, "MenuCanvas/Options/Sound"), 0.0f);     // in from the right
  f.seconds(1.0);
  EXPECT_FLOAT_EQ(pageX(f, "MenuCanvas/Options/Sound"), 0.0f);
  options->left_options();
  f.seconds(0.1);
  EXPECT_GT(pageX(f, "MenuCanvas/Options/Sound"), 0.0f);      // out to the right
  EXPECT_LT(pageX(f, "MenuCanvas/Options/Graphics"), 0.0f);   // in from the left
  f.seconds(1.0);
  EXPECT_FLOAT_EQ(pageX(f, "MenuCanvas/Options/Graphics"), 0.0f);
  // Closing and opening again fades in place.
  options->hide_options();
  f.seconds(1.0);
  options->show_options(2);
  f.seconds(0.1);
  EXPECT_FLOAT_EQ(pageX(f, "MenuCanvas/Options/Graphics"), 0.0f);
}

}  // namespace
}  // namespace rb::test
