/*
 * Checks the conversion between a one-byte Armenian code and Unicode for single bytes, for
 * literals with the _arm suffix and for whole UTF-8 strings. Every byte decodes, but some share a
 * character, so not every byte comes back as itself. Text without a code is left out of the
 * result.
 */
#include "armscii.h"

#include <gtest/gtest.h>

#include <set>

#include "cstring.h"

using namespace platform::armscii;

TEST(ArmsciiTest, EveryByteDecodesAndEncodesBack) {
  std::set<char32_t> seen;
  for (int b = 0; b < 256; ++b) {
    char32_t c = ToUnicode(static_cast<unsigned char>(b));
    int back = FromUnicode(c);
    ASSERT_GE(back, 0) << "byte " << b;
    // Bytes that repeat an ASCII sign ( ) . , - come back as that ASCII byte.
    if (back != b) {
      EXPECT_LT(back, 0x80) << "byte " << b;
      EXPECT_EQ(static_cast<unsigned>(back), static_cast<unsigned>(c));
    } else {
      // insert reports false for a character seen before, so two bytes that both come back as
      // themselves cannot share one.
      EXPECT_TRUE(seen.insert(c).second) << "two bytes decode to U+" << std::hex << static_cast<unsigned>(c);
    }
  }
}

TEST(ArmsciiTest, LettersAlternateCapitalAndSmall) {
  // Neighbouring bytes hold a pair: 0xB2 is capital U+0531 and 0xB3 its small form U+0561. The
  // last entry, U+0587, is a ligature outside that pattern.
  struct Case { unsigned char byte; char32_t ch; } cases[] = {
      {0xB2, 0x531}, {0xB3, 0x561}, {0xE0, 0x548}, {0xF4, 0x552}, {0xE1, 0x578},
      {0xF5, 0x582}, {0xBA, 0x535}, {0xED, 0x57E}, {0xFC, 0x556}, {0xFD, 0x586}, {0xA8, 0x587}};
  for (auto c : cases) EXPECT_EQ(static_cast<unsigned>(ToUnicode(c.byte)), static_cast<unsigned>(c.ch)) << std::hex << int(c.byte);
}

TEST(ArmsciiTest, LiteralsConvertAtCompileTime) {
  // constexpr makes the compiler reject the line if the conversion needs run time.
  constexpr const char* game = "Խաղ"_arm;
  EXPECT_STREQ(game, "\xCA\xB3\xD5");
  EXPECT_EQ(CString("Եվ և"_arm), CString("\xBA\xED \xA8"));
  EXPECT_EQ(CString("F1, 10"_arm), "F1, 10");
}

TEST(ArmsciiTest, TypedTextRoundTripsAndDropsWhatHasNoCode) {
  EXPECT_EQ(ToUtf8("\xCA\xB3\xD5"), "Խաղ");
  EXPECT_EQ(FromUtf8("Խաղ"), "\xCA\xB3\xD5");
  EXPECT_EQ(FromUtf8("aЖb€"), "ab");          // Cyrillic and the euro sign have no code
  EXPECT_EQ(FromUtf8("a\xC3"), "a");          // a truncated sequence is dropped
  EXPECT_EQ(FromUtf8(ToUtf8("\xA8\xB1\xFE")), "\xA8\xB1\xFE");
}
