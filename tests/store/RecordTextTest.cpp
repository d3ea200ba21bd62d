// Key lookup and replacement in record texts, integer reading, digit grouping, record coding.
#include <gtest/gtest.h>

#include "store/D64X.h"
#include "store/RecordText.h"
#include "store/ValueSeparator.h"
#include "store/intParse.h"

namespace rb {
namespace {

// Runs tables of inputs through the record text functions, the integer reader, the digit grouper
// and the text coder, with no scene or store object. A record is a run of key=value; entries, and
// the tables pin that a key is found as text anywhere before its equals sign, not as a whole
// entry. Lookup and replacement share that rule, and entryOrderViolations names the keys it sends
// to the wrong entry.
struct LookupCase {
  const char* record;
  const char* key;
  const char* expected;  // nullptr: not found
};

TEST(RecordText, LookupFindsTheFirstOccurrenceIgnoringCase) {
  const LookupCase cases[] = {
      {"gold=;exp=3;", "gold", ""},                                   // empty value
      {"gold=7;exp=3;", "GOLD", "7"},                                 // case ignored
      {"ex_trap_speed=5;trap_speed=0;", "trap_speed", "5"},          // first occurrence wins, inside another key
      {"trap_speed=0;ex_trap_speed=5;", "trap_speed", "0"},
      {"trap_speed=0;ex_trap_speed=5;", "ex_trap_speed", "5"},
      {"gl06=0;gl07=1;gl08=0;", "07", "1"},                          // a key named by its tail
      {"gold=7;", "silver", nullptr},
      {"gold=7", "gold", nullptr},                                    // no ";" after the key
      {"", "gold", nullptr},
      {"gold=7;", "", nullptr},
  };
  for (const auto& c : cases) {
    const auto value = record::lookup(c.record, c.key);
    // A missing key and an empty value are different results: nullptr expects no value at all, ""
    // expects one that is present and empty.
    if (c.expected == nullptr) {
      EXPECT_FALSE(value.has_value()) << c.record << " / " << c.key;
    } else {
      ASSERT_TRUE(value.has_value()) << c.record << " / " << c.key;
      EXPECT_EQ(*value, c.expected) << c.record << " / " << c.key;
    }
  }
}

struct ReplaceCase {
  const char* record;
  const char* key;
  const char* value;
  const char* expected;
};

TEST(RecordText, ReplaceWritesTheKeyAsSpelledAndLeavesMissingKeysAlone) {
  const ReplaceCase cases[] = {
      {"gold=;exp=3;", "gold", "5", "gold=5;exp=3;"},
      {"gold=7;exp=3;", "GOLD", "11", "GOLD=11;exp=3;"},
      {"gl06=0;gl07=1;gl08=0;", "07", "2", "gl06=0;gl07=2;gl08=0;"},
      {"gold=7;exp=3;", "silver", "1", "gold=7;exp=3;"},
      {"exp=3;gold=7;", "gold", "", "exp=3;gold=;"},
  };
  for (const auto& c : cases) {
    std::string record = c.record;
    // A key that matches by its tail changes only the matched part: 07 set to 2 turns gl07=1 into
    // gl07=2.
    record::replace(record, c.key, c.value);
    EXPECT_EQ(record, c.expected) << c.record << " / " << c.key;
  }
}

TEST(RecordText, EntryOrderViolationsNameTheKeysThatReadAnotherEntry) {
  EXPECT_TRUE(record::entryOrderViolations("trap_speed=0;ex_trap_speed=5;").empty());
  // The search for trap_speed stops inside ex_trap_speed and reads 5 instead of 0, so the shorter
  // key has to stand first.
  EXPECT_EQ(record::entryOrderViolations("ex_trap_speed=5;trap_speed=0;"), std::vector<std::string>{"trap_speed"});
  // A key inside an earlier value counts too, and case is ignored.
  EXPECT_EQ(record::entryOrderViolations("hlp1=12;12=0;"), std::vector<std::string>{"12"});
  EXPECT_EQ(record::entryOrderViolations("Gold=1;GOLD=2;"), std::vector<std::string>{"GOLD"});
}

TEST(IntParse, ReadsDigitsWithoutChecks) {
  const std::pair<const char*, int> cases[] = {
      {"", 0}, {"007", 7}, {"12345", 12345}, {"-5", -25}, {"12.5", 1185}, {"4294967297", 1},
  };
  // In ASCII '-' lies 3 below '0', so "-5" gives -3 * 10 + 5 = -25; the point in "12.5" counts as
  // -2, giving 118 and then 1185. 4294967297 is 2^32 + 1 and wraps to 1.
  for (const auto& [text, expected] : cases) EXPECT_EQ(intParse::ParseFast(text), expected) << text;
}

TEST(ValueSeparator, GroupsDigitsByLength) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"999", "999"},
      {"1000", "1,000"},
      {"12345", "12,345"},
      {"123456", "123,456"},
      {"1234567", "1,234,567"},
      {"123456789", "123,456,789"},
      {"1234567890", "1,234,567,890"},
      {"123456789012", "123,456,789,012"},
      {"1234567890123", "1234567890123"},
      {"-123", "-,123"},
  };
  // Length counts characters, not digits, so "-123" is split like a four-digit number. Twelve
  // characters are still grouped; the thirteen-digit text comes back unchanged.
  for (const auto& [text, expected] : cases) EXPECT_EQ(ValueSeparator::getSeparatedValue(text), expected) << text;
}

TEST(D64X, CodesWithAGivenKeyAndWithTheRunKey) {
  // XOR "abc" with "k" gives 0a 09 08.
  EXPECT_EQ(D64X::Encrypt("abc", "k"), "CgkI");
  EXPECT_EQ(D64X::Decrypt("CgkI", "k"), "abc");
  const std::string text = "gold=5;name=Ёжик;";  // UTF-8 survives
  EXPECT_EQ(D64X::Decrypt(D64X::Encrypt(text, "a longer key"), "a longer key"), text);
  const std::string encoded = D64X::Encode(text);
  EXPECT_EQ(encoded.find("gold"), std::string::npos);
  EXPECT_NE(encoded, D64X::Encrypt(text, ""));
  EXPECT_EQ(D64X::Decode(encoded), text);
  // Not Base64: an error, never garbage.
  EXPECT_FALSE(D64X::TryDecrypt("not base64!", "k").has_value());
  // Three characters without padding are no complete Base64 group; Decrypt turns that failure into
  // empty text, where TryDecrypt returns no value.
  EXPECT_EQ(D64X::Decrypt("abc", "k"), "");
}

}  // namespace
}  // namespace rb
