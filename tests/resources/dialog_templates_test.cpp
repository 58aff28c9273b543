// The program's dialog templates: ids, texts, fonts, styles, groups and focus order.
#include "resources/dialog_templates.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "armscii.h"
#include "resources/bitmaps.h"
#include "resources/web_site.h"

using namespace platform::dialogs;
using platform::armscii::ToUtf8;

namespace {

// Compares the program's dialog templates with written-out expectations for ids, captions, frames,
// fonts, focus order and starting state. The templates are registered once for the suite; Template
// and Control then look items up by id, and Group follows a radio group through the template. Many
// tests first check a table of named cases and then loop over all templates to make sure that
// nothing falls outside the table. Adding a dialog, button or hidden control therefore usually
// means extending a table here. The order of controls matters as well, since both focus and radio
// groups follow it.
class DialogTemplatesTest : public ::testing::Test {
 protected:
  // Runs before the first test of the suite, because the lookups by id find only registered
  // templates.
  static void SetUpTestSuite() { RegisterDialogTemplates(); }

  // A missing template is reported with ADD_FAILURE, which is allowed in a function that returns a
  // value, unlike the ASSERT macros. The caller then gets an empty static template, so the
  // reference stays valid and the test can go on to its other cases.
  static const DialogTemplate& Template(int id) {
    const DialogTemplate* t = FindTemplate(id);
    if (!t) ADD_FAILURE() << "no template " << id;
    static const DialogTemplate kEmpty{};
    return t ? *t : kEmpty;
  }
  // Works like Template and builds on it: if the template itself is missing, the empty one has no
  // such control, so both failures are reported.
  static const ControlTemplate& Control(int dialogId, int controlId) {
    const ControlTemplate* c = Template(dialogId).FindControl(controlId);
    if (!c) ADD_FAILURE() << "no control " << controlId << " in template " << dialogId;
    static const ControlTemplate kEmpty{};
    return c ? *c : kEmpty;
  }

  // The ids of the group that starts at control `first`: it and the controls after it
  // in template order up to the next one with WS_GROUP. Arrow keys move within it.
  static std::vector<int> Group(int dialogId, int first) {
    std::vector<int> ids;
    for (const ControlTemplate& c : Template(dialogId).controls) {
      // The first control is matched by id before the group flag is looked at. It normally carries
      // WS_GROUP itself, and testing the flag first would end the group at once.
      if (c.id == first) {
        ids.push_back(c.id);
      } else if (!ids.empty()) {
        if (c.StartsGroup()) break;
        ids.push_back(c.id);
      }
    }
    // Empty if the template has no control with the id `first`, which makes the comparison in the
    // caller fail.
    return ids;
  }
};

// In the order in which DialogTemplates() lists them, since the two are compared as sequences. A
// missing, extra, repeated or moved template fails that comparison.
const int kTemplateIds[] = {130, 136, 141, 145, 148, 151, 152, 154, 156, 163,
                            167, 169, 171, 178, 180, 181, 182, 183, 185};

// True if the text has a byte outside ASCII; a null text counts as having none. The cast matters
// where char is signed, because such bytes would be negative there and never reach 0x80.
bool HasArmenianBytes(const char* s) {
  for (; s && *s; ++s)
    if (static_cast<unsigned char>(*s) >= 0x80) return true;
  return false;
}

TEST_F(DialogTemplatesTest, EveryTemplateIsRegisteredWithUniqueControlIds) {
  RegisterDialogTemplates();  // a second registration changes nothing
  std::vector<int> listed;
  for (const DialogTemplate& t : DialogTemplates()) listed.push_back(t.id);
  EXPECT_EQ(listed, std::vector<int>(std::begin(kTemplateIds), std::end(kTemplateIds)));
  for (int id : kTemplateIds) {
    const DialogTemplate& t = Template(id);
    EXPECT_EQ(t.id, id);
    EXPECT_FALSE(t.controls.empty()) << id;
    std::set<int> seen;
    for (const ControlTemplate& c : t.controls) {
      // IDC_STATIC is the shared id of controls that need no id of their own, so it may appear
      // more than once in a dialog.
      if (c.id != IDC_STATIC) {
        EXPECT_TRUE(seen.insert(c.id).second) << id << ": " << c.id;
      }
    }
  }
}

TEST_F(DialogTemplatesTest, ControlsAreCompleteAndLieInsideTheirDialog) {
  for (const DialogTemplate& t : DialogTemplates()) {
    for (const ControlTemplate& c : t.controls) {
      SCOPED_TRACE(testing::Message() << t.id << ": control " << c.id);
      // Either both are null or neither is: a control carries a class identifier exactly when its
      // kind has one. The text is compared only in the second case.
      EXPECT_EQ(c.classId == nullptr, ClassIdOf(c.kind) == nullptr);
      if (c.classId) {
        EXPECT_STREQ(c.classId, ClassIdOf(c.kind));
      }
      EXPECT_TRUE(c.style & WS_CHILD);
      EXPECT_GE(c.rect.x, 0);
      EXPECT_GE(c.rect.y, 0);
      // Controls and dialogs are both measured in dialog units here, so the edges compare without
      // conversion.
      EXPECT_LE(c.rect.x + c.rect.cx, t.cx);
      // A drop-down list's height includes its opened list, which may leave the dialog.
      if (c.kind != ControlKind::kDropDownList) {
        EXPECT_LE(c.rect.y + c.rect.cy, t.cy);
      }
      if (c.kind == ControlKind::kStaticBitmap) {
        // The picture has to be registered too, although this suite itself calls nothing but
        // RegisterDialogTemplates.
        EXPECT_NE(FindBitmap(c.bitmapId), nullptr);
      }
      if (c.kind == ControlKind::kDropDownList) {
        EXPECT_FALSE(c.items.empty());
      }
      // ArmSCII-8 bytes only show as Armenian letters in the Armenian face.
      if (HasArmenianBytes(c.text)) {
        ASSERT_NE(c.font.face, nullptr);
        EXPECT_STREQ(c.font.face, "Arial LatArm");
      }
    }
  }
}

TEST_F(DialogTemplatesTest, CaptionsAndTitlesReadAsWritten) {
  // The templates hold ArmSCII-8 bytes, so each text is converted to UTF-8 before it is compared
  // with the readable form written here.
  struct Case {
    int dialog, control;
    const char* utf8;
  } cases[] = {
      {130, 1008, "Ասել"}, {130, 1009, "Լավ եմ"}, {130, 1010, "Քուանշ"}, {130, 1011, "Սուր"},
      {136, 1077, "Հաշիվը"}, {136, 1035, "Մանրամասնությունները"},
      {141, 1026, "Ասել"}, {141, 1027, "Չունեմ, սխալ էի տեսել"}, {141, 1085, ""},
      {145, 1076, "Մանրամասնությունները"}, {145, 1080, "Պարզ է..."},
      {148, 1045, "Մեծատառ"}, {148, 1046, "Սկսել խաղը"}, {148, 1047, "Դուրս գալ"},
      {148, 1086, "Քեմո"},
      {151, 1083, "Քեմո"}, {151, 1084, "Կներեք"},
      {152, 1061, "Ընդունել փոփոխությունը"}, {152, 1062, "Հրաժարվել փոփոխությունից"},
      {152, 1082, "Խաղաթղթի շապիկը"},
      {154, 1066, "Ընդունել փոփոխությունները"}, {154, 1067, "Հրաժարվել փոփոխություններից"},
      {154, 1068, "Մեծատառ"}, {154, 1081, "Խաղացողների անունները"},
      {156, 1075, "Քեմո"}, {156, 1069, "Այո"}, {156, 1070, "Ոչ"},
      {163, 1094, "Ծրագրի մասին"},
      {167, 1099, "Պարզ է..."}, {167, 1098, "Նախորդ քայլը"},
      {169, 1100, "Խաղի վիճակագրական տվյալները"}, {169, 1124, "Պարզ է..."},
      {171, 1106, "Մուտք"}, {171, 1108, "Պարամետրերը"}, {171, 1095, "Գրանցվել"},
      {171, 1107, "Մոռացել եմ գաղտնաբառը"}, {171, 1109, "Կանգնեցնել"},
      {171, 1075, "Մուտքի համակարգ"},
      {178, 1075, "Անիմացիան"}, {178, 1106, "Նորմալ"}, {178, 1108, "Դանդաղ"},
      {180, 1066, "Ընդունել փոփոխությունները"}, {180, 1067, "Հրաժարվել փոփոխություններից"},
      {180, 1075, "Պրոքսիի պարամետրերը"},
      {181, 1123, "Կանգնեցնել"},
      {182, 1098, "Քեմո"}, {182, 1124, "Պարզ է..."},
      {185, 1106, "Ասել"}, {185, 1075, "Չատ"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ToUtf8(Control(c.dialog, c.control).text), c.utf8) << c.dialog << ": " << c.control;
  // Every button and caption painter of every template is in the table above.
  for (const DialogTemplate& t : DialogTemplates()) {
    for (const ControlTemplate& c : t.controls) {
      if (c.kind != ControlKind::kPushButton && c.kind != ControlKind::kCaptionPainter) continue;
      bool listed = false;
      // Searches the table in the other direction, from the template to the expected captions, so
      // a new button or painter without an entry fails. Button 1074 of dialog 130 is the one
      // exception; it is also among the controls that start hidden.
      for (const Case& k : cases) listed = listed || (k.dialog == t.id && k.control == c.id);
      EXPECT_TRUE(listed || (t.id == 130 && c.id == 1074)) << t.id << ": " << c.id;
    }
  }
  // A window's own text is the title its caption painter shows.
  for (const DialogTemplate& t : DialogTemplates()) {
    for (const ControlTemplate& c : t.controls)
      if (c.kind == ControlKind::kCaptionPainter) {
        // The title is stored twice, as the window's text and as the painter's text, and this
        // keeps the two copies equal byte for byte.
        EXPECT_STREQ(t.title, c.text) << t.id;
      }
  }
}

TEST_F(DialogTemplatesTest, WindowStylesGiveEachDialogItsFrame) {
  // Every bit in `has` must be set and every bit in `hasNot` clear; other bits are left open.
  struct Case {
    int id;
    DWORD has, hasNot;
  } cases[] = {
      {130, WS_CHILD, WS_POPUP | WS_CAPTION | WS_BORDER},  // the panel on the table
      {181, WS_CHILD, WS_POPUP | WS_CAPTION | WS_BORDER},
      {141, WS_POPUP | WS_CAPTION | DS_MODALFRAME, WS_SYSMENU},  // no close box
      {183, WS_POPUP | WS_BORDER, WS_DLGFRAME | WS_SYSMENU},  // thin border, no caption
      {185, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, 0},
      {171, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, WS_THICKFRAME},
      {180, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, WS_THICKFRAME},
      {136, WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_THICKFRAME},
      {145, WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_THICKFRAME},
      {169, WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_THICKFRAME},
  };
  for (const Case& c : cases) {
    const DWORD style = Template(c.id).style;
    // Comparing with the whole mask matters because WS_CAPTION consists of two bits, WS_BORDER and
    // WS_DLGFRAME. A mere nonzero test would accept dialog 183, which has the border alone, as
    // having a caption.
    EXPECT_EQ(style & c.has, c.has) << c.id;
    EXPECT_EQ(style & c.hasNot, 0u) << c.id;
  }
  // The others are fixed dialogs with a close box; nothing is shown before it is asked for.
  for (const DialogTemplate& t : DialogTemplates()) {
    EXPECT_EQ(t.style & WS_VISIBLE, 0u) << t.id;
    bool listed = false;
    for (const Case& c : cases) listed = listed || c.id == t.id;
    if (!listed) {
      // Dialogs outside the table must match this style exactly, so one additional flag is enough
      // to fail and the dialog then needs its own entry above.
      EXPECT_EQ(t.style, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME) << t.id;
    }
  }
}

TEST_F(DialogTemplatesTest, FontsOfDialogsAndControls) {
  for (const DialogTemplate& t : DialogTemplates()) {
    // Three dialogs use a different face from the rest; the size is 8 points in all of them.
    const bool shellDlg = t.id == 180 || t.id == 183 || t.id == 185;
    EXPECT_STREQ(t.font.face, shellDlg ? "MS Shell Dlg" : "MS Sans Serif") << t.id;
    EXPECT_EQ(t.font.points, 8) << t.id;
    for (const ControlTemplate& c : t.controls) {
      if (c.kind != ControlKind::kCaptionPainter) continue;
      EXPECT_STREQ(c.font.face, "Arial LatArm") << t.id;
      EXPECT_EQ(c.font.points, 12) << t.id;
      EXPECT_TRUE(c.font.bold) << t.id;
    }
  }
  struct Case {
    int dialog, control;
    const char* face;
    double points;
    bool bold;
  } cases[] = {
      {130, 1096, "MS Sans Serif", 8.25, false},
      {148, 1048, "Arial LatArm", 9.75, false},
      {154, 1063, "Arial LatArm", 9.75, false},
      {154, 1064, "Arial LatArm", 9.75, false},
      {154, 1065, "Arial LatArm", 9.75, false},
      {163, 1095, "Arial", 11.25, true},
  };
  for (const Case& c : cases) {
    const FontSpec& f = Control(c.dialog, c.control).font;
    EXPECT_STREQ(f.face, c.face) << c.dialog << ": " << c.control;
    // Exact comparison works for these sizes: 8.25, 9.75 and 11.25 are whole numbers of quarters,
    // which binary floating point holds without rounding.
    EXPECT_EQ(f.points, c.points) << c.dialog << ": " << c.control;
    EXPECT_EQ(f.bold, c.bold) << c.dialog << ": " << c.control;
  }
  for (int id : {1104, 1105}) EXPECT_STREQ(Control(171, id).font.face, "Arial") << id;
  for (int id : {1129, 1130, 1131}) EXPECT_STREQ(Control(185, id).font.face, "Verdana") << id;
}

TEST_F(DialogTemplatesTest, RadioGroupsRunInTemplateOrder) {
  // Card backs: index k is back 54 + k, in column k / 2, upper row for even k.
  const std::vector<int> backs{1049, 1055, 1050, 1056, 1051, 1057,
                               1052, 1058, 1053, 1059, 1054, 1060};
  // The ids alternate between the two rows, so template order is not id order: 1049 is back 54,
  // 1055 below it is back 55, and 1050 starts the next column as back 56. Sorting the controls by
  // id would change which back each index means.
  ASSERT_EQ(Group(152, 1049), backs);
  for (std::size_t k = 0; k < backs.size(); ++k) {
    EXPECT_EQ(Control(152, backs[k]).kind, ControlKind::kAutoRadioButton);
    const DluRect& r = Control(152, backs[k]).rect;
    EXPECT_EQ(r.y, k % 2 == 0 ? 81 : 165) << k;
    if (k >= 2) {
      // Buttons k and k - 2 are in the same row, one column apart, and their left edges must be
      // more than 40 units apart.
      EXPECT_GT(r.x, Control(152, backs[k - 2]).rect.x + 40) << k;
    }
  }
  // The first button both opens the group and takes the Tab key, and the arrow keys move on from
  // there.
  EXPECT_TRUE(Control(152, 1049).StartsGroup() && Control(152, 1049).IsTabStop());

  // Suits: radio i stands under the picture of suit i (clubs, diamonds, spades, hearts,
  // no trump).
  const std::vector<int> suits{1002, 1003, 1004, 1005, 1006};
  ASSERT_EQ(Group(130, 1002), suits);
  const int pictures[] = {kBitmapClub, kBitmapDiamond, kBitmapSpade, kBitmapHeart,
                          kBitmapNoTrump};
  for (std::size_t i = 0; i < suits.size(); ++i) {
    EXPECT_EQ(Control(130, suits[i]).kind, ControlKind::kAutoRadioButton);
    const DluRect& radio = Control(130, suits[i]).rect;
    // The picture is found by position, not by order in the template: it must span the middle of
    // the radio button and end at or above its top edge.
    const int centre = radio.x + radio.cx / 2;
    // Stays 0 if no picture qualifies, which matches none of the expected bitmaps. The span is
    // half-open, so of two pictures that touch side by side only one can contain the centre.
    int above = 0;
    for (const ControlTemplate& c : Template(130).controls) {
      if (c.kind == ControlKind::kStaticBitmap && c.rect.x <= centre &&
          centre < c.rect.x + c.rect.cx && c.rect.y + c.rect.cy <= radio.y)
        above = c.bitmapId;
    }
    EXPECT_EQ(above, pictures[i]) << suits[i];
  }
}

TEST_F(DialogTemplatesTest, FocusGoesToTheFirstTabStopAndNeverToAPainter) {
  // Dialogs 163 and 183 have no entry here; the loop over passive controls further down still
  // covers them.
  struct Case {
    int dialog, firstTabStop;
  } cases[] = {
      {130, 1002}, {136, 1035}, {141, 1097}, {145, 1080}, {148, 1048}, {151, 1084},
      {152, 1049}, {154, 1063}, {156, 1069}, {167, 1099}, {169, 1124}, {171, 1104},
      {178, 1106}, {180, 1126}, {181, 1123}, {182, 1124}, {185, 1129},
  };
  for (const Case& c : cases) {
    // Remains 0 when a dialog has no tab stop at all, so that case fails as well.
    int first = 0;
    for (const ControlTemplate& k : Template(c.dialog).controls) {
      // Only the style flag counts, not visibility: control 1123 of dialog 181 starts hidden and
      // is still expected as its first tab stop.
      if (k.IsTabStop()) {
        first = k.id;
        break;
      }
    }
    EXPECT_EQ(first, c.firstTabStop) << c.dialog;
  }
  for (const DialogTemplate& t : DialogTemplates()) {
    for (const ControlTemplate& c : t.controls) {
      // Kinds that only show something. A tab stop on one of them would let the focus land where
      // the user cannot type or choose.
      const bool passive = c.kind == ControlKind::kCaptionPainter ||
                           c.kind == ControlKind::kStaticBitmap ||
                           c.kind == ControlKind::kLinkLabel || c.kind == ControlKind::kPageView;
      if (passive) {
        EXPECT_FALSE(c.IsTabStop()) << t.id << ": " << c.id;
      }
    }
  }
}

TEST_F(DialogTemplatesTest, OnlyTheNamedControlsStartHidden) {
  // Pairs of dialog id and control id. Both parts are needed because ids repeat between dialogs:
  // 1075 is hidden in 156 but visible in 171.
  const std::set<std::pair<int, int>> hidden{{130, 1074}, {156, 1075}, {171, 1109}, {181, 1123}};
  for (const DialogTemplate& t : DialogTemplates()) {
    for (const ControlTemplate& c : t.controls) {
      // Checks both directions at once: a listed control that is visible fails, and so does an
      // unlisted one that is hidden.
      EXPECT_EQ(c.IsVisible(), !hidden.count({t.id, c.id})) << t.id << ": " << c.id;
      EXPECT_FALSE(c.style & WS_DISABLED) << t.id << ": " << c.id;
    }
  }
}

TEST_F(DialogTemplatesTest, ListsPasswordsAndLinks) {
  const std::vector<std::string> ranks(Control(141, 1097).items.begin(),
                                       Control(141, 1097).items.end());
  EXPECT_EQ(ranks, (std::vector<std::string>{"A", "K", "Q", "J"}));
  // Fatal, because the next line reads the first item and an empty list has none.
  ASSERT_EQ(Control(180, 1126).items.size(), 1u);
  EXPECT_STREQ(Control(180, 1126).items[0], "HTTP");

  for (const DialogTemplate& t : DialogTemplates()) {
    for (const ControlTemplate& c : t.controls) {
      // The dialog is part of the condition, since the control id alone does not make a password
      // box. Any other control must have no password character, or its text would be masked.
      const bool password = (t.id == 171 || t.id == 180) && c.id == 1105;
      EXPECT_EQ(c.passwordChar, password ? '*' : '\0') << t.id << ": " << c.id;
    }
  }

  // The about box's link shows the site's address and opens it; the login links get
  // their addresses at run time from the same address.
  const ControlTemplate& about = Control(163, 1095);
  EXPECT_EQ(about.kind, ControlKind::kLinkLabel);
  EXPECT_STREQ(about.url, kWebSiteAddress);
  EXPECT_EQ("http://" + std::string(about.text), kWebSiteAddress);
  EXPECT_EQ(std::string(kWebSiteAddress).rfind("http://", 0), 0u);
  EXPECT_NE(kWebSiteAddress[std::strlen(kWebSiteAddress) - 1], '/');  // "/forgpass.php" follows
  EXPECT_EQ(Control(171, 1095).url, nullptr);
  EXPECT_EQ(Control(171, 1107).url, nullptr);
  EXPECT_EQ(Control(163, IDC_STATIC).bitmapId, kBitmapFourSuits);
}

TEST_F(DialogTemplatesTest, OnScreenKeysAndTheShowButtonAreNotInTemplates) {
  // They are made at run time: 3500-3538 in 148, 3600-3638 in 154, 1832 on the table.
  for (const DialogTemplate& t : DialogTemplates()) {
    for (const ControlTemplate& c : t.controls) {
      // The ranges include both ends. A template control with one of these ids would share it with
      // a control made later in the same dialog, and a lookup by id could then return the wrong
      // one.
      EXPECT_FALSE(c.id >= 3500 && c.id <= 3538) << t.id;
      EXPECT_FALSE(c.id >= 3600 && c.id <= 3638) << t.id;
      EXPECT_NE(c.id, 1832) << t.id;
    }
  }
}

}  // namespace
