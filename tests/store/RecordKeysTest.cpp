// The key constants against the initial contents: every constant names an entry of its own
// record, and the lists of the fixed records name every entry, once. A misspelt constant fails
// here rather than reading "" in a player's game.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "store/DefaultState.h"
#include "store/RecordKeys.h"
#include "store/RecordText.h"
#include "store/StoreConfig.h"
#include "store/StoredState.h"

namespace rb {
namespace {

// Splits the built-in initial contents once per test and compares the entries of each record with
// the key constants, in both directions.
class RecordKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    auto split = splitDefaultState(defaultStateLayout(loadStoreConfig(defaultGameConfigPath()).cipherKey));
    ASSERT_TRUE(split.has_value());
    parts = *split;
  }
  // at() turns a record constant that is out of range into an exception, which fails the test
  // instead of reading past the end.
  const std::string& game(int n) const { return parts.game.at(static_cast<std::size_t>(n)); }
  const std::string& plain(int n) const { return parts.plain.at(static_cast<std::size_t>(n)); }

  // The keys must be exactly the record's entries: each present under its own name (a lookup
  // that finds another entry's text does not count), none twice, none of the record missing.
  static void expectExactly(const std::string& record, const std::vector<std::string_view>& keys,
                            const std::string& what) {
    const std::vector<std::string> entries = record::keys(record);
    const std::set<std::string> have(entries.begin(), entries.end());
    // Collects the constants already met, so that a second insert of the same name reports a
    // duplicate.
    std::set<std::string> seen;
    for (const std::string_view k : keys) {
      EXPECT_TRUE(have.count(std::string(k))) << what << " has no entry \"" << k << "\"";
      EXPECT_TRUE(seen.insert(std::string(k)).second) << what << ": \"" << k << "\" is listed twice";
    }
    // Equal sizes complete the proof: the loop has shown that each name is in the record and that
    // none repeats, so the same count means the same set. If a record had 18 entries and 17
    // constants, the loop would pass and this line would fail.
    EXPECT_EQ(seen.size(), have.size()) << what << ": the constants do not cover the record: " << record;
  }
  template <typename Keys>
  static std::vector<std::string_view> names(const Keys& keys) {
    // The views do not own their text, so the list passed in has to outlive the result.
    return {keys.begin(), keys.end()};
  }
  template <typename Keys>
  static void expectRecordOf(const Keys& keys, int recordNumber) {
    // The name alone is not enough: "gold" is an entry of both game record 0 and game record 1, so
    // a constant with the wrong record number would pass the comparison of names and read the
    // other record.
    for (const auto& k : keys) EXPECT_EQ(k.record, recordNumber) << k.name;
  }

  StateParts parts;
};

// Each list is checked twice, once for its names against the record's entries and once for the
// record number its constants carry.
TEST_F(RecordKeys, TheFixedRecordsHoldExactlyTheirConstants) {
  expectExactly(game(record::kRace), names(key::race::all), "game record 0");
  expectRecordOf(key::race::all, record::kRace);
  expectExactly(game(record::kProfile), names(key::profile::all), "game record 1");
  expectRecordOf(key::profile::all, record::kProfile);
  expectExactly(game(record::kFlags), names(key::flags::all), "game record 6");
  expectRecordOf(key::flags::all, record::kFlags);
  expectExactly(plain(record::kSettings), names(key::settings::all), "plain record 0");
  expectRecordOf(key::settings::all, record::kSettings);
}

TEST_F(RecordKeys, EveryLevelAndBallRecordHoldsItsKeys) {
  for (int l = 0; l < record::kLevelCount; ++l)
    expectExactly(game(record::level(l)), names(key::level::all), "level record " + std::to_string(l));
  // Ties the formula for level records to the separately defined last one, so a change of the
  // level count has to be made in both places.
  EXPECT_EQ(record::level(record::kLevelCount - 1), record::kLastLevel);
  expectExactly(game(record::kFixedBall), names(key::ball::fixedBall), "the fixed ball");
  expectExactly(game(record::ball(1)), names(key::ball::playerBall), "ball 1");
  // Ball 1 has a record of its own shape, checked above, so the loop starts at 2.
  for (int b = 2; b <= record::kBallCount; ++b)
    expectExactly(game(record::ball(b)), names(key::ball::otherBalls), "ball " + std::to_string(b));
  EXPECT_EQ(record::ball(record::kBallCount), record::kSlowTimeBall);
  // The balls close the game records: a record added after them, or a wrong ball count, shows up
  // here.
  EXPECT_EQ(record::ball(record::kBallCount), kGameRecordCount - 1);
}

TEST_F(RecordKeys, BuiltKeysNameTheNumberedEntries) {
  for (const int r : {record::kGoalRewards, record::kGoalStates, record::kGoalTargets}) {
    std::vector<std::string> goals;
    for (int g = 0; g < key::kGoalCount; ++g) goals.push_back(key::goal(g));
    // The braces build a vector of views from the two iterators. The views point into `goals`,
    // which is alive until the call returns.
    expectExactly(game(r), {goals.begin(), goals.end()}, "goal record " + std::to_string(r));
  }
  // One number below ten and one above it, to show that the padding is to two digits and does not
  // touch a number that already has two.
  EXPECT_EQ(key::goal(7), "gl07");
  EXPECT_EQ(key::goal(39), "gl39");

  std::vector<std::string> stages;
  for (int s = 0; s < key::kStageCount; ++s) stages.push_back(key::stageTasks(s));
  expectExactly(game(record::kStageTasks), {stages.begin(), stages.end()}, "stage tasks");

  std::vector<std::string> levels;
  for (int l = 0; l < record::kLevelCount; ++l) levels.push_back(key::levelEntry(l));
  // Medals and leaderboard flags use the same built keys, one entry for each level, so one list
  // serves for both records.
  expectExactly(plain(record::kMedals), {levels.begin(), levels.end()}, "medals");
  expectExactly(plain(record::kLeaderboardFlags), {levels.begin(), levels.end()}, "leaderboard flags");
  EXPECT_EQ(key::levelEntry(4), "04");

  // Plain record 23: the tips, then the hint counters the race uses and the two hint tallies.
  std::vector<std::string> hints;
  // Tips are numbered from 1, unlike goals, stages and levels, which start at 0.
  for (int t = 1; t <= key::hints::kTipCount; ++t) hints.push_back(key::hints::tip(t));
  for (int h = 1; h <= 9; ++h) hints.push_back(key::hints::hintCounter(h));
  hints.emplace_back(key::hints::ghostHintShown.name);
  hints.emplace_back(key::hints::enemyHintShown.name);
  // All of them go into one list because the comparison is exact: checking the tips alone would
  // report the counters as not covered.
  expectExactly(plain(record::kHints), {hints.begin(), hints.end()}, "hints");
  EXPECT_EQ(key::hints::ghostHintShown.record, record::kHints);
  EXPECT_EQ(key::hints::enemyHintShown.record, record::kHints);

  // The fifth card has a stock entry but no multiplier entries, hence the shorter loop below.
  // These lookups just test presence; that the profile constants match the record exactly is
  // checked in TheFixedRecordsHoldExactlyTheirConstants.
  for (int card = 1; card <= 5; ++card) EXPECT_TRUE(record::lookup(game(record::kProfile), key::profile::cardStock(card)));
  for (int card = 1; card <= 4; ++card) {
    EXPECT_TRUE(record::lookup(game(record::kProfile), key::profile::cardMultiplier(card))) << card;
    EXPECT_TRUE(record::lookup(game(record::kProfile), key::profile::multiplierInForce(card))) << card;
  }
}

TEST_F(RecordKeys, EveryRecordingHoldsItsKeys) {
  const std::vector<std::string_view> keys{key::recording::pointCount, key::recording::time};
  for (int l = 0; l < record::kLevelCount; ++l) {
    expectExactly(plain(record::recording(l)), keys, "recording " + std::to_string(l));
    // Level 0 has no special recording. The special ones follow the record of hints, and the place
    // before level 1's is that record, which holds other keys.
    if (l > 0) expectExactly(plain(record::recording(l, true)), keys, "special recording " + std::to_string(l));
  }
  // The special recording of the last level is also the last plain record, so nothing may follow
  // it unnoticed.
  EXPECT_EQ(record::recording(record::kLevelCount - 1, true), kPlainRecordCount - 1);
  // The key constant carries just a name; of() ties it to one recording. Recordings start at plain
  // record 3, so level 5 gives 3 + 5 = 8.
  EXPECT_EQ(key::recording::time.of(record::recording(5)).record, 8);
  // Points are padded to three digits, so 7 becomes "r007" and 123 stays as it is.
  EXPECT_EQ(key::recording::point(7), "r007");
  EXPECT_EQ(key::recording::point(123), "r123");
}

}  // namespace
}  // namespace rb
