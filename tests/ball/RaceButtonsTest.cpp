// The ability and menu buttons: when they show, the cool-down, the tutorial hold-back and the
// slow-time ability.
#include <gtest/gtest.h>

#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "race/ball/ControlManager.h"
#include "race/ball/player_control.h"
#include "tests/ball/BallLab.h"
#include "tests/ball/TestDoubles.h"

namespace rb {
namespace {

// Call-counting components for the buttons to reach. A test that passes add as the setup's extras
// can then check how often a press called a method by its name.
struct Doubles {
  static void add(Scene& scene) {
    scene.createObject("Protect").addComponent<ProtectedDouble>();
    scene.createObject("Speed").addComponent<SpeedDouble>();
    scene.createObject("Menu").addComponent<MenuDouble>();
  }
};

float abilityAlpha(BallLab& lab) { return lab.buttons().spr_abil->material.color.a; }
// Read apart from the alpha because the two can disagree: during the cool-down the button is still
// drawn, dimmed, while its collider is off.
bool abilityPressable(BallLab& lab) { return lab.buttons().spr_abil_col->enabled(); }


TEST(AbilityButton, NeverShowsInTraining) {
  LabSetup setup;
  setup.sceneName = "level_00";
  BallLab lab(setup);
  lab.release();
  // Asked for outright, so the zero alpha below means the request was refused, not that nobody
  // made it.
  lab.buttons().showAbil();
  lab.seconds(1.0);
  EXPECT_EQ(abilityAlpha(lab), 0.0f);
  EXPECT_FALSE(abilityPressable(lab));
}

TEST(AbilityButton, TheTutorialHoldsItBackUntilItsHint) {
  // Scene and stored step must match as a pair: "3" holds the button back on level_07 but not on
  // level_01.
  const struct {
    const char* scene;
    const char* first;
    bool heldBack;
  } cases[] = {{"level_01", "2", true}, {"level_07", "3", true}, {"level_01", "3", false}, {"level_03", "2", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " first=" + c.first);
    LabSetup setup;
    setup.sceneName = c.scene;
    BallLab lab(setup);
    setPlainValue(0, "first", c.first);
    lab.release();
    lab.buttons().showAbil();
    lab.seconds(1.0);
    EXPECT_EQ(lab.buttons().abilHelp, c.heldBack);
    // Compares two truths: a held-back button must not be at full alpha, any other must be. One
    // second leaves time for the fade to end.
    EXPECT_EQ(abilityAlpha(lab) == 1.0f, !c.heldBack);
    if (c.heldBack) {
      // No second showAbil is needed: lifting the hold-back brings the button up by itself.
      lab.buttons().enableAbilityHelp();
      lab.seconds(1.0);
      EXPECT_EQ(abilityAlpha(lab), 1.0f);
      EXPECT_TRUE(abilityPressable(lab));
    }
  }
}

TEST(AbilityButton, CoolsDownDimmedAndCannotBePressedMeanwhile) {
  LabSetup setup;
  setup.extras = Doubles::add;
  BallLab lab(setup);
  setGameValue(6, "pl_ball1", "28");  // protection
  setGameValue(1, "abl_tm", "8");
  // 8 s x 0.5 gives a cool-down of 4 s, which the waits below are built around.
  setGameValue(1, "mul3", "0.5");  // the recharge card halves the cool-down
  lab.release();
  lab.buttons().showAbil();
  lab.seconds(1.0);
  auto& protect = *lab.scene().findComponent<ProtectedDouble>();
  ASSERT_TRUE(lab.buttons().pressButton("ability"));
  lab.frames(1);
  EXPECT_EQ(protect.count("setAbility"), 1);
  lab.seconds(1.0);
  EXPECT_FLOAT_EQ(abilityAlpha(lab), ControlManager::kCoolingAlpha);
  EXPECT_FALSE(abilityPressable(lab));
  lab.buttons().pressButton("ability");
  lab.frames(1);
  EXPECT_EQ(protect.count("setAbility"), 1) << "a cooling-down button is not hit";
  // With the 1 s and the two single frames before it, this ends just past 4 s. The button can be
  // pressed again by then, but full alpha is checked only a second later.
  lab.seconds(3.1);  // 4 s after the press
  EXPECT_TRUE(abilityPressable(lab));
  lab.seconds(1.0);
  EXPECT_EQ(abilityAlpha(lab), 1.0f);
  lab.buttons().pressButton("ability");
  lab.frames(1);
  EXPECT_EQ(protect.count("setAbility"), 2);
}

TEST(AbilityButton, SlowTimeBoostsSteeringForTheAbilityTime) {
  LabSetup setup;
  setup.extras = Doubles::add;
  BallLab lab(setup);
  setGameValue(6, "pl_ball1", "31");  // ball 4: slow time
  // Filed under 31, the ball number chosen above; the 2 s are what the wait of 2.05 s below
  // outlasts.
  setGameValue(31, "abil_time", "2");
  lab.release();
  lab.buttons().showAbil();
  lab.seconds(0.5);
  // Taken before the press, so the boost is checked as a difference and its end as an exact
  // return.
  const float speed = lab.ball().speed;
  lab.buttons().pressButton("ability");
  lab.frames(1);
  auto& push = *lab.scene().findComponent<SpeedDouble>();
  EXPECT_TRUE(lab.buttons().isAbilTimeInActive());
  EXPECT_FLOAT_EQ(lab.ball().speed, speed + player_control::kSlowMoBoost);
  EXPECT_EQ(push.count("setAbilityTime"), 1);
  EXPECT_FALSE(lab.buttons().spr_menu->enabled()) << "the menu button hides during the boost";
  lab.seconds(2.05);
  EXPECT_FALSE(lab.buttons().isAbilTimeInActive());
  EXPECT_FLOAT_EQ(lab.ball().speed, speed);
  EXPECT_EQ(push.count("stopAbility"), 1);
  EXPECT_TRUE(lab.buttons().spr_menu->enabled());
}

TEST(MenuButton, OpensTheReadyMenuBeforeTheRaceAndThePauseMenuAfter) {
  LabSetup setup;
  setup.extras = Doubles::add;
  BallLab lab(setup);
  lab.frames(1);
  auto& menu = *lab.scene().findComponent<MenuDouble>();
  lab.buttons().pressButton("menu");
  lab.frames(1);
  EXPECT_EQ(menu.count("setMenuReady"), 1);
  // The race is never released here, so the test switches the button's state by hand.
  lab.buttons().menuState(1);
  lab.buttons().pressButton("menu");
  lab.frames(1);
  EXPECT_EQ(menu.count("setMenu"), 1);
  // The count is cumulative, so staying at 1 proves this last press added nothing.
  lab.buttons().menuVisibility(false);
  lab.buttons().pressButton("menu");
  lab.frames(1);
  EXPECT_EQ(menu.count("setMenu"), 1) << "a hidden menu button is not hit";
}

}  // namespace
}  // namespace rb
