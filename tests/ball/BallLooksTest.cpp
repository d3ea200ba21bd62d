// The four balls' looks (data/config/balls.json): each ball reads differently in colour,
// pattern and ability icon, the file is checked when it is read, and any record that is not a
// player's ball looks like ball 1.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <tuple>
#include <string>
#include <unistd.h>

#include "race/shared/BallLooks.h"

namespace rb::test {
namespace {

namespace fs = std::filesystem;

// The name is the same for each call in a process, so callers finish with one file before writing
// the next. The temporary stream closes at the end of its statement, so the text is on disk before
// the path is returned.
fs::path writeLooks(const std::string& text) {
  const fs::path file = fs::temp_directory_path() / ("rb_balllooks_" + std::to_string(::getpid()) + ".json");
  std::ofstream(file) << text;
  return file;
}

// Sets drop duplicates, so a size of four proves that no two balls share a value.
TEST(BallLooks, TheFourBallsDifferInColourPatternAndAbility) {
  const BallLooks looks = BallLooks::load(fs::path(RB_SOURCE_DATA_DIR) / "config" / "balls.json");
  std::set<std::string> patterns, abilities, names;
  std::set<std::tuple<float, float, float>> colours;
  for (int ball = 1; ball <= BallLooks::kBalls; ++ball) {
    const BallLook& look = looks.ball(ball);
    // Balls 1 to 4 map to records 28 to 31.
    EXPECT_EQ(look.record, 27 + ball);
    patterns.insert(look.texture);
    abilities.insert(look.ability);
    names.insert(look.name);
    colours.insert({look.color.r, look.color.g, look.color.b});
  }
  EXPECT_EQ(patterns.size(), 4u);
  EXPECT_EQ(abilities, (std::set<std::string>{"abil_protect", "abil_jump", "abil_speed", "abil_slowtime"}));
  EXPECT_EQ(names.size(), 4u);
  EXPECT_EQ(colours.size(), 4u);
}

TEST(BallLooks, ARecordThatIsNoPlayersBallLooksLikeBallOne) {
  const BallLooks looks = BallLooks::load(fs::path(RB_SOURCE_DATA_DIR) / "config" / "balls.json");
  // 27 and 32 sit right outside the valid records on either side; 0 and 99 lie far off.
  for (const int record : {27, 0, 32, 99}) EXPECT_EQ(looks.of(record).record, 28) << record;
  // The last valid record must still give its own look, not the fallback.
  EXPECT_EQ(looks.of(31).record, 31);
}

TEST(BallLooks, AFileOutOfOrderOrIncompleteIsRefusedWithItsName) {
  const std::string ball = R"({"record": R, "name": "n", "color": [0.5, 0.5, 0.5], "texture": "ball", "sparks": [1, 1, 1], "ability": "a"})";
  // Builds one valid ball entry by replacing the first capital R, which is the placeholder since
  // the key "record" is lower case; entry(28) starts with "record": 28.
  const auto entry = [&ball](int record) {
    std::string e = ball;
    e.replace(e.find('R'), 1, std::to_string(record));
    return e;
  };
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"three balls", "{\"balls\": [" + entry(28) + "," + entry(29) + "," + entry(30) + "]}"},
      {"out of order", "{\"balls\": [" + entry(29) + "," + entry(28) + "," + entry(30) + "," + entry(31) + "]}"},
      {"not json", "{\"balls\": ["},
      {"a colour above 1", "{\"balls\": [" + entry(28) + "," + entry(29) + "," + entry(30) + "," +
                               std::string(R"({"record": 31, "name": "n", "color": [2, 0, 0], "texture": "t", "sparks": [1, 1, 1], "ability": "a"})") + "]}"},
  };
  for (const auto& c : cases) {
    const fs::path file = writeLooks(c.text);
    try {
      BallLooks::load(file);
      ADD_FAILURE() << c.what << " was accepted";
    } catch (const std::runtime_error& e) {
      // The message must contain the file's path. Another exception type is not caught here and
      // fails the test.
      EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << c.what << ": " << e.what();
    }
    fs::remove(file);
  }
  // The same entries, complete and in order, must load. This shows that the cases above were
  // refused for their one fault and not for something in the template.
  const fs::path good = writeLooks("{\"balls\": [" + entry(28) + "," + entry(29) + "," + entry(30) + "," + entry(31) + "]}");
  EXPECT_NO_THROW(BallLooks::load(good));
  fs::remove(good);
}

}  // namespace
}  // namespace rb::test
