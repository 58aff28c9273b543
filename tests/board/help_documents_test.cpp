// The help documents the menu opens: RTF files that a word processor reads as Armenian
// text (every character outside ASCII written as a \uN escape).
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "armscii.h"

namespace {

// Loads each help file as raw bytes, reduces its RTF to UTF-8 in one pass and looks for phrases
// the help must hold. The pass reports a problem through a string that the test expects to stay
// empty, and returns early where it cannot go on. A file that cannot be opened yields an empty
// string, which the RTF signature check rejects before any decoding.
std::string Read(const std::string& name) {
  std::ifstream in(std::string(KEMO_SOURCE_DIR) + "/resources/help/" + name, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

// The document's text: its \uN escapes decoded to UTF-8, control words dropped.
std::string TextOf(const std::string& rtf, std::string* problem) {
  std::string text;
  int depth = 0;
  for (size_t i = 0; i < rtf.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(rtf[i]);
    if (c >= 0x80) {
      *problem = "a byte outside ASCII";
      return text;
    }
    if (c == '{') ++depth;
    if (c == '}' && --depth < 0) {
      *problem = "a closing brace too many";
      return text;
    }
    if (c == '\\' && i + 1 < rtf.size() && rtf[i + 1] == 'u' && i + 2 < rtf.size() &&
        (std::isdigit(static_cast<unsigned char>(rtf[i + 2])) || rtf[i + 2] == '-')) {
      size_t end = i + 2;
      const long code = std::stol(rtf.substr(end), &end);
      i += 2 + end;  // the escape's fallback character follows
      // RTF writes these codes as signed 16-bit numbers, so -3 stands for 65533.
      const char32_t ch = static_cast<char32_t>(code < 0 ? code + 0x10000 : code);
      const int byte = platform::armscii::FromUnicode(ch);
      if (byte >= 0) {
        text += platform::armscii::ToUtf8(std::string(1, static_cast<char>(byte)));
      } else if (ch == U'\u2022' || ch == U'\u2192' || (ch >= U'\u2660' && ch <= U'\u2667')) {
        // Three-byte UTF-8: U+2022 becomes E2 80 A2.
        text += static_cast<char>(0xE0 | (ch >> 12));  // bullet, arrow, suit signs
        text += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (ch & 0x3F));
      } else {
        *problem = "a character that is neither Armenian text nor a bullet, arrow or suit sign";
        return text;
      }
    } else if (c == '\\') {
      while (i + 1 < rtf.size() && std::isalnum(static_cast<unsigned char>(rtf[i + 1]))) ++i;
    } else if (c != '{' && c != '}' && c != '\r' && c != '\n') {
      text += static_cast<char>(c);
    }
  }
  if (depth != 0) *problem = "unbalanced braces";
  return text;
}

}  // namespace

TEST(HelpDocumentsTest, AreRtfWithArmenianText) {
  struct Case {
    const char* file;
    std::vector<std::string> holds;
  } cases[] = {
      {"readme.doc", {"Քեմո — խաղի կանոնները", "Վեկամ", "Քուանշ", "Թերզ", "301"}},
      {"What's new in Kemo 2.1.doc", {"Նորամուծություններ 2.1 տարբերակում", "F6"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string rtf = Read(c.file);
    ASSERT_EQ(rtf.rfind("{\\rtf1", 0), 0u) << "an RTF document";
    std::string problem;
    const std::string text = TextOf(rtf, &problem);
    EXPECT_EQ(problem, "");
    for (const std::string& part : c.holds) EXPECT_NE(text.find(part), std::string::npos) << part;
  }
}
