// The configuration of the video, follow-us and reminder services: the shipped values work
// with the services that use them, and a file with unusable values is refused by name.
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>

#include "services/LocalRewardedAds.h"
#include "services/ServicesConfig.h"
#include "services/SystemBrowser.h"
#include "tests/support/TempFolder.h"

namespace rb {
namespace {

// Loads ServicesConfig from the game's own file and from small files written for each case. The
// shipped values are passed to the same static checks that the video and browser services offer,
// so a value those services would reject fails here. The written files show that given values are
// read, absent ones keep their defaults, and unusable ones make load throw an error that names the
// setting.
TEST(DeviceServicesConfig, ShippedValuesAreUsable) {
  const ServicesConfig config = ServicesConfig::load(ServicesConfig::gameFile());
  EXPECT_TRUE(LocalRewardedAds::isValidGameId(config.adsGameId)) << config.adsGameId;
  EXPECT_TRUE(SystemBrowser::isAcceptedUrl(config.followUsEnglishUrl)) << config.followUsEnglishUrl;
  EXPECT_TRUE(SystemBrowser::isAcceptedUrl(config.followUsRussianUrl)) << config.followUsRussianUrl;
  EXPECT_NE(config.followUsEnglishUrl, config.followUsRussianUrl);
  EXPECT_GE(config.adsVideoSeconds, 1.0);
  EXPECT_EQ(config.remindersFile, "reminders.json");
}

TEST(DeviceServicesConfig, ValuesAreReadAndBadOnesRefused) {
  struct Case {
    const char* services;
    const char* refusal;  // nullptr: accepted
  };
  // The accepted case leaves out the Russian address and the reminders section. The last case
  // gives the game id as a number, which is refused although the same digits could form a text.
  const Case cases[] = {
      {R"({"ads":{"gameId":"7654321","videoSeconds":12},"followUs":{"english":"https://a.example/en"}})", nullptr},
      {R"({"ads":{"videoSeconds":0}})", "ads.videoSeconds"},
      {R"({"ads":{"videoSeconds":600}})", "ads.videoSeconds"},
      {R"({"reminders":{"file":"../outside.json"}})", "reminders.file"},
      {R"({"reminders":{"file":""}})", "reminders.file"},
      {R"({"ads":{"gameId":1234567}})", "gameId"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.services);
    test::TempFolder folder("rb-config");
    const auto file = folder.path() / "game.json";
    // The temporary stream is closed at the end of the statement, so load reads a complete file.
    std::ofstream(file) << "{\"services\":" << c.services << "}";
    if (c.refusal == nullptr) {
      const ServicesConfig config = ServicesConfig::load(file);
      // These values belong to the single accepted case; another accepted row would need its own
      // expectations.
      EXPECT_EQ(config.adsGameId, "7654321");
      EXPECT_EQ(config.adsVideoSeconds, 12.0);
      EXPECT_EQ(config.followUsEnglishUrl, "https://a.example/en");
      EXPECT_EQ(config.followUsRussianUrl, ServicesConfig{}.followUsRussianUrl);  // missing: the default
      continue;
    }
    try {
      ServicesConfig::load(file);
      // ADD_FAILURE records the failure without throwing, so the remaining cases still run.
      ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.refusal), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace rb
