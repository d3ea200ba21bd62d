// The store settings of the game's configuration file.
#include <gtest/gtest.h>

#include <fstream>

#include "StoreHarness.h"

namespace rb::test {
namespace {

// Checks which configuration files loadStoreConfig accepts, first with the shipped file and then
// with texts written to a temporary one. A usable file has a key of exactly 25 characters without
// spaces, and the race limits. Anything else ends in a runtime_error, so a caller never gets a
// half-filled configuration.
TEST(StoreConfig, TheShippedConfigurationHoldsAUsableKeyAndLimits) {
  const StoreConfig config = loadStoreConfig(defaultGameConfigPath());
  EXPECT_EQ(config.cipherKey.size(), 25u);
  for (const int limit : {config.raceLimits.gold, config.raceLimits.airTime, config.raceLimits.trapJumps,
                          config.raceLimits.powerUps, config.raceLimits.stars})
    EXPECT_GT(limit, 0);
}

TEST(StoreConfig, RefusesKeysAndFilesItCannotUse) {
  TempFolder folder;
  const auto file = folder.path() / "game.json";
  const std::string limits = R"("raceLimits": {"gold": 1, "airTime": 1, "trapJumps": 1, "powerUps": 1, "stars": 1})";
  // The lengths are 5, 25 and 26, so the second key fails for its spaces alone; the last text is
  // cut off and is not valid JSON.
  const std::string cases[] = {
      R"({"store": {"cipherKey": "short", )" + limits + "}}",
      R"({"store": {"cipherKey": "twenty-five characters wx", )" + limits + "}}",  // a space
      R"({"store": {"cipherKey": "twenty-six-characters-long", )" + limits + "}}",
      R"({"store": {"cipherKey": "abcdefghijklmnopqrstuvwxy"}})",                   // no limits
      R"({"store": )",
  };
  for (const auto& text : cases) {
    // The unnamed stream closes at the end of this statement, so the text is on file before it is
    // loaded.
    std::ofstream(file) << text;
    EXPECT_THROW(loadStoreConfig(file), std::runtime_error) << text;
  }
  std::ofstream(file) << R"({"store": {"cipherKey": "abcdefghijklmnopqrstuvwxy", )" + limits + "}}";
  EXPECT_EQ(loadStoreConfig(file).cipherKey, "abcdefghijklmnopqrstuvwxy");
  EXPECT_THROW(loadStoreConfig(folder.path() / "missing.json"), std::runtime_error);
}

}  // namespace
}  // namespace rb::test
