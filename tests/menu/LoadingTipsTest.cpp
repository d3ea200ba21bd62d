// The loading page's tip choice through the real menu: new tips in order, the rotation's
// cycles over many loads, the level-bound tips, the sign-in tip's text and the states in
// plain record 23.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "MenuFixture.h"
#include "menu/LoadingInfo.h"
#include "menu/MenuGame.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "race/flow/RaceText.h"

namespace rb::test {
namespace {

std::string key(int tip) { return MenuGame::getDoubleInt(tip); }

class LoadingTips : public ::testing::Test {
 protected:
  // Every tip in `state`, except those listed.
  void setAll(int state) {
    for (int tip = 1; tip <= LoadingInfo::kTips; ++tip) menu.setPlain(23, key(tip), std::to_string(state));
  }
  LoadingInfo& open() {
    menu.openMenu();
    LoadingInfo& tips = *LoadingInfo::Instance();
    tips.seed(7);
    return tips;
  }
  int shownTip(LoadingInfo& tips) {
    tips.showHelp();
    return tips.helpShowIndex() == LoadingInfo::kNoTip ? 0 : tips.helpShowIndex() + 1;
  }
  MenuFixture menu;
};

TEST_F(LoadingTips, NewTipsComeFirstInOrderAndLeaveTheRotation) {
  setAll(LoadingInfo::kRotation);
  for (int tip : {1, 2, 3}) menu.setPlain(23, key(tip), "0");
  LoadingInfo& tips = open();
  EXPECT_EQ(shownTip(tips), 1);
  EXPECT_EQ(shownTip(tips), 2);
  EXPECT_EQ(shownTip(tips), 3);
  for (int tip : {1, 2, 3}) {
    EXPECT_EQ(tips.getHelpIndex(tip), LoadingInfo::kRetired) << tip;
    EXPECT_EQ(menu.plain(23, key(tip)), "3") << tip;  // stored at once
  }
  // The fourth load comes from the rotation: a tip that was in state 1, now shown this cycle.
  const int fourth = shownTip(tips);
  EXPECT_GT(fourth, 3);
  EXPECT_EQ(tips.getHelpIndex(fourth), LoadingInfo::kShownThisCycle);
}

TEST_F(LoadingTips, EachCycleShowsEveryRotationTipOnceThenStartsAgain) {
  setAll(LoadingInfo::kRetired);
  const std::set<int> rotation = {2, 5, 9, 17, 30, 36};
  for (int tip : rotation) menu.setPlain(23, key(tip), "1");
  LoadingInfo& tips = open();
  for (unsigned seed : {1u, 2u, 3u, 99u}) {
    tips.seed(seed);
    for (int cycle = 0; cycle < 3; ++cycle) {
      std::set<int> seen;
      for (std::size_t load = 0; load < rotation.size(); ++load) {
        const int tip = shownTip(tips);
        EXPECT_TRUE(rotation.count(tip)) << "tip " << tip << " is not in the rotation";
        EXPECT_TRUE(seen.insert(tip).second) << "tip " << tip << " shown twice in one cycle (seed " << seed << ")";
      }
      EXPECT_EQ(seen, rotation);
      // The cycle is over: every rotation tip is in state 2, none is back in 1.
      for (int tip : rotation) EXPECT_EQ(tips.getHelpIndex(tip), LoadingInfo::kShownThisCycle);
    }
  }
  // Tips out of the rotation were never touched.
  EXPECT_EQ(tips.getHelpIndex(1), LoadingInfo::kRetired);
  EXPECT_EQ(menu.plain(23, "01"), "3");
}

TEST_F(LoadingTips, ANewCycleReturnsShownTipsToTheRotationAndChoosesOne) {
  setAll(LoadingInfo::kRetired);
  for (int tip : {4, 8, 20}) menu.setPlain(23, key(tip), "2");
  LoadingInfo& tips = open();
  const int tip = shownTip(tips);
  ASSERT_TRUE(tip == 4 || tip == 8 || tip == 20) << tip;
  for (int other : {4, 8, 20}) EXPECT_EQ(tips.getHelpIndex(other), other == tip ? 2 : 1) << other;
}

TEST_F(LoadingTips, ALevelBoundTipWaitsForItsLevel) {
  setAll(LoadingInfo::kRotation);
  menu.setPlain(23, "14", "5");
  menu.setPlain(23, "13", "5");
  menu.setPlain(0, "first", "4");
  MenuGame& game = menu.openMenu();
  LoadingInfo& tips = *LoadingInfo::Instance();
  // Level 8 frees tip 14 and shows it on the same loading page; tip 13 keeps waiting.
  game.load(8);
  EXPECT_EQ(tips.helpShowIndex(), 13);
  EXPECT_EQ(tips.getHelpIndex(14), LoadingInfo::kRetired);
  EXPECT_EQ(tips.getHelpIndex(13), LoadingInfo::kWaitingForLevel);
  EXPECT_EQ(textIdOf(*tips.text), "hl14");
}

TEST_F(LoadingTips, LevelsWithoutATipChangeNoWaitingTip) {
  setAll(LoadingInfo::kRotation);
  for (int tip : {13, 14, 16, 24, 29}) menu.setPlain(23, key(tip), "5");
  menu.setPlain(0, "first", "4");
  MenuGame& game = menu.openMenu();
  game.load(7);
  for (int tip : {13, 14, 16, 24, 29}) EXPECT_EQ(LoadingInfo::Instance()->getHelpIndex(tip), 5) << tip;
}

TEST_F(LoadingTips, TextIdsByPosition) {
  EXPECT_EQ(LoadingInfo::textIdOf(0), "hl01");
  EXPECT_EQ(LoadingInfo::textIdOf(9), "hl10");
  EXPECT_EQ(LoadingInfo::textIdOf(23), "hl24");
  EXPECT_EQ(LoadingInfo::textIdOf(24), "hl25gp");  // the sign-in tip
  EXPECT_EQ(LoadingInfo::textIdOf(35), "hl36");
  setAll(LoadingInfo::kRetired);
  menu.setPlain(23, "25", "0");
  LoadingInfo& tips = open();
  tips.showHelp();
  EXPECT_EQ(tips.helpShowIndex(), 24);
  EXPECT_EQ(textIdOf(*tips.text), "hl25gp");
  // The tip text is the strings-file text, wrapped into lines.
  EXPECT_NE(tips.text->text.find('\n'), std::string::npos);
  EXPECT_EQ(tips.text->text.find("hl25gp"), std::string::npos);
}

TEST_F(LoadingTips, PicturesFollowTheTipAndTheLanguage) {
  setAll(LoadingInfo::kRetired);
  menu.setPlain(23, "26", "0");
  LoadingInfo& tips = open();
  tips.helpSprites[3].sprite.clear();
  tips.showHelp();  // tip 26: the follow-us picture
  EXPECT_EQ(tips.image->sprite, "follow_eng");
  tips.setFollowUsSprite("follow_rus");
  EXPECT_EQ(tips.image->sprite, "follow_rus");
  // A position without a picture shows the picture of position 1.
  tips.setHelpIndex(4, 0);
  tips.showHelp();
  EXPECT_EQ(tips.image->sprite, tips.helpSprites[1].sprite);
}

TEST_F(LoadingTips, WithNoTipLeftThePageSaysLoading) {
  setAll(LoadingInfo::kRetired);
  LoadingInfo& tips = open();
  tips.showHelp();
  EXPECT_EQ(tips.helpShowIndex(), LoadingInfo::kNoTip);
  EXPECT_EQ(textIdOf(*tips.text), "loading");
  EXPECT_FALSE(tips.image->gameObject().activeSelf());
  for (int tip = 1; tip <= LoadingInfo::kTips; ++tip) EXPECT_EQ(tips.getHelpIndex(tip), 3);
}

TEST_F(LoadingTips, TheNewPlayersTipsKeepARotation) {
  // The initial game state: every tip that is not new or waiting for a level is in the
  // rotation, and after all new and level tips are shown the rotation still has tips.
  LoadingInfo& tips = open();
  int rotation = 0;
  for (int tip = 1; tip <= LoadingInfo::kTips; ++tip) {
    const int state = tips.getHelpIndex(tip);
    EXPECT_TRUE(state == 0 || state == 1 || state == 5) << "tip " << tip << " starts in state " << state;
    rotation += state == 1 ? 1 : 0;
  }
  EXPECT_GE(rotation, 10);
  // The tips the shop and the goals take out (5, 6, 7, 8, 12) are not all of the rotation.
  for (int tip : {5, 6, 7, 8, 12}) tips.setHelpIndex(tip, 3);
  for (int load = 0; load < 60; ++load) EXPECT_NE(shownTip(tips), 0) << "load " << load;
}

}  // namespace
}  // namespace rb::test
