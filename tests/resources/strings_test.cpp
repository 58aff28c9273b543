/*
 * Checks the resource string table by direct lookup and again through the class library, which is
 * handed the lookup function before it loads anything.
 */
#include "resources/strings.h"

#include <gtest/gtest.h>

#include <string>

#include "afx_wnd.h"

namespace {

TEST(ResourceStringsTest, TableHoldsTheNamesAndStatusTexts) {
  EXPECT_STREQ(FindResourceString(57344), "Kemo");
  EXPECT_STREQ(FindResourceString(128), "Kemo");
  EXPECT_STREQ(FindResourceString(57345), " ");
  // The best-bid pane is as wide as this text: the words and 31 blanks.
  const std::string pane = FindResourceString(101);
  EXPECT_EQ(pane, "Vekam iz in progress..." + std::string(31, ' '));
  EXPECT_EQ(FindResourceString(102), nullptr);
  EXPECT_EQ(FindResourceString(0), nullptr);
}

TEST(ResourceStringsTest, TheClassLibraryReadsTheTableThroughItsLookup) {
  platform::afx::SetStringLookup(FindResourceString);
  CString text;
  EXPECT_TRUE(platform::afx::LoadResourceString(57344, &text));
  EXPECT_EQ(text, "Kemo");
  // A failed load must leave the earlier text in place, so both calls share one CString.
  EXPECT_FALSE(platform::afx::LoadResourceString(102, &text));
  EXPECT_EQ(text, "Kemo");
}

}  // namespace
