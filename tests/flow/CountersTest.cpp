// The race HUD counters and pick-up pop-ups on the real race screen, and the menu gold pop-up.
#include <gtest/gtest.h>

#include "pages/AnimDisable.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "race/flow/IngameScores.h"
#include "race/flow/IngameScoresShow.h"
#include "race/flow/gold_scores.h"
#include "tests/core/EngineFixture.h"
#include "tests/flow/RaceFixture.h"

namespace rb::test {
namespace {

bool shown(const UiImage* image) { return image->gameObject().activeSelf(); }

// The digits an image row shows: the sprites' digits of the shown images ("12"), "-" for a
// hidden image.
std::string row(std::initializer_list<const UiImage*> images) {
  std::string out;
  for (const UiImage* image : images) out += shown(image) ? image->sprite.substr(4) : "-";
  return out;
}

class CountersTest : public ::testing::Test, public RaceFixture {
 protected:
  CountersTest() { load(); }
  IngameScores& hud() { return *IngameScores::Instance(); }
  IngameScoresShow& popups() { return *IngameScoresShow::Instance(); }
  std::string expRow() { return row({hud().ex1, hud().ex2, hud().ex3, hud().ex4}) + (shown(hud().exp_comma1) ? "," : ""); }
};

TEST_F(CountersTest, ExperienceGrowsItsDigitsAndTheThousandsSeparator) {
  const std::pair<const char*, const char*> steps[] = {
      {"0", "0---"}, {"9", "9---"}, {"10", "10--"}, {"99", "99--"}, {"100", "100-"},
      {"999", "999-"}, {"1000", "1000,"}, {"1234", "1234,"}, {"12345", "1234,"}};
  for (const auto& [value, expected] : steps) {
    race("exp") = value;
    hud().updateEx();
    EXPECT_EQ(expRow(), expected) << value;
  }
}

TEST_F(CountersTest, OneLargeGainShowsEveryDigitOfItsRange) {
  race("exp") = "7";
  hud().updateEx();
  race("exp") = "1500";  // straight past the two- and three-digit ranges
  hud().updateEx();
  EXPECT_EQ(expRow(), "1500,");
}

TEST_F(CountersTest, GoldShowsUpToThreeDigits) {
  const std::pair<const char*, const char*> steps[] = {{"1", "1--"}, {"9", "9--"}, {"10", "10-"}, {"100", "100"}, {"105", "105"}};
  for (const auto& [value, expected] : steps) {
    race("gold") = value;
    hud().updateGold();
    EXPECT_EQ(row({hud().gld1, hud().gld2, hud().gld3}), expected) << value;
  }
}

TEST_F(CountersTest, TheMissionCounterIsRightAlignedAgainstItsGoal) {
  withMission = true;
  load();
  mission->goal = 150;
  EXPECT_FALSE(shown(hud().spec_icon));
  hud().setSpecEnable();
  EXPECT_TRUE(shown(hud().spec_icon));
  EXPECT_EQ(row({hud().specG1, hud().specG2, hud().specG3}), "150");
  for (int i = 0; i < 7; ++i) hud().increaseSpec();
  EXPECT_EQ(hud().spec3->sprite, "num_7");
  for (int i = 7; i < 42; ++i) hud().increaseSpec();
  EXPECT_EQ(hud().spec2->sprite + hud().spec3->sprite, "num_4num_2");
  EXPECT_EQ(hud().spec1->sprite, "num_0");  // the hundreds stay as they were until 100
  EXPECT_EQ(hud().getSpecCount(), 42);
}

TEST_F(CountersTest, ExperiencePopUpsUseOneTwoOrThreeDigits) {
  struct Case {
    int value;
    const char* digits;
  };
  // Each pop-up takes the next slot; the first of a race takes the second.
  const Case cases[] = {{5, "5--"}, {50, "50-"}, {500, "500"}, {1234, "123"}};
  int slot = 1;
  for (const Case& c : cases) {
    popups().setExp(c.value);
    const auto& s = popups().exp[static_cast<std::size_t>(slot)];
    EXPECT_EQ(popups().expCount, slot);
    EXPECT_TRUE(shown(s.label));
    EXPECT_EQ(row({s.digits[0], s.digits[1], s.digits[2]}), c.digits) << c.value;
    EXPECT_EQ(s.anim->currentState(), "show");
    slot = (slot + 1) % IngameScoresShow::kExpSlots;
  }
  // The slot of 500 was reused by 5 next time round: its extra digits are gone.
  popups().setExp(5);  // slot 1 again (it showed 5), then:
  popups().setExp(7);  // slot 2, which showed 500
  const auto& reused = popups().exp[2];
  EXPECT_EQ(row({reused.digits[0], reused.digits[1], reused.digits[2]}), "7--");
  gameSeconds(1.6);
  EXPECT_FALSE(shown(reused.label));
  EXPECT_FALSE(reused.anim->enabled());
}

TEST_F(CountersTest, ASixthGoldPopUpRestartsTheSlotOfTheFirst) {
  for (int i = 0; i < 5; ++i) {
    popups().setGold();
    gameSeconds(0.1);
  }
  for (const auto& s : popups().gold) EXPECT_TRUE(shown(s.sprite));
  EXPECT_EQ(popups().goldCount, 0);
  gameSeconds(0.55);  // the first pop-up (slot 1) is 1 s old: about to go
  popups().setGold();  // slot 1 again: restarted with a full second
  EXPECT_EQ(popups().goldCount, 1);
  gameSeconds(0.6);
  EXPECT_TRUE(shown(popups().gold[1].sprite));  // would have gone without the restart
  EXPECT_FALSE(shown(popups().gold[2].sprite));
  popups().resetAllScores();
  for (const auto& s : popups().gold) EXPECT_FALSE(shown(s.sprite));
  for (int slot = 1; slot <= IngameScoresShow::kGoldSlots; ++slot)
    EXPECT_FALSE(popups().isInvoking("resetGold" + std::to_string(slot))) << slot;  // none left to misfire
}

TEST(GoldPopUpTest, GainAndSpendShowTheirSignAndRestartAFadingPopUp) {
  EngineFixture f;
  GameObject& object = f.root().createChild("GoldPopup");
  auto& popup = object.addComponent<gold_scores>();
  popup.canv_group = &object.addComponent<CanvasGroup>(0.0f);
  popup.anim = &object.addComponent<Animator>(makeFadeController(0.25f));
  popup.anim_dis = &object.addComponent<AnimDisable>();
  popup.text = &object.createChild("Text").addComponent<UiText>();
  f.frames(1);
  popup.anim_dis->stopAnimHide();  // a hide in progress: it would switch the pop-up off in 1 s
  popup.getGold("25");
  EXPECT_EQ(popup.text->text, "+25");
  EXPECT_FLOAT_EQ(popup.canv_group->alpha(), 1.0f);
  EXPECT_TRUE(popup.anim->enabled());
  EXPECT_FALSE(popup.anim_dis->isInvoking("disableAnimHide"));
  popup.spentGold("150");
  EXPECT_EQ(popup.text->text, "-150");
}

}  // namespace
}  // namespace rb::test
