// The game's own strings files: both languages hold exactly the same ids, every id the game
// uses is in both, and the texts are written in their language.
#include <gtest/gtest.h>

#include <filesystem>
#include <cstdio>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

#include "localization/StringsFile.h"
#include "localization/TextIds.h"
#include "store/DefaultState.h"
#include "store/RecordText.h"
#include "store/StoreConfig.h"

namespace rb {
namespace {

// The build supplies the data folder. Its parent serves as the root for the code scan, so kData
// has to stay declared before kSources, which is initialised from it.
const std::filesystem::path kData = RB_SOURCE_DATA_DIR;
const std::filesystem::path kSources = kData.parent_path();

// Read as raw bytes, so the UTF-8 texts arrive unchanged. A file that cannot be opened gives an
// empty string and no exception.
std::string readText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The name is used twice: as the file name, such as strings/English.xml, and as the language to
// look for inside it.
StringsFileResult loadLanguage(const char* language) {
  return parseStringsFile(readText(kData / "strings" / (std::string(language) + ".xml")), language);
}

std::set<std::string> idsOf(const StringsTable& table) {
  std::set<std::string> ids;
  for (const auto& [id, text] : table.strings) ids.insert(id);
  return ids;
}

// Id literals that game code hands to a localization call, with the file they are in.
std::map<std::string, std::string> idLiteralsInCode() {
  // The match includes the opening parenthesis, so its end is the first character of the
  // arguments. A new function that takes ids has to be added here, or the literals passed to it go
  // unseen.
  static const std::regex call(
      R"(\b(GetString|LocalizationSupport::text|showTextId|setTextId|updateString|updateText|updateCanvText|showInfo|addComponent<Lang(Text|TextHidden|TextStart|MeshText)>)\s*\()");
  static const std::regex assignment(R"(\btextId\s*=\s*"([^"]*)\")");
  static const std::regex literal(R"("((?:[^"\\]|\\.)*)\")");
  std::map<std::string, std::string> found;
  // A fixed list of folders under kSources. Missing ones are skipped without a failure, so a new
  // code folder must be added by hand to be scanned.
  for (const char* folder : {"platform", "store", "race", "progression", "menu", "services", "localization", "audio", "content", "app"}) {
    if (!std::filesystem::exists(kSources / folder)) continue;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kSources / folder)) {
      const auto extension = entry.path().extension();
      if (extension != ".cpp" && extension != ".h") continue;
      const std::string source = readText(entry.path());
      const std::string where = std::filesystem::relative(entry.path(), kSources).string();
      for (auto it = std::sregex_iterator(source.begin(), source.end(), call); it != std::sregex_iterator(); ++it) {
        // The arguments: up to the parenthesis that closes the call.
        std::size_t end = static_cast<std::size_t>(it->position() + it->length());
        // Starts at depth 1 because the match already consumed the opening parenthesis. For
        // showTextId(label, pick("a")) the depth goes 1, 2, 1, 0, and the loop ends just past the
        // last parenthesis, so nested calls belong to the arguments.
        for (int depth = 1; end < source.size() && depth > 0; ++end) {
          if (source[end] == '(') ++depth;
          else if (source[end] == ')') --depth;
        }
        const std::string args = source.substr(static_cast<std::size_t>(it->position() + it->length()),
                                                end - static_cast<std::size_t>(it->position() + it->length()));
        // Takes each non-empty literal among the arguments, not only the first, so an id chosen by
        // a conditional is found in both branches. For an id that occurs more than once, emplace
        // keeps the first file seen.
        for (auto lit = std::sregex_iterator(args.begin(), args.end(), literal); lit != std::sregex_iterator(); ++lit)
          if (!(*lit)[1].str().empty()) found.emplace((*lit)[1].str(), where);
      }
      for (auto it = std::sregex_iterator(source.begin(), source.end(), assignment); it != std::sregex_iterator(); ++it)
        if (!(*it)[1].str().empty()) found.emplace((*it)[1].str(), where);
    }
  }
  return found;
}

// Ids are compared in both directions so that a failure names the file that lacks one. For images,
// equal counts and one direction are enough to prove the same set.
TEST(StringsData, BothFilesLoadCleanlyWithTheSameIds) {
  const StringsFileResult english = loadLanguage("English");
  const StringsFileResult russian = loadLanguage("Russian");
  ASSERT_TRUE(english.ok) << english.error;
  ASSERT_TRUE(russian.ok) << russian.error;
  EXPECT_TRUE(english.duplicates.empty() && russian.duplicates.empty());
  EXPECT_TRUE(english.skipped.empty() && russian.skipped.empty());
  const auto englishIds = idsOf(english.table);
  const auto russianIds = idsOf(russian.table);
  for (const auto& id : englishIds) EXPECT_TRUE(russianIds.contains(id)) << id << " is missing from Russian.xml";
  for (const auto& id : russianIds) EXPECT_TRUE(englishIds.contains(id)) << id << " is missing from English.xml";
  EXPECT_EQ(english.table.images.size(), russian.table.images.size());
  for (const auto& [id, image] : english.table.images) EXPECT_TRUE(russian.table.images.contains(id)) << id;
}

TEST(StringsData, EveryIdTheGameUsesIsInBothFiles) {
  const StringsFileResult english = loadLanguage("English");
  const StringsFileResult russian = loadLanguage("Russian");
  const std::vector<std::string> inUse = textIdsInUse();
  // A list that came back empty or much too short would pass the loop below without checking
  // anything.
  ASSERT_GT(inUse.size(), 250u);
  for (const std::string& id : inUse) {
    EXPECT_TRUE(english.table.strings.contains(id)) << id << " is missing from English.xml";
    EXPECT_TRUE(russian.table.strings.contains(id)) << id << " is missing from Russian.xml";
  }
  // These sit at the edges of the numbered ranges: goals run from gl1 to gl40 and tips from hl01
  // to hl36. Tip 25 exists only as hl25gp, so plain hl25 must be absent, as must gl0.
  for (const char* id : {"gl1", "gl40", "hl01", "hl24", "hl25gp", "hl36", "Upg_ball2_desc", "stgBlock4_08", "stgBlock3_02"})
    EXPECT_NE(std::find(inUse.begin(), inUse.end(), id), inUse.end()) << id;
  EXPECT_EQ(std::find(inUse.begin(), inUse.end(), "gl0"), inUse.end());
  EXPECT_EQ(std::find(inUse.begin(), inUse.end(), "hl25"), inUse.end());
}

// Indexes count from zero and ids from one. Goal 9 becomes gl10 without padding, and tip 0 becomes
// hl01 with two digits. For a stage task the second argument is the block and the first gives the
// number, so (2, 1) is stgBlock1_03.
TEST(StringsData, IdsBuiltAtRunTime) {
  const std::pair<std::string, std::string> cases[] = {
      {goalTextId(0), "gl1"},           {goalTextId(39), "gl40"},         {goalTextId(9), "gl10"},
      {loadingTipId(0), "hl01"},        {loadingTipId(23), "hl24"},       {loadingTipId(24), "hl25gp"},
      {loadingTipId(25), "hl26"},       {loadingTipId(35), "hl36"},       {stageTaskId(2, 1), "stgBlock1_03"},
      {stageTaskId(7, 4), "stgBlock4_08"}, {stageTaskId(1, 3), "stgBlock3_02"}, {shopDescriptionId("Upg_5a"), "Upg_5a_desc"},
  };
  for (const auto& [built, expected] : cases) EXPECT_EQ(built, expected);
}

// Checks the opposite direction to the test above: an id written in the code but left out of
// textIdsInUse would escape the check against the strings files.
TEST(StringsData, EveryIdLiteralInTheCodeIsListedAndWritten) {
  const std::vector<std::string> inUse = textIdsInUse();
  const std::set<std::string> listed(inUse.begin(), inUse.end());
  const auto literals = idLiteralsInCode();
  // The scan must see the ids the demo scene passes, or it has stopped reading the code.
  for (const char* known : {"Continue", "Done", "sign_start", "sign_finish", "opt_language"})
    EXPECT_TRUE(literals.contains(known)) << "the code scan no longer finds " << known;
  for (const auto& [id, file] : literals) EXPECT_TRUE(listed.contains(id)) << id << " (" << file << ") is not in TextIds";
}

TEST(StringsData, TextsAreWrittenInTheirLanguage) {
  const StringsFileResult english = loadLanguage("English");
  const StringsFileResult russian = loadLanguage("Russian");
  static const std::regex latin("[A-Za-z]");
  // The pattern works on bytes and not on characters: Я is D0 AF, one byte from each class. An
  // English text with a single Cyrillic letter that looks Latin is caught this way.
  static const std::regex cyrillic("[\xD0\xD1][\x80-\xBF]");  // UTF-8 lead bytes of U+0400..U+047F
  for (const auto& [id, text] : russian.table.strings) {
    // The name of the other language is allowed to use its own alphabet; the English loop makes
    // the same exception for lang_russian.
    if (id != "lang_english") {
      EXPECT_FALSE(std::regex_search(text, latin)) << id << ": " << text;
    }
    EXPECT_EQ(text.find('"'), std::string::npos) << id << ": Russian text quotes with « »";
    // Only the id named empty may have an empty text.
    EXPECT_TRUE(id == "empty" || !text.empty()) << id;
  }
  for (const auto& [id, text] : english.table.strings) {
    if (id != "lang_russian") {
      EXPECT_FALSE(std::regex_search(text, cyrillic)) << id << ": " << text;
    }
    EXPECT_TRUE(id == "empty" || !text.empty()) << id;
    const auto other = russian.table.strings.find(id);
    // Ids missing from Russian are passed over here, since the test of matching ids reports them.
    // Empty texts and the two language names may be the same in both files.
    if (other != russian.table.strings.end() && !text.empty() && id != "lang_english" && id != "lang_russian") {
      EXPECT_NE(text, other->second) << id << " is not translated";
    }
  }
}

// The number a goal text asks for, with a thousands separator or none ("2,000", "2\u00a0000").
std::optional<long> numberIn(const std::string& text) {
  // Collects the first number only. In "2,000" the comma is skipped because a digit stands on each
  // side, giving 2000; in "2, then 5" it is followed by a space, so the scan stops at 2.
  std::string digits;
  bool seen = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    if (ch >= '0' && ch <= '9') {
      digits += ch;
      seen = true;
    } else if (seen && ch == ',' && i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9') {
      continue;
    } else if (seen && text.compare(i, 2, "\xC2\xA0") == 0 && i + 2 < text.size() && text[i + 2] >= '0' &&
               text[i + 2] <= '9') {
      ++i;  // a no-break space, two bytes in UTF-8
    } else if (seen) {
      break;
    }
  }
  // No number is kept apart from the number 0, as the goal test relies on this to recognise goals
  // without a count.
  if (!seen) return std::nullopt;
  return std::stol(digits);
}

// Takes the targets from the default state a new player starts with, so changing a target there
// without rewriting both goal texts fails here.
TEST(StringsData, GoalTextsAskForTheTargetsOfANewPlayer) {
  const StoreConfig config = loadStoreConfig(defaultGameConfigPath());
  const std::string layout = defaultStateLayout(config.cipherKey);
  std::vector<std::string> records;
  std::size_t from = 0;
  // Keeps the part before the first $, or the whole layout if there is none.
  const std::string game = layout.substr(0, layout.find('$'));
  // Splits at each bar: "a|b|c" adds a and b here, and the push after the loop adds c, which has
  // no bar behind it.
  for (std::size_t bar; (bar = game.find('|', from)) != std::string::npos; from = bar + 1)
    records.push_back(game.substr(from, bar - from));
  records.push_back(game.substr(from));
  // The targets are read from index 4, so at least five records are needed.
  ASSERT_GT(records.size(), 4u);
  const StringsFileResult english = loadLanguage("English");
  const StringsFileResult russian = loadLanguage("Russian");
  int counting = 0;
  for (int goal = 0; goal < 40; ++goal) {
    char key[8];
    // The record counts goals from zero with two digits, while the text ids count from one without
    // padding: goal 0 has its target under gl00 and its text under gl1.
    std::snprintf(key, sizeof key, "gl%02d", goal);
    const auto target = record::lookup(records[4], key);
    ASSERT_TRUE(target.has_value()) << key;
    const long wanted = std::stol(std::string(*target));
    const std::string id = goalTextId(goal);
    const auto inEnglish = numberIn(english.table.strings.at(id));
    const auto inRussian = numberIn(russian.table.strings.at(id));
    if (wanted == 0) {
      // A goal without a count names no number.
      EXPECT_FALSE(inEnglish.has_value()) << id;
      EXPECT_FALSE(inRussian.has_value()) << id;
      continue;
    }
    ++counting;
    // A text without a number gives an empty optional, which never equals the target, so a missing
    // number fails like a wrong one.
    EXPECT_EQ(inEnglish, wanted) << id << ": " << english.table.strings.at(id);
    EXPECT_EQ(inRussian, wanted) << id << ": " << russian.table.strings.at(id);
  }
  // The other ten of the forty goals have a target of zero. The fixed count catches targets that
  // turn to zero, which would otherwise only move goals into the branch without a number.
  EXPECT_EQ(counting, 30);
}

}  // namespace
}  // namespace rb
