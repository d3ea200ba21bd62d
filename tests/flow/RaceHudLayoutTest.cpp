// The race clock reads evenly: its digits sit in cells of one width whatever the digit
// (tabular figures), the separators in narrower ones, cell after cell without gap or overlap,
// at the reference size and at 800x600.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"
#include "race/flow/GameTimer.h"
#include "tests/flow/RaceFixture.h"

namespace rb::test {
namespace {

class RaceHudLayoutTest : public ::testing::Test, public RaceFixture {};

void expectTabular(const std::vector<const UiImage*>& row, int w, int h) {
  ASSERT_GE(row.size(), 4u);
  float digitWidth = -1.0f;
  for (std::size_t i = 0; i < row.size(); ++i) {
    const UiRect rect = ui::layoutRect(row[i]->gameObject(), w, h);
    const bool digit = row[i]->sprite.starts_with("num_") && row[i]->sprite.size() == 5 &&
                       std::isdigit(static_cast<unsigned char>(row[i]->sprite[4]));
    if (digit && digitWidth < 0) digitWidth = rect.width;
    if (digit) EXPECT_FLOAT_EQ(rect.width, digitWidth) << "cell " << i << " (" << row[i]->sprite << ")";
    else EXPECT_LT(rect.width, digitWidth) << "separator " << i;
    if (i == 0) continue;
    const UiRect before = ui::layoutRect(row[i - 1]->gameObject(), w, h);
    EXPECT_NEAR(rect.x, before.x + before.width, 0.01f) << "cell " << i << " follows cell " << i - 1;
    EXPECT_FLOAT_EQ(rect.y, before.y);
  }
}

TEST_F(RaceHudLayoutTest, ClockAndGoalDigitsSitInEvenCells) {
  load();
  startRace();
  gameSeconds(61.5);
  const GameTimer& timer = *GameTimer::Instance();
  // A minute and one second and a half: "1:01".
  EXPECT_EQ(timer.min->sprite, "num_1");
  EXPECT_EQ(timer.dot->sprite, "num_colon");
  EXPECT_EQ(timer.sec1->sprite, "num_0");
  EXPECT_EQ(timer.sec2->sprite, "num_1");
  for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{800, 600}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    expectTabular({timer.min, timer.dot, timer.sec1, timer.sec2}, w, h);
    expectTabular({timer.goal_min, timer.goal_sep1, timer.goal_sec1, timer.goal_sec2, timer.goal_sep2, timer.goal_dot},
                  w, h);
  }
}

}  // namespace
}  // namespace rb::test
