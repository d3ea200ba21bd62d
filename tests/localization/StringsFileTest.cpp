// Reading one language out of a strings file.
#include <gtest/gtest.h>

#include "localization/StringsFile.h"

namespace rb {
namespace {

// Four kinds of entry are fed in at once. The English block holds an entry with the same id as the
// Russian one, so a reader that mixed languages would return "Continue" instead of the Russian
// word.
TEST(StringsFile, ReadsOnlyTheLanguageAskedFor) {
  const char* xml = R"(<?xml version="1.0" encoding="utf-8"?>
<strings>
  <English><string id="Continue">Continue</string></English>
  <Russian>
    <string id="Continue">Продолжить</string>
    <image id="logo">logo_rus</image>
    <sprite id="other">skipped</sprite>
    <string id="quote">«Улучшения» &amp; ещё</string>
    <string id="blank"></string>
  </Russian>
</strings>)";
  const StringsFileResult result = parseStringsFile(xml, "Russian");
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ(result.table.strings.at("Continue"), "Продолжить");
  // Entities are decoded while non-ASCII letters pass through: &amp; in the file comes out as a
  // plain & between the quoted word and the rest.
  EXPECT_EQ(result.table.strings.at("quote"), "«Улучшения» & ещё");
  // An element without text still makes an entry. A caller can therefore tell a blank translation
  // from a missing id, for which at() would throw.
  EXPECT_EQ(result.table.strings.at("blank"), "");
  // Continue, quote and blank make three. The image goes to its own table and the sprite element
  // to neither, as the checks below confirm.
  EXPECT_EQ(result.table.strings.size(), 3u);
  EXPECT_EQ(result.table.images.at("logo"), "logo_rus");
  EXPECT_FALSE(result.table.strings.contains("logo"));
  EXPECT_FALSE(result.table.strings.contains("other"));
}

// Strings and images share one set of ids, in document order: the first element to use an id wins,
// whatever its kind. Ids are compared with case, so "done" is a new entry beside "Done".
TEST(StringsFile, DuplicateIdKeepsTheFirstTextAndIsReported) {
  const char* xml = R"(<strings><English>
    <string id="Done">Done</string>
    <string id="Done">Finished</string>
    <image id="Done">done_icon</image>
    <string id="done">lower case is another id</string>
  </English></strings>)";
  const StringsFileResult result = parseStringsFile(xml, "English");
  ASSERT_TRUE(result.ok);
  EXPECT_EQ(result.table.strings.at("Done"), "Done");
  EXPECT_EQ(result.table.strings.at("done"), "lower case is another id");
  // One report per element turned away, not per id: "Finished" and the image done_icon both reuse
  // "Done", so the name appears twice.
  EXPECT_EQ(result.duplicates, (std::vector<std::string>{"Done", "Done"}));
  EXPECT_TRUE(result.table.images.empty());
}

TEST(StringsFile, FailuresNameTheirCause) {
  // Empty text, white space, a tag closed in the wrong order and plain text share this message, so
  // a caller can't tell a missing file from a malformed one.
  const std::string unreadable =
      "Localization Support: Could not load strings XML file. It is either empty or doesn't exist.";
  struct Case {
    const char* xml;
    std::string error;
  };
  // The rows follow the stages a file must get through: it parses, it has a strings element, and
  // that element has the language. The last row shows that the language name is matched with case,
  // since <english/> doesn't serve for "English".
  const Case cases[] = {
      {"", unreadable},
      {"  \n ", unreadable},
      {"<strings><English><string id=\"a\">x</English></strings>", unreadable},
      {"not xml at all", unreadable},
      {"<texts><English/></texts>", "Localization Support: Strings XML is invalid."},
      {"<strings><Russian/></strings>",
       "Localization Support: Strings for current language (English) are not present."},
      {"<strings><english/></strings>",
       "Localization Support: Strings for current language (English) are not present."},
  };
  for (const Case& c : cases) {
    const StringsFileResult result = parseStringsFile(c.xml, "English");
    EXPECT_FALSE(result.ok) << c.xml;
    EXPECT_EQ(result.error, c.error) << c.xml;
    // A failed read leaves no half-filled table, even for the row where a string had been opened
    // before the XML broke.
    EXPECT_TRUE(result.table.strings.empty());
  }
}

// The search goes depth first in document order. The strings element inside meta is one level
// deeper than its rival but is met earlier, so "first" wins; a level-by-level search would give
// "second".
TEST(StringsFile, TakesTheFirstStringsElementAnywhereAndLocalNames) {
  const char* xml = R"(<game xmlns:t="urn:ridgeball">
    <meta><strings><English><string id="a">first</string></English></strings></meta>
    <strings><English><string id="a">second</string></English></strings>
    <t:strings><t:English><t:string id="b">namespaced</t:string></t:English></t:strings>
  </game>)";
  const StringsFileResult result = parseStringsFile(xml, "English");
  ASSERT_TRUE(result.ok);
  EXPECT_EQ(result.table.strings.at("a"), "first");
  // The blocks aren't merged: once the first strings element is taken, ids found in later ones
  // stay out of the table.
  EXPECT_FALSE(result.table.strings.contains("b"));
  // With the prefixed block alone in the document it is accepted, which shows that "b" was absent
  // above because of its position and not because of its prefix.
  const StringsFileResult prefixed = parseStringsFile(
      R"(<t:strings xmlns:t="urn:x"><t:English><t:string id="b">namespaced</t:string></t:English></t:strings>)", "English");
  ASSERT_TRUE(prefixed.ok) << prefixed.error;
  EXPECT_EQ(prefixed.table.strings.at("b"), "namespaced");
}

TEST(StringsFile, DeepNestingIsSearchedWithoutRecursion) {
  // 100,000 levels: a recursive search would overflow the stack. The strings element after the
  // deep branch is still found, and one at the bottom of it is found first.
  constexpr std::size_t kDepth = 100'000;
  std::string deep;
  for (std::size_t i = 0; i < kDepth; ++i) deep += "<n>";
  std::string closing;
  for (std::size_t i = 0; i < kDepth; ++i) closing += "</n>";
  // The deep branch is closed before the strings element begins, so the search has to climb back
  // through 100,000 levels and carry on with the next sibling.
  const std::string after = "<game>" + deep + closing +
                            "<strings><English><string id=\"a\">after</string></English></strings></game>";
  const StringsFileResult found = parseStringsFile(after, "English");
  ASSERT_TRUE(found.ok) << found.error;
  EXPECT_EQ(found.table.strings.at("a"), "after");
  // Here the deep branch holds a strings element of its own. Depth-first order must give "bottom"
  // although "after" sits directly under the root.
  const std::string inside = "<game>" + deep + "<strings><English><string id=\"a\">bottom</string></English></strings>" +
                             closing + "<strings><English><string id=\"a\">after</string></English></strings></game>";
  const StringsFileResult bottom = parseStringsFile(inside, "English");
  ASSERT_TRUE(bottom.ok) << bottom.error;
  EXPECT_EQ(bottom.table.strings.at("a"), "bottom");
  // With nothing to find, the whole depth is walked and the result is the ordinary error for a
  // missing strings element.
  const StringsFileResult none = parseStringsFile("<game>" + deep + closing + "</game>", "English");
  EXPECT_EQ(none.error, "Localization Support: Strings XML is invalid.");
}

}  // namespace
}  // namespace rb
