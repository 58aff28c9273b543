// The chat's lines as the history shows them: the time, the sender and the message; the
// user's own lines coming back from the server; control bytes, which must never split a
// phrase into lines under another sender's name.
#include <gtest/gtest.h>

#include <ostream>
#include <regex>
#include <string>

#include "online/chat_line.h"
#include "support/login_globals.h"

namespace {

struct LineCase {
  const char* name;
  const char* line;
  bool own;
  bool shown;
  const char* after;  // what follows the time when shown
};
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class ChatLineTest : public ::testing::TestWithParam<LineCase> {
 protected:
  void SetUp() override { g_UserName = "Anna"; }
  void TearDown() override { g_UserName = ""; }
};

TEST_P(ChatLineTest, ShowsTimeSenderAndMessage) {
  const LineCase& c = GetParam();
  CString out;
  ASSERT_EQ(FormatChatLine(c.line, out, c.own), c.shown);
  if (!c.shown) return;
  std::smatch m;
  const std::string text = out.str();
  ASSERT_TRUE(std::regex_match(text, m, std::regex(R"(([0-2][0-9]):([0-5][0-9]) \[(.*))"))) << text;
  EXPECT_LT(std::stoi(m[1]), 24);
  EXPECT_EQ(m[3].str(), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ChatLineTest,
    ::testing::Values(
        LineCase{"Received", "Bob:hello there", false, true, "Bob] hello there"},
        LineCase{"OnlyTheFirstColonSeparates", "Bob:a:b", false, true, "Bob] a:b"},
        LineCase{"OwnComingBack", "Anna:hi", false, false, ""},
        LineCase{"OwnInAnotherCase", "aNNA:hi", false, false, ""},
        LineCase{"NameOnlyBeginsLikeOwn", "Annabel:hi", false, true, "Annabel] hi"},
        LineCase{"NoColon", "just words", false, true, "] just words"},
        LineCase{"EmptyMessage", "Bob:", false, true, "Bob] "},
        LineCase{"ControlBytesShowAsSpaces", "B\tob:x\ry\x7Fz", false, true, "B ob] x y z"},
        LineCase{"OwnLineUnderOwnName", "Bob:hi", true, true, "Anna] Bob:hi"},
        LineCase{"OwnEmptyLine", "", true, true, "Anna] "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChatPhraseTest, SentPhraseHasNoControlBytes) {
  EXPECT_EQ(ChatPhraseToSend("hi\nBob:I resign"), CString("hi Bob:I resign"));
  EXPECT_EQ(ChatPhraseToSend("\r\n\t\x01\x1F\x7F"), CString("      "));
  // Armenian letters (bytes above 0x7F) and blanks stay.
  EXPECT_EQ(ChatPhraseToSend("\xB2\xB3 \xFE!"), CString("\xB2\xB3 \xFE!"));
}

}  // namespace
