/*
 * Checks the string class on its own, without windows: slicing, comparing, searching, replacing,
 * formatting and indexing, mostly at the edges of the text.
 */
#include "cstring.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(CStringTest, SlicesClampToTheText) {
  CString s("abcdef");
  EXPECT_EQ(s.Mid(2, 2), "cd");
  // Only two characters follow index 4, so the count of 10 is cut to 2; a start past the end gives
  // an empty string.
  EXPECT_EQ(s.Mid(4, 10), "ef");
  EXPECT_EQ(s.Mid(9), "");
  EXPECT_EQ(s.Left(10), "abcdef");
  EXPECT_EQ(s.Right(2), "ef");
  EXPECT_EQ(s.Right(0), "");
}

TEST(CStringTest, CompareNoCaseFoldsLatinOnlyAndKeepsHighBytes) {
  EXPECT_EQ(CString("Kemo").CompareNoCase("kEMO"), 0);
  EXPECT_LT(CString("abc").CompareNoCase("ABD"), 0);
  // Bytes above 0x7F (Armenian letters) compare as unsigned bytes and are not folded.
  EXPECT_NE(CString("\xB2").CompareNoCase("\xB3"), 0);
  EXPECT_GT(CString("\xB2").CompareNoCase("a"), 0);
}

TEST(CStringTest, FindReplaceAndFormat) {
  CString s("a:b:c");
  EXPECT_EQ(s.Find(':'), 1);
  // Starting at 2 skips the colon at 1.
  EXPECT_EQ(s.Find(':', 2), 3);
  EXPECT_EQ(s.ReverseFind(':'), 3);
  EXPECT_EQ(s.Find("b:"), 2);
  EXPECT_EQ(s.Find('x'), -1);
  // Returns the number of replacements; the inserted colons are not searched again.
  EXPECT_EQ(s.Replace(":", "::"), 2);
  EXPECT_EQ(s, "a::b::c");
  CString f;
  f.Format("%d-%s", 42, "x");
  EXPECT_EQ(f, "42-x");
}

TEST(CStringTest, IndexAtTheEndGivesTheTerminatingZero) {
  struct Case {
    const char* text;
    int index;
    char expected;
  } cases[] = {{"0ok", 0, '0'}, {"0ok", 2, 'k'}, {"0ok", 3, '\0'}, {"", 0, '\0'}};
  for (const Case& c : cases) {
    CString s(c.text);
    EXPECT_EQ(s[c.index], c.expected) << '"' << c.text << "\" [" << c.index << ']';
    EXPECT_EQ(s.GetAt(c.index), c.expected) << '"' << c.text << "\" at " << c.index;
  }
  // For "ab", index 2 is still valid and gives the terminating zero; 3 is the first one that
  // throws.
  EXPECT_THROW(CString("ab").GetAt(3), std::out_of_range);
  EXPECT_THROW(CString("ab").GetAt(-1), std::out_of_range);
}
