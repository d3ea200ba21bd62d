// The built-in initial contents: every key the game reads is present, in an order in which
// each key finds its own entry, with the initial values the game relies on.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

#include "store/DefaultState.h"
#include "store/RecordText.h"
#include "store/StoreConfig.h"
#include "store/StoredState.h"

namespace rb {
namespace {

// Splits on any run of white space, so the trailing space that numbered() leaves does not produce
// an empty word.
std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// Both ends are included and numbers are padded with zeros to `width`: numbered("gl", 0, 39, 2)
// gives "gl00 gl01 ... gl39 ". The space at the end lets more keys be appended directly, as plain
// record 23 does.
std::string numbered(const char* prefix, int from, int to, int width) {
  std::string out;
  for (int i = from; i <= to; ++i) {
    std::string n = std::to_string(i);
    while (static_cast<int>(n.size()) < width) n = "0" + n;
    out += std::string(prefix) + n + " ";
  }
  return out;
}

// The record dictionary: the keys each record must hold.
std::map<std::string, std::vector<std::string>> dictionary() {
  // Written out by hand rather than built from the key constants, so a mistake in those constants
  // cannot hide a missing entry here.
  std::map<std::string, std::vector<std::string>> d;
  d["game 0"] = words("time delta gold exp all_trees all_trap_jump ex_trap_jump trap_speed ex_trap_speed pk_ye pk_gr "
                      "pk_bl ex_pk_act all_stars ex_stars getArt isPrt getPrt");
  d["game 1"] = words("gold exp lvl apk all_mdl all_ens all_spc artfct all_trees trap_jump pk_ye pk_gr pk_bl all_stars "
                      "crtv1 crtv2 crtv3 crtv4 crtv5 cml1 cml2 cml3 cml4 mul1 mul2 mul3 mul4 crtc abl_tm mag_1 mag_2 "
                      "mag_3 mag_4 mag_5a mag_5b mag_5c mag_5d mag_6 mag_7 mag_8 mag_010 mag_011 itm_1 itm_2 itm_3 "
                      "itm_4 itm_5a itm_5b itm_5c itm_5d pop_h pop_c pop_l");
  for (const char* r : {"game 2", "game 3", "game 4"}) d[r] = words(numbered("gl", 0, 39, 2));
  d["game 5"] = words(numbered("st_avl", 0, 7, 1));
  d["game 6"] = words("pl_ball1 pl_ball2 pl_buy1 pl_buy2 pl_buy3 lvl_new lvl_mult lvl_upd stgs_unlck lvls_unlck freeImp "
                      "freeUpg imp_buy gld_buy followUs flUsCost");
  // Levels 0 to 19 are game records 7 to 26.
  for (int l = 0; l < 20; ++l) d["game " + std::to_string(7 + l)] = words("time t1 t2 t3 ex1 ex2 ex3 etme enm spec artfct");
  d["game 27"] = words("drag speed_rot stop_speed speed_start");
  d["game 28"] = words("drag speed_rot stop_speed speed_start x_dr x_sp_rot x_st_sp x_sp_str abil_time x_abil");
  for (int r = 29; r <= 31; ++r) d["game " + std::to_string(r)] = words("abil_time x_abil");
  d["plain 0"] = words("control quality shadows vol_snd vol_msc lang first isEnmOn isSpecOn sel_stage lvl_time_old gp_log "
                       "gpExp noteCnt set_page dayTime updData");
  d["plain 1"] = d["plain 2"] = words(numbered("", 0, 19, 2));
  for (int l = 0; l < 20; ++l) d["plain " + std::to_string(3 + l)] = words("count time");
  // Starts at 1 because 23 + 0 is the record of hints, filled in below. The two loops together
  // cover plain records 3 to 22 and 24 to 42.
  for (int l = 1; l < 20; ++l) d["plain " + std::to_string(23 + l)] = words("count time");
  d["plain 23"] = words(numbered("", 1, 36, 2) + "hlp1 hlp2 hlp9 shHelp enmHelp");
  return d;
}

// Deciphers the built-in layout with the key of the default configuration and splits it into
// records. The tests name a record as "game 12" or "plain 3", the same form the dictionary uses
// for its keys.
class DefaultState : public ::testing::Test {
 protected:
  void SetUp() override {
    key = loadStoreConfig(defaultGameConfigPath()).cipherKey;
    auto split = splitDefaultState(defaultStateLayout(key));
    // A failed assertion in SetUp keeps the test body from running, so no test works on empty
    // parts.
    ASSERT_TRUE(split.has_value());
    parts = *split;
  }
  const std::string& rec(const std::string& name) {
    const auto space = name.find(' ');
    // For "game 12" the space is at 4 and the number is what follows it. A number past the last
    // record throws from at() instead of reading outside the vector.
    const auto n = static_cast<std::size_t>(std::stoi(name.substr(space + 1)));
    return name.starts_with("game") ? parts.game.at(n) : parts.plain.at(n);
  }
  std::string value(const std::string& name, const std::string& key_) {
    // The marker makes a missing key visible in a failed comparison. Where the value goes on to
    // stoi or stod, it is no number and makes them throw, which fails the test too.
    return std::string(record::lookup(rec(name), key_).value_or("(missing)"));
  }
  std::string key;
  StateParts parts;
};

TEST_F(DefaultState, HoldsEveryRecordAndEveryKeyOfTheDictionary) {
  EXPECT_EQ(parts.game.size(), static_cast<std::size_t>(kGameRecordCount));
  EXPECT_EQ(parts.plain.size(), static_cast<std::size_t>(kPlainRecordCount));
  for (const auto& [name, keys] : dictionary()) {
    // Uses the entry names and not a lookup, which could be satisfied by the key's text inside
    // another entry. The check goes one way: an entry the dictionary does not know passes here.
    const std::vector<std::string> present = record::keys(rec(name));
    const std::set<std::string> have(present.begin(), present.end());
    for (const auto& k : keys) EXPECT_TRUE(have.count(k)) << name << " lacks \"" << k << "\"";
  }
}

// A key can be part of another one: "trap_speed" is also the end of "ex_trap_speed". If the longer
// entry came first, a search for the shorter key would stop there, so the order of entries in a
// record matters.
TEST_F(DefaultState, NoKeyOccursBeforeItsOwnEntry) {
  const std::string race = defaultRaceRecord(key);
  EXPECT_TRUE(record::entryOrderViolations(race).empty());
  for (std::size_t i = 0; i < parts.game.size(); ++i)
    EXPECT_TRUE(record::entryOrderViolations(parts.game[i]).empty()) << "game record " << i << ": " << parts.game[i];
  for (std::size_t i = 0; i < parts.plain.size(); ++i)
    EXPECT_TRUE(record::entryOrderViolations(parts.plain[i]).empty()) << "plain record " << i << ": " << parts.plain[i];
}

TEST_F(DefaultState, StartsEveryPlayerTheSameWay) {
  // The race record exists both inside the layout and on its own; the two must not drift apart.
  EXPECT_EQ(parts.game[0], defaultRaceRecord(key));
  EXPECT_EQ(value("game 6", "lvl_upd"), "no");
  EXPECT_EQ(value("game 6", "pl_ball1"), "28");
  EXPECT_GT(std::stoi(value("game 1", "apk")), 0);
  for (int l = 0; l < 20; ++l) {
    const std::string level = "game " + std::to_string(7 + l);
    // 999 stands for no time yet; the commit gives no medal for it.
    EXPECT_EQ(value(level, "time"), "999") << level;
    // Medal limits tighten from bronze to gold; the experience rises with the medal.
    EXPECT_LT(std::stod(value(level, "t1")), std::stod(value(level, "t2"))) << level;
    EXPECT_LT(std::stod(value(level, "t2")), std::stod(value(level, "t3"))) << level;
    EXPECT_GT(std::stoi(value(level, "ex1")), std::stoi(value(level, "ex2"))) << level;
  }
  for (int r = 3; r <= 42; ++r) {
    // Plain record 23 holds hints and has no time.
    if (r == 23) continue;
    EXPECT_EQ(value("plain " + std::to_string(r), "time"), "999") << "plain " << r;
  }
  // Compares exactly the ten characters of the first entry, so it also fixes st_avl0 as the first
  // one in the record.
  EXPECT_EQ(parts.game[5].substr(0, 10), "st_avl0=1;");
  // A factor of 1 leaves the tallies as they are until a card changes it.
  for (const char* k : {"mul1", "mul2", "mul3", "mul4"}) EXPECT_EQ(value("game 1", k), "1") << k;
}

TEST_F(DefaultState, TheConstantsAreEnciphered) {
  // Looks for a key that the deciphered contents are known to hold; finding it would mean that the
  // constants are in plain text.
  EXPECT_EQ(defaultStateCipher().find("gold"), std::string_view::npos);
  // A wrong key has to fail loudly, as a garbled layout could otherwise be taken for the initial
  // contents.
  EXPECT_THROW(defaultStateLayout("a different key of 25 ch!"), std::runtime_error);
}

}  // namespace
}  // namespace rb
