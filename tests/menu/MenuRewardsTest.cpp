// The hub's rewards through the real menu with a fake advertising service and browser: the
// rewarded video's results and its 15-minute wait, and the follow-us reward paid once.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "MenuFixture.h"
#include "menu/MenuGame.h"
#include "platform/core/GameObject.h"
#include "platform/device/Device.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiText.h"
#include "services/ServicesConfig.h"

namespace rb::test {
namespace {

// The helpers read gold and the video's time back from the stored values, not from the menu's
// objects, so they also work while another scene is loaded.
class MenuRewards : public ::testing::Test {
 protected:
  MenuGame& openHub() {
    menu.setGame(7, "time", "41.5");
    menu.spendRealTime(16);
    MenuGame& game = menu.openMenu();
    menu.seconds(0.2);
    return game;
  }
  int gold() { return std::stoi(menu.game(1, "gold")); }
  std::time_t videoTime() {
    std::time_t when = 0;
    // An EXPECT, because the ASSERT macros return without a value and cannot be used in a function
    // that returns one. Text that does not parse still fails the test.
    EXPECT_TRUE(Device::parseDateTimeText(menu.prefs().getString(MenuGame::kAdsTimeKey), when));
    return when;
  }
  // Looked up anew on each call: opening the menu again builds a new scene, and a kept button
  // would belong to the old one.
  UiButton& videoButton() { return *menu.object("MenuCanvas/Hub/Side/Video").getComponent<UiButton>(); }
  MenuFixture menu;
};

TEST_F(MenuRewards, TheAdvertisingServiceStartsWithTheConfiguredId) {
  menu.openMenu();
  EXPECT_EQ(menu.ads.gameId, ServicesConfig::game().adsGameId);
  // The length is checked as well, because two empty ids would pass the comparison above.
  EXPECT_EQ(menu.ads.gameId.size(), 7u);
}

TEST_F(MenuRewards, AFinishedVideoPaysOnceAndBlocksTheButtonFor15Minutes) {
  MenuGame& game = openHub();
  ASSERT_TRUE(game.videoUsable());
  const int before = gold();
  ASSERT_TRUE(videoButton().tap());
  EXPECT_EQ(menu.ads.shows, 1);
  EXPECT_EQ(menu.analytics.count("adsStartVideoShow"), 1);
  menu.ads.finish("finished");
  // The prize is random, so it is measured as the difference in gold and held to the 50 whole
  // values from 25 to 74.
  const int paid = gold() - before;
  EXPECT_GE(paid, 25);
  EXPECT_LE(paid, 74);
  EXPECT_EQ(menu.analytics.count("adsVideoFinished"), 1);
  EXPECT_FALSE(game.videoUsable());
  EXPECT_FALSE(videoButton().tap());
  EXPECT_EQ(menu.ads.shows, 1);
  // What is stored is the time the button opens again, not the time of the payout: now + 900 s.
  EXPECT_EQ(videoTime(), menu.now + 15 * 60);
  EXPECT_EQ(menu.object("MenuCanvas/GoldPopup/Text").getComponent<UiText>()->text, "+" + std::to_string(paid));

  // Across a restart of the scene: still blocked a second before the time, open at it.
  menu.now += 15 * 60 - 1;
  MenuGame& again = menu.openMenu();
  menu.seconds(0.2);
  EXPECT_FALSE(again.videoUsable());
  // Now equals the stored time, so this checks that the limit itself already counts as open.
  menu.now += 1;
  MenuGame& later = menu.openMenu();
  menu.seconds(0.2);
  EXPECT_TRUE(later.videoUsable());
  EXPECT_EQ(gold(), before + paid);  // committed before each restart
}

TEST_F(MenuRewards, TheDrawCoversTheRangeAndNothingOutsideIt) {
  std::set<int> seen;
  MenuGame& game = openHub();
  for (int i = 0; i < 400; ++i) {
    // Each payout starts the wait again, so it is lifted before the next video is asked for.
    game.unblockAdsVideo();
    const int before = gold();
    game.showAdsVideo();
    menu.ads.finish("finished");
    const int paid = gold() - before;
    ASSERT_GE(paid, 25);
    ASSERT_LE(paid, 74);
    seen.insert(paid);
  }
  // If the draws are even, 400 rounds miss a given value with a chance of 0.98^400, about 0.0003,
  // so asking for more than 40 of the 50 leaves ample room.
  EXPECT_GT(seen.size(), 40u);
  EXPECT_TRUE(seen.count(25) || seen.count(74));
}

TEST_F(MenuRewards, FailedSkippedOrUnreadyVideosPayNothing) {
  MenuGame& game = openHub();
  const int before = gold();
  // Kept as raw text, so that even rewriting the time in another form would show up.
  const std::string stored = menu.prefs().getString(MenuGame::kAdsTimeKey);
  for (const char* result : {"failed", "skipped"}) {
    game.showAdsVideo();
    menu.ads.finish(result);
    EXPECT_EQ(gold(), before) << result;
    EXPECT_TRUE(game.videoUsable()) << result;
    EXPECT_EQ(menu.prefs().getString(MenuGame::kAdsTimeKey), stored) << result;
  }
  menu.ads.ready = false;
  game.showAdsVideo();
  // Both shows come from the loop above; the call made while the service is not ready adds neither
  // a show nor an event.
  EXPECT_EQ(menu.ads.shows, 2);
  EXPECT_EQ(menu.analytics.count("adsStartVideoShow"), 2);
}

TEST_F(MenuRewards, AVideoThatEndsAfterTheMenuStillPays) {
  MenuGame& game = openHub();
  const int before = gold();
  game.showAdsVideo();
  // The hub's scene is replaced while the video runs, so game must not be used from here on.
  menu.engine.loadScene("empty");
  menu.seconds(0.1);
  menu.ads.finish("finished");
  EXPECT_GE(gold() - before, 25);
  EXPECT_LE(gold() - before, 74);
  EXPECT_GT(videoTime(), menu.now);
}

TEST_F(MenuRewards, FollowUsPaysOnceForBothButtons) {
  // Stored before the hub opens, so that the menu starts with this amount and the badge can show
  // it.
  menu.setGame(6, "flUsCost", "150");
  MenuGame& game = openHub();
  GameObject& badge = *game.followUsEng_text;
  EXPECT_TRUE(badge.activeSelf());
  EXPECT_EQ(badge.findChild("Amount")->getComponent<UiText>()->text, "+150");
  const int before = gold();
  game.openFollowUsEng();
  EXPECT_EQ(gold(), before + 150);
  EXPECT_EQ(menu.game(6, "followUs"), "1");
  EXPECT_FALSE(game.followUsEng_text->activeSelf());
  EXPECT_FALSE(game.followUsRus_text->activeSelf());
  EXPECT_EQ(menu.object("MenuCanvas/GoldPopup/Text").getComponent<UiText>()->text, "+150");
  game.openFollowUsRus();
  game.openFollowUsEng();
  EXPECT_EQ(gold(), before + 150);
  // An ASSERT, since the lines below index the list. The three calls were English, Russian,
  // English: each opens its page, paid or not.
  ASSERT_EQ(menu.browser.opened.size(), 3u);
  EXPECT_EQ(menu.browser.opened[0], ServicesConfig::game().followUsEnglishUrl);
  EXPECT_EQ(menu.browser.opened[1], ServicesConfig::game().followUsRussianUrl);
  EXPECT_EQ(menu.analytics.count("openFacebook"), 2);
  EXPECT_EQ(menu.analytics.count("openVK"), 1);
  // Once paid, the badges stay hidden at the next start.
  MenuGame& again = menu.openMenu();
  EXPECT_FALSE(again.followUsEng_text->activeSelf());
}

}  // namespace
}  // namespace rb::test
