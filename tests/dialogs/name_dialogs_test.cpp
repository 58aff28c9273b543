// The name dialogs with their on-screen Armenian keyboard: where the keys lie and what
// they type at the caret of the focused name box (capitals, two-byte letters, the
// ten-byte limit, replaced selections), keys pressed while no name box has the focus,
// and how each dialog ends and tells its owner of the names.
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "armscii.h"
#include "dialog_template.h"
#include "dialogs/armenian_keyboard.h"
#include "dialogs/players_names_dialog.h"
#include "dialogs/your_name_dialog.h"
#include "tests/dialogs/dialog_fixture.h"

namespace {

using namespace dialogtest;
namespace headless = platform::headless;

// The keys have consecutive control ids in the order of ArmenianKeyboard::kKeys, so a key's index
// added to the first id names its control. Index 0 is the first letter, index 33 the two-byte one.
void ClickKey(HWND dialog, int firstKeyId, int key) { ClickControl(dialog, firstKeyId + key); }

// The caret to `caret` and a selection of `length` bytes after it, by the arrow keys.
void PlaceCaret(int caret, int length) {
  // Home gives a known start wherever the caret was. For caret 3 and length 2, three Rights reach
  // position 3 and two more with Shift held select bytes 3 and 4. The name box must already have
  // the focus.
  headless::KeyPress(VK_HOME);
  for (int i = 0; i < caret; ++i) headless::KeyPress(VK_RIGHT);
  headless::KeyDown(VK_SHIFT);
  for (int i = 0; i < length; ++i) headless::KeyPress(VK_RIGHT);
  // Shift must come up again, or it would still be held for the input that follows.
  headless::KeyUp(VK_SHIFT);
}

// --- The keys --------------------------------------------------------------------------

TEST(ArmenianKeyboardTest, KeysTypeTheirLetterOrItsSmallForm) {
  using K = ArmenianKeyboard;
  for (int i = 0; i < K::kKeyCount; ++i) {
    SCOPED_TRACE(i);
    const K::Key& key = K::kKeys[i];
    // Keys 33 and 36 do not fit the rule of one byte each with the small form one code above the
    // capital; their exact bytes are checked after the loop.
    if (i == 33 || i == 36) continue;
    ASSERT_EQ(std::strlen(key.capital), 1u);
    ASSERT_EQ(std::strlen(key.small), 1u);
    EXPECT_EQ(static_cast<unsigned char>(key.small[0]),
              static_cast<unsigned char>(key.capital[0]) + 1);
  }
  EXPECT_STREQ(K::kKeys[33].capital, "\xE0\xF4");
  EXPECT_STREQ(K::kKeys[33].small, "\xE1\xF5");
  // The only key whose two forms differ in length: the capital takes two bytes, the small form
  // one. Whether it fits into a nearly full name therefore depends on the capital switch.
  EXPECT_STREQ(K::kKeys[36].capital, "\xBA\xED");
  EXPECT_STREQ(K::kKeys[36].small, "\xA8");
  // Every letter of the alphabet once, in order.
  std::string capitals;
  for (const K::Key& key : K::kKeys) capitals += key.capital;
  EXPECT_EQ(platform::armscii::ToUtf8(capitals),
            "ԱԲԳԴԵԶԷԸԹԺԻԼԽԾԿՀՁՂՃՄՅՆՇՈՉՊՋՌՍՎՏՐՑՈՒՓՔԵվՕՖ");
}

struct LayoutCase {
  const char* name;
  // Brings the dialog up in its own way and calls look while its window exists. The modal one must
  // do this from a script step, the modeless one can do it right after Create.
  std::function<void(const std::function<void(HWND)>& look)> open;
  ArmenianKeyboard::Layout layout;
  int capitalId;
};
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class KeyboardLayoutTest : public DialogTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(KeyboardLayoutTest, KeysLieInRowsWithTheirCaptionsAndFont) {
  const LayoutCase& c = GetParam();
  // Guards against a pass without any check, for instance when Create fails and the lambda returns
  // before calling look.
  bool looked = false;
  c.open([&](HWND dialog) {
    looked = true;
    const ArmenianKeyboard::Layout& l = c.layout;
    for (int i = 0; i < ArmenianKeyboard::kKeyCount; ++i) {
      SCOPED_TRACE(i);
      HWND key = ::GetDlgItem(dialog, l.firstId + i);
      ASSERT_NE(key, nullptr);
      // GetWindowRect gives screen coordinates, while the layout is in client coordinates of the
      // dialog; the two corners are mapped before comparing.
      RECT r{};
      ::GetWindowRect(key, &r);
      ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
      // The remainder gives the column and the quotient the row. If a row held 10 keys, key 33
      // would lie in column 3 of row 3, both counted from 0.
      const int left = l.left + l.columnStep * (i % l.perRow);
      const int top = l.top + l.rowStep * (i / l.perRow);
      EXPECT_EQ(r.left, left);
      EXPECT_EQ(r.top, top);
      EXPECT_EQ(r.right - r.left, 27);
      EXPECT_EQ(r.bottom - r.top, 21);
      char caption[8] = {};
      ::GetWindowTextA(key, caption, sizeof caption);
      // The caption is the capital form, although the keys type small letters until the switch is
      // clicked.
      EXPECT_STREQ(caption, ArmenianKeyboard::kKeys[i].capital);
      // With the keys out of the Tab order, Tab goes from the name boxes straight to the switch
      // and the buttons; the focus tests below count on that.
      EXPECT_FALSE(::GetWindowLongA(key, GWL_STYLE) & WS_TABSTOP) << "not in the Tab order";
      CWnd* wrapper = CWnd::FromHandle(key);
      CString face;
      float size = 0;
      // The output variable must match the type asked for: VT_BSTR fills a CString, VT_R4 a float.
      wrapper->GetProperty(platform::controls::dispid::kButtonFontName, VT_BSTR, &face);
      wrapper->GetProperty(platform::controls::dispid::kButtonFontSize, VT_R4, &size);
      EXPECT_EQ(face, CString("Arial LatArm"));
      EXPECT_FLOAT_EQ(size, 9.0f);
    }
    // Keys do not cover the capital switch or each other's rows.
    RECT capital{};
    ::GetWindowRect(::GetDlgItem(dialog, c.capitalId), &capital);
    ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&capital), 2);
    // Right edge of the third key in a row: two column steps from the left margin plus the key's
    // width of 27.
    const int lastRowRight = c.layout.left + c.layout.columnStep * 2 + 27;
    EXPECT_GT(capital.left, lastRowRight);
  });
  EXPECT_TRUE(looked);
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, KeyboardLayoutTest,
    ::testing::Values(
        LayoutCase{"YourName",
                   [](const std::function<void(HWND)>& look) {
                     CYourNameDialog dialog("");
                     ScriptIdle({[&] {
                       look(dialog.m_hWnd);
                       headless::KeyPress(VK_ESCAPE);
                     }});
                     dialog.DoModal();
                   },
                   CYourNameDialog::kKeyLayout, CYourNameDialog::kCapitalId},
        LayoutCase{"PlayersNames",
                   [](const std::function<void(HWND)>& look) {
                     CPlayersNamesDialog dialog;
                     // Creating the window is enough, since positions, captions and fonts can be
                     // read without a message loop.
                     ASSERT_TRUE(dialog.Create(CPlayersNamesDialog::IDD));
                     look(dialog.m_hWnd);
                   },
                   CPlayersNamesDialog::kKeyLayout, CPlayersNamesDialog::kCapitalId}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Typing with the keys --------------------------------------------------------------

struct TypeCase {
  const char* name;
  const char* before;  // the name in the box (ArmSCII-8)
  // Caret and selection are counted in bytes of the ArmSCII-8 text, so a two-byte letter counts as
  // two.
  int caret;
  int selection;
  // Each click flips the switch: no click or two clicks leave small letters, one gives capitals.
  int capitalClicks;
  int key;
  const char* after;
  int caretAfter;
};
void PrintTo(const TypeCase& c, std::ostream* os) { *os << c.name; }

class KeyTypingTest : public DialogTest, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(KeyTypingTest, KeyTypesAtTheCaretOfTheNameBox) {
  const TypeCase& c = GetParam();
  CYourNameDialog dialog(c.before);
  CString text;
  long caret = -1, selection = -1;
  bool boxFocused = false;
  // Typing and reading are separate steps so that the dialog's loop can handle the input in
  // between. The second step copies everything it needs before its last click, because the
  // controls are gone once DoModal returns.
  ScriptIdle({[&] {
                PlaceCaret(c.caret, c.selection);
                for (int i = 0; i < c.capitalClicks; ++i)
                  ClickControl(dialog.m_hWnd, CYourNameDialog::kCapitalId);
                ClickKey(dialog.m_hWnd, CYourNameDialog::kFirstKeyId, c.key);
              },
              [&] {
                text = dialog.m_nameBox.GetText();
                caret = dialog.m_nameBox.GetSelStart();
                selection = dialog.m_nameBox.GetSelLength();
                boxFocused = ::GetFocus() == dialog.m_nameBox.m_hWnd;
                ClickControl(dialog.m_hWnd, CYourNameDialog::kStartId);
              }});
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(platform::armscii::ToUtf8(text.GetString()),
            platform::armscii::ToUtf8(c.after));
  EXPECT_EQ(caret, c.caretAfter);
  EXPECT_EQ(selection, 0);
  // Clicking a key must not take the focus away, or the next key would have no box to type into.
  EXPECT_TRUE(boxFocused) << "the box keeps the focus";
  EXPECT_EQ(dialog.GetName(), CString(c.after));
}

// A name holds at most ten bytes, counted after the selection is taken out. ReplacesTheSelection:
// 10 - 2 + 1 = 9 fits, and the caret goes from 3 to 4. TwoBytesRefusedAtNine: 9 + 2 = 11 is
// refused whole, not cut. RefusedDropsTheSelection: 10 - 1 + 2 = 11 is refused, the selected
// letter stays and only the selection goes.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTypingTest,
    ::testing::Values(
        TypeCase{"SmallLetter", "", 0, 0, 0, 0, "ա"_arm, 1},
        TypeCase{"CapitalLetter", "", 0, 0, 1, 0, "Ա"_arm, 1},
        TypeCase{"CapitalsSwitchedOffAgain", "", 0, 0, 2, 0, "ա"_arm, 1},
        TypeCase{"AtTheCaret", "աբ"_arm, 1, 0, 0, 2, "ագբ"_arm, 2},
        TypeCase{"ReplacesTheSelection", "աբգդեզէըթժ"_arm, 3, 2, 0, 10, "աբգիզէըթժ"_arm, 4},
        TypeCase{"TwoBytesRefusedAtNine", "աբգդեզէըթ"_arm, 9, 0, 0, 33, "աբգդեզէըթ"_arm, 9},
        TypeCase{"OneByteMakesTen", "աբգդեզէըթ"_arm, 9, 0, 0, 0, "աբգդեզէըթա"_arm, 10},
        TypeCase{"EleventhRefusedCaretStays", "աբգդեզէըթժ"_arm, 4, 0, 0, 0,
                 "աբգդեզէըթժ"_arm, 4},
        TypeCase{"RefusedDropsTheSelection", "աբգդեզէըթժ"_arm, 4, 1, 0, 33,
                 "աբգդեզէըթժ"_arm, 4},
        TypeCase{"CapitalEvIsTwoBytes", "", 0, 0, 1, 36, "Եվ"_arm, 2},
        TypeCase{"SmallEvIsOneByte", "", 0, 0, 0, 36, "և"_arm, 1},
        TypeCase{"CapitalUInTheMiddle", "աբ"_arm, 1, 0, 1, 33, "աՈՒբ"_arm, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InsertKeyTextTest, PositionsBeyondTheTextCountAsItsEnd) {
  // Start 7 is pulled back to 2, the length of the text, where nothing is left to replace; "c" is
  // appended and the caret ends at 3.
  KeyInsertion typed = InsertKeyText("ab", 7, 3, "c");
  EXPECT_TRUE(typed.accepted);
  EXPECT_EQ(typed.text, CString("abc"));
  EXPECT_EQ(typed.caret, 3);
  // Start -2 becomes 0 and the length then counts from there, so one byte, the "a", is replaced.
  typed = InsertKeyText("ab", -2, 1, "c");
  EXPECT_EQ(typed.text, CString("cb"));
  EXPECT_EQ(typed.caret, 1);
}

// --- Keys without a name box in focus ---------------------------------------------------

TEST_F(DialogTest, KeysDoNothingWhileTheFocusIsOnAButton) {
  CYourNameDialog yours("Արամ"_arm);
  bool onTheSwitch = false;
  CString name;
  ScriptIdle({[&] {
                headless::KeyPress(VK_TAB);  // to the capital switch
                ClickKey(yours.m_hWnd, CYourNameDialog::kFirstKeyId, 0);
              },
              [&] {
                HWND capital = ::GetDlgItem(yours.m_hWnd, CYourNameDialog::kCapitalId);
                // Read after the key was clicked, so it also shows that the click left the focus
                // on the switch.
                onTheSwitch = ::GetFocus() == capital;
                name = yours.m_nameBox.GetText();
                headless::KeyPress(VK_ESCAPE);
              }});
  EXPECT_EQ(yours.DoModal(), IDCANCEL);
  EXPECT_TRUE(onTheSwitch);
  EXPECT_EQ(name, CString("Արամ"_arm));

  CPlayersNamesDialog players;
  CreateModeless(players);
  players.SetNames("Ա"_arm, "Բ"_arm, "Գ"_arm);
  players.ShowWindow(SW_SHOW);
  Pump();
  ClickEmptySpot(players.m_hWnd);
  // From the left box: partner box, right box, accept button.
  for (int i = 0; i < 3; ++i) headless::KeyPress(VK_TAB);  // past the three boxes
  Pump();
  // Fatal because the rest proves nothing if a name box still has the focus.
  ASSERT_EQ(::GetFocus(), ::GetDlgItem(players.m_hWnd, CPlayersNamesDialog::kAcceptId));
  ClickKey(players.m_hWnd, CPlayersNamesDialog::kFirstKeyId, 5);
  Pump();
  EXPECT_EQ(players.m_leftBox.GetText(), CString("Ա"_arm));
  EXPECT_EQ(players.m_partnerBox.GetText(), CString("Բ"_arm));
  EXPECT_EQ(players.m_rightBox.GetText(), CString("Գ"_arm));
  EXPECT_TRUE(table_.received.empty());
}

// --- The user's name ---------------------------------------------------------------------

struct EndCase {
  const char* name;
  std::function<void(HWND dialog)> end;
  INT_PTR result;
};
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class YourNameEndTest : public DialogTest, public ::testing::WithParamInterface<EndCase> {};

// Each row first types one letter at the end of the name, then closes the dialog. IDOK must give
// the longer name, IDCANCEL the one passed to the constructor.
TEST_P(YourNameEndTest, OnlyStartingTakesTheTypedName) {
  const EndCase& c = GetParam();
  CYourNameDialog dialog("Արամ"_arm);
  HWND seen = nullptr;
  ScriptIdle({[&] {
                // Kept because the dialog no longer has its handle after DoModal, and the test
                // must see that this very window is gone.
                seen = dialog.m_hWnd;
                headless::KeyPress(VK_END);
                ClickKey(dialog.m_hWnd, CYourNameDialog::kFirstKeyId, 0);
              },
              [&] { c.end(dialog.m_hWnd); }});
  EXPECT_EQ(dialog.DoModal(), c.result);
  EXPECT_FALSE(::IsWindow(seen));
  EXPECT_EQ(dialog.GetName(), CString(c.result == IDOK ? "Արամա"_arm : "Արամ"_arm));
}

INSTANTIATE_TEST_SUITE_P(
    Ends, YourNameEndTest,
    ::testing::Values(
        EndCase{"Start", [](HWND d) { ClickControl(d, CYourNameDialog::kStartId); }, IDOK},
        EndCase{"Enter", [](HWND) { headless::KeyPress(VK_RETURN); }, IDOK},
        EndCase{"Leave", [](HWND d) { ClickControl(d, CYourNameDialog::kLeaveId); }, IDCANCEL},
        EndCase{"Esc", [](HWND) { headless::KeyPress(VK_ESCAPE); }, IDCANCEL},
        EndCase{"CloseBox", [](HWND d) { ClickCloseBox(d); }, IDCANCEL}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogTest, EmptyNameIsTakenAsTyped) {
  CYourNameDialog dialog("Ա"_arm);
  ScriptIdle({[&] {
    // Removes the only letter. Starting with an empty box must give an empty name and not fall
    // back to the one the dialog was opened with.
    headless::KeyPress(VK_BACK);
    ClickControl(dialog.m_hWnd, CYourNameDialog::kStartId);
  }});
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.GetName(), CString(""));
}

// --- The other players' names ---------------------------------------------------------

class PlayersNamesTest : public DialogTest {
 protected:
  void SetUp() override {
    // The base class goes first: the dialog is created as a child of the table window that the
    // fixture provides.
    DialogTest::SetUp();
    CreateModeless(dialog_);
    EXPECT_EQ(dialog_.m_parent, &table_);
  }
  void Show(const char* left, const char* partner, const char* right) {
    // Fills the boxes before the dialog appears, overwriting whatever an earlier showing left in
    // them.
    dialog_.SetNames(left, partner, right);
    dialog_.ShowWindow(SW_SHOW);
    Pump();
    ClickEmptySpot(dialog_.m_hWnd);
    Pump();
  }
  // A key typed at the end of a box, after a click into it.
  void TypeInto(int boxId, int key) {
    ClickControl(dialog_.m_hWnd, boxId);
    // The click gives the box the focus but may put the caret anywhere in the text; End makes sure
    // the letter is appended.
    headless::KeyPress(VK_END);
    ClickKey(dialog_.m_hWnd, CPlayersNamesDialog::kFirstKeyId, key);
    Pump();
  }
  // The text now in the boxes, in the same order as Stored (left, partner, right), so the same
  // list can be compared with either. The two differ between typing and accepting.
  std::vector<CString> Boxes() const {
    return {dialog_.m_leftBox.GetText(), dialog_.m_partnerBox.GetText(),
            dialog_.m_rightBox.GetText()};
  }
  std::vector<CString> Stored() const {
    return {dialog_.m_leftOpponentName, dialog_.m_partnerName, dialog_.m_rightOpponentName};
  }

  CPlayersNamesDialog dialog_;
};

TEST_F(PlayersNamesTest, AcceptingStoresTheBoxesAndTellsTheTable) {
  Show("Արամ"_arm, "Անի"_arm, "Գոռ"_arm);
  EXPECT_EQ(Boxes(), (std::vector<CString>{"Արամ"_arm, "Անի"_arm, "Գոռ"_arm}));
  EXPECT_EQ(::GetFocus(), dialog_.m_leftBox.m_hWnd) << "the first box has the focus";
  // Key 0 appends the first small letter to the partner's name and key 4 the fifth to the right
  // player's; the left name stays untouched to show that boxes do not mix.
  TypeInto(CPlayersNamesDialog::kPartnerBoxId, 0);
  TypeInto(CPlayersNamesDialog::kRightBoxId, 4);
  EXPECT_EQ(Stored(), (std::vector<CString>{"Արամ"_arm, "Անի"_arm, "Գոռ"_arm}))
      << "nothing is stored before accepting";

  ClickControl(dialog_.m_hWnd, CPlayersNamesDialog::kAcceptId);
  Pump();
  EXPECT_FALSE(dialog_.IsWindowVisible());
  ASSERT_EQ(table_.received.size(), 1u);
  EXPECT_EQ(table_.received[0].message, WM_APP_NAMES_CHANGED);
  EXPECT_FALSE(table_.received[0].posted) << "sent";
  // The message is sent, so the table reads the names during the call; the dialog must have hidden
  // itself by then.
  EXPECT_FALSE(table_.received[0].dialogVisible) << "hidden before the table reads";
  EXPECT_EQ(Stored(), (std::vector<CString>{"Արամ"_arm, "Անիա"_arm, "Գոռե"_arm}));
}

TEST_F(PlayersNamesTest, RefusingKeepsTheStoredNamesAndTheCapitalSwitch) {
  Show("Արամ"_arm, "Անի"_arm, "Գոռ"_arm);
  // Clicked only once in this test. The capital typed in the second showing therefore proves that
  // hiding the dialog does not reset the switch.
  ClickControl(dialog_.m_hWnd, CPlayersNamesDialog::kCapitalId);
  TypeInto(CPlayersNamesDialog::kLeftBoxId, 1);
  EXPECT_EQ(dialog_.m_leftBox.GetText(), CString("ԱրամԲ"_arm));
  ClickControl(dialog_.m_hWnd, CPlayersNamesDialog::kRefuseId);
  Pump();
  EXPECT_FALSE(dialog_.IsWindowVisible());
  EXPECT_TRUE(table_.received.empty());
  EXPECT_EQ(Stored(), (std::vector<CString>{"Արամ"_arm, "Անի"_arm, "Գոռ"_arm}));

  // Shown again with the stored names: what was typed is gone, capitals are still on.
  Show(dialog_.m_leftOpponentName, dialog_.m_partnerName, dialog_.m_rightOpponentName);
  // The letter added before refusing is gone because Show sets the boxes from the stored names
  // again.
  EXPECT_EQ(Boxes(), (std::vector<CString>{"Արամ"_arm, "Անի"_arm, "Գոռ"_arm}));
  TypeInto(CPlayersNamesDialog::kPartnerBoxId, 2);
  EXPECT_EQ(dialog_.m_partnerBox.GetText(), CString("ԱնիԳ"_arm));
  // Esc is a second way to refuse and, like the button, tells the table nothing.
  headless::KeyPress(VK_ESCAPE);
  Pump();
  EXPECT_FALSE(dialog_.IsWindowVisible());
  EXPECT_TRUE(table_.received.empty());
}

// --- Pictures -------------------------------------------------------------------------

TEST_F(DialogTest, PicturesOfTheNameDialogs) {
  CYourNameDialog yours("Արամ"_arm);
  // The modal dialog exists only while DoModal runs, so its picture is taken from a script step;
  // the modeless one below is simply pumped until painted and then saved.
  ScriptIdle({[&] {
    SavePicture(yours.m_hWnd, "name_dialog.png");
    headless::KeyPress(VK_ESCAPE);
  }});
  EXPECT_EQ(yours.DoModal(), IDCANCEL);

  CPlayersNamesDialog players;
  CreateModeless(players);
  players.SetNames("Գոռ"_arm, "Անի"_arm, "Տիգրան"_arm);
  players.ShowWindow(SW_SHOW);
  Pump();
  SavePicture(players.m_hWnd, "players_names_dialog.png");
}

}  // namespace
