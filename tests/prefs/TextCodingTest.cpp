// Base64, XOR coding and random identifiers.
#include <gtest/gtest.h>

#include <set>

#include "platform/text/Base64.h"
#include "platform/text/RandomId.h"
#include "platform/text/XorCoding.h"

namespace rb {
namespace {

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"}, {"\xff\xfe\x00?", "//4APw=="},
  };
  for (const auto& [plain, text] : cases) {
    // The last case contains a zero byte, where length() would stop after 2 of its 4 bytes, so its
    // size is given by hand and it is recognised by its first byte.
    const std::string bytes(plain, plain[0] == '\xff' ? 4 : std::char_traits<char>::length(plain));
    EXPECT_EQ(base64Encode(bytes), text);
    EXPECT_EQ(base64Decode(text), bytes) << text;
  }
  std::string all;
  for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
  EXPECT_EQ(base64Decode(base64Encode(all)), all);
  // 256 bytes encode to 344 characters, long enough to show that the output is not wrapped into
  // lines.
  EXPECT_EQ(base64Encode(all).find('\n'), std::string::npos);
}

TEST(Base64, RejectsWhatIsNotStrictBase64) {
  // "Zh==" and "Zm9=" have valid letters and padding but leave unused low bits set: h is 33,
  // binary 100001, where a single byte needs the last four bits to be zero, as in "Zg==".
  for (const char* bad : {"Zg=", "Zg", "Z===", "Zm9v!A==", "Zg==Zg==", "Zh==", "Zm9=", "Zm 9v", "Zm9v\n", "=Zm9",
                          "Zm=v", "\xc3\xa9\xc3\xa9"}) {
    EXPECT_FALSE(base64Decode(bad).has_value()) << bad;
  }
}

TEST(XorCoding, CodingTwiceRestoresTheBytes) {
  const std::string text = "app_id=x;|gold=5;$Ёж";
  const std::string coded = xorCode(text, "key");
  EXPECT_NE(coded, text);
  // The key has 3 bytes, so index 3 starts again at 'k'.
  EXPECT_EQ(coded[3], static_cast<char>(text[3] ^ 'k'));  // the key repeats
  EXPECT_EQ(xorCode(coded, "key"), text);
  EXPECT_EQ(xorCode(text, ""), text);
}

TEST(RandomId, MakesDistinctVersionFourIdentifiers) {
  std::set<std::string> seen;
  for (int i = 0; i < 64; ++i) {
    const RandomId id = makeRandomId();
    // The high half of byte 6 carries the version, and the top two bits of byte 8 must be binary
    // 10.
    EXPECT_EQ(id[6] >> 4, 4);
    EXPECT_EQ(id[8] & 0xC0, 0x80);
    const std::string text = toUuidText(id);
    EXPECT_TRUE(isUuidText(text)) << text;
    seen.insert(text);
  }
  EXPECT_EQ(seen.size(), 64u);
  // The third text has the right shape but capital letters, which are refused.
  for (const char* bad : {"", "not-a-uuid", "5B0C8D1E-0000-4000-8000-000000000001", "5b0c8d1e00004000800000000000000001xx"})
    EXPECT_FALSE(isUuidText(bad)) << bad;
}

}  // namespace
}  // namespace rb
