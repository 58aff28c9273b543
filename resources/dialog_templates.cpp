// The dialog templates: every control in template order with its id, kind, place in dialog
// units, style and design-time caption and font.
#include "resources/dialog_templates.h"

#include "armscii.h"
#include "resources/bitmaps.h"
#include "resources/web_site.h"

using namespace platform::dialogs;

namespace {

// Dialog fonts.
constexpr FontSpec kSansSerif8{"MS Sans Serif", 8};
constexpr FontSpec kShellDlg8{"MS Shell Dlg", 8};

// Control fonts. Captions and labels are Armenian, so they use the Armenian face; buttons
// take 8.25 points, at which the longest caption fits its button.
constexpr FontSpec kButtonFont{"Arial LatArm", 8.25};
constexpr FontSpec kLinkFont{"Arial LatArm", 8.25};
constexpr FontSpec kTitleFont{"Arial LatArm", 12, true};
constexpr FontSpec kNameBoxFont{"Arial LatArm", 9.75};
constexpr FontSpec kValueBoxFont{"MS Sans Serif", 8.25};
constexpr FontSpec kLoginBoxFont{"Arial", 9.75};
constexpr FontSpec kAboutLinkFont{"Arial", 11.25, true};
constexpr FontSpec kChatFont{"Verdana", 8.25};

// Window styles.
constexpr DWORD kChildPanel = WS_CHILD;
constexpr DWORD kDialog = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kCaptionAndSysMenu = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kCaptionNoSysMenu = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
constexpr DWORD kThinBorderPopup = WS_POPUP | WS_BORDER;
constexpr DWORD kSizableWindow =
    WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

constexpr ControlTemplate Button(int id, DluRect r, const char* caption) {
  return PushButton(id, r, caption).WithFont(kButtonFont);
}

// The caption painter paints the dialog's title bar, not its own rectangle. Where a dialog
// gives it no place it sits in a small square in the top right corner, clear of the texts
// the dialog paints.
constexpr ControlTemplate Title(int id, const char* title, int dialogCx) {
  return CaptionPainter(id, {dialogCx - 10, 2, 8, 8}, title).WithFont(kTitleFont);
}
constexpr ControlTemplate Title(int id, const char* title, DluRect r) {
  return CaptionPainter(id, r, title).WithFont(kTitleFont);
}

constexpr const char* kRankItems[] = {"A", "K", "Q", "J"};
constexpr const char* kProxyTypeItems[] = {"HTTP"};

// 130: the auction panel, a child of the table window.
constexpr ControlTemplate k130[] = {
    StaticBitmap(1034, {19, 13, 32, 30}, kBitmapClub),
    StaticBitmap(IDC_STATIC, {51, 13, 32, 30}, kBitmapDiamond),
    StaticBitmap(IDC_STATIC, {83, 13, 32, 30}, kBitmapSpade),
    StaticBitmap(IDC_STATIC, {115, 13, 32, 30}, kBitmapHeart),
    StaticBitmap(IDC_STATIC, {147, 13, 32, 30}, kBitmapNoTrump),
    AutoRadioButton(1002, {29, 44, 9, 12}).Group().TabStop(),
    AutoRadioButton(1003, {62, 44, 9, 12}),
    AutoRadioButton(1004, {95, 44, 9, 12}),
    AutoRadioButton(1005, {127, 44, 9, 12}),
    AutoRadioButton(1006, {159, 44, 9, 12}),
    LongIntegerBox(1096, {19, 70, 29, 13}).WithFont(kValueBoxFont).Group(),
    AutoCheckBox(1007, {54, 72, 9, 10}),
    Title(1074, "", {77, 74, 23, 18}).Hidden(),
    Button(1008, {126, 69, 53, 17}, "Ասել"_arm),
    Button(1009, {19, 111, 42, 17}, "Լավ եմ"_arm),
    Button(1010, {78, 111, 42, 17}, "Քուանշ"_arm),
    Button(1011, {137, 111, 42, 17}, "Սուր"_arm),
};

// 136: the score sheet.
constexpr ControlTemplate k136[] = {
    Title(1077, "Հաշիվը"_arm, 261),
    Button(1035, {84, 283, 122, 17}, "Մանրամասնությունները"_arm),
};

// 141: the height question; no system menu, so no close box.
constexpr ControlTemplate k141[] = {
    DropDownList(1097, {19, 33, 26, 87}, kRankItems),
    AutoCheckBox(1033, {49, 35, 10, 9}),
    Button(1026, {105, 33, 49, 17}, "Ասել"_arm),
    Button(1027, {19, 63, 135, 17}, "Չունեմ, սխալ էի տեսել"_arm),
    Title(1085, "", {145, 7, 22, 13}),
};

// 145: the score details.
constexpr ControlTemplate k145[] = {
    Title(1076, "Մանրամասնությունները"_arm, 253),
    Button(1080, {178, 115, 68, 17}, "Պարզ է..."_arm),
};

// 148: the user's name; the on-screen keys are made at run time. The name box comes
// first, so it has the focus when the dialog opens.
constexpr ControlTemplate k148[] = {
    TextBox(1048, {105, 37, 113, 14}).WithFont(kNameBoxFont),
    Button(1045, {140, 154, 78, 13}, "Մեծատառ"_arm),
    Button(1046, {21, 199, 80, 17}, "Սկսել խաղը"_arm),
    Button(1047, {128, 199, 80, 17}, "Դուրս գալ"_arm),
    Title(1086, "Քեմո"_arm, 230),
};

// 151: the "What???" retort.
constexpr ControlTemplate k151[] = {
    Title(1083, "Քեմո"_arm, 221),
    Button(1084, {154, 41, 60, 17}, "Կներեք"_arm),
};

// 152: the card-back choice. The twelve radio buttons form one group in this order, so
// radio index k stands for back 54 + k: column k / 2, upper row for even k.
constexpr ControlTemplate k152[] = {
    AutoRadioButton(1049, {31, 81, 9, 9}).Group().TabStop(),
    AutoRadioButton(1055, {31, 165, 9, 9}),
    AutoRadioButton(1050, {87, 81, 9, 9}),
    AutoRadioButton(1056, {87, 165, 9, 9}),
    AutoRadioButton(1051, {142, 81, 9, 9}),
    AutoRadioButton(1057, {143, 165, 9, 9}),
    AutoRadioButton(1052, {198, 81, 9, 9}),
    AutoRadioButton(1058, {198, 165, 9, 9}),
    AutoRadioButton(1053, {253, 81, 9, 9}),
    AutoRadioButton(1059, {253, 165, 9, 9}),
    AutoRadioButton(1054, {309, 81, 9, 9}),
    AutoRadioButton(1060, {309, 165, 9, 9}),
    Button(1061, {31, 193, 128, 17}, "Ընդունել փոփոխությունը"_arm).Group(),
    Button(1062, {191, 193, 128, 17}, "Հրաժարվել փոփոխությունից"_arm),
    Title(1082, "Խաղաթղթի շապիկը"_arm, 349),
};

// 154: the other players' names; the on-screen keys are made at run time.
constexpr ControlTemplate k154[] = {
    TextBox(1063, {159, 19, 152, 14}).WithFont(kNameBoxFont),
    TextBox(1064, {159, 41, 152, 14}).WithFont(kNameBoxFont),
    TextBox(1065, {159, 63, 152, 14}).WithFont(kNameBoxFont),
    Button(1066, {15, 225, 138, 17}, "Ընդունել փոփոխությունները"_arm),
    Button(1067, {173, 225, 138, 17}, "Հրաժարվել փոփոխություններից"_arm),
    Button(1068, {225, 154, 86, 13}, "Մեծատառ"_arm),
    Title(1081, "Խաղացողների անունները"_arm, 325),
};

// 156: the new-game question; its caption painter is hidden but paints the title bar.
constexpr ControlTemplate k156[] = {
    Title(1075, "Քեմո"_arm, 186).Hidden(),
    Button(1069, {25, 43, 46, 17}, "Այո"_arm),
    Button(1070, {113, 43, 46, 17}, "Ոչ"_arm),
};

// 163: the about box. Its link shows the web site's address and opens it.
constexpr ControlTemplate k163[] = {
    StaticBitmap(IDC_STATIC, {124, 47, 32, 30}, kBitmapFourSuits),
    Title(1094, "Ծրագրի մասին"_arm, {256, 7, 25, 14}),
    LinkLabel(1095, {96, 116, 89, 11}, kWebSiteShownAddress)
        .WithFont(kAboutLinkFont)
        .WithUrl(kWebSiteAddress),
};

// 167: the last trick.
constexpr ControlTemplate k167[] = {
    Button(1099, {96, 127, 68, 17}, "Պարզ է..."_arm),
    Title(1098, "Նախորդ քայլը"_arm, 171),
};

// 169: the end-of-game statistics.
constexpr ControlTemplate k169[] = {
    Title(1100, "Խաղի վիճակագրական տվյալները"_arm, 346),
    Button(1124, {271, 278, 68, 17}, "Պարզ է..."_arm),
};

// 171: the login. The links get their addresses at run time; the stop button shows only
// while a login is checked.
constexpr ControlTemplate k171[] = {
    TextBox(1104, {113, 50, 127, 14}).WithFont(kLoginBoxFont),
    TextBox(1105, {113, 71, 127, 14}).WithFont(kLoginBoxFont).WithPasswordChar('*'),
    Button(1106, {171, 103, 69, 17}, "Մուտք"_arm),
    AutoCheckBox(1114, {20, 137, 10, 8}),
    Button(1108, {171, 131, 69, 17}, "Պարամետրերը"_arm),
    LinkLabel(1095, {60, 164, 127, 10}, "Գրանցվել"_arm).WithFont(kLinkFont),
    LinkLabel(1107, {60, 176, 127, 12}, "Մոռացել եմ գաղտնաբառը"_arm).WithFont(kLinkFont),
    Button(1109, {171, 203, 69, 17}, "Կանգնեցնել"_arm).Hidden(),
    Title(1075, "Մուտքի համակարգ"_arm, {215, 7, 25, 14}),
};

// 178: the animation speed.
constexpr ControlTemplate k178[] = {
    Title(1075, "Անիմացիան"_arm, 154),
    Button(1106, {7, 36, 60, 17}, "Նորմալ"_arm),
    Button(1108, {87, 36, 60, 17}, "Դանդաղ"_arm),
};

// 180: the proxy settings; the labels beside the controls are painted by the dialog.
constexpr ControlTemplate k180[] = {
    DropDownList(1126, {71, 7, 138, 30}, kProxyTypeItems),
    TextBox(1119, {71, 28, 138, 14}),
    LongIntegerBox(1127, {71, 49, 138, 14}),
    AutoCheckBox(1128, {24, 76, 10, 8}),
    TextBox(1104, {71, 95, 138, 14}),
    TextBox(1105, {71, 116, 138, 14}).WithPasswordChar('*'),
    Button(1066, {71, 143, 138, 17}, "Ընդունել փոփոխությունները"_arm),
    Button(1067, {71, 167, 138, 17}, "Հրաժարվել փոփոխություններից"_arm),
    Title(1075, "Պրոքսիի պարամետրերը"_arm, {7, 174, 16, 9}),
};

// 181: the partner-search panel, a child of the table window. Its stop button is hidden.
constexpr ControlTemplate k181[] = {
    Button(1123, {55, 38, 69, 17}, "Կանգնեցնել"_arm).Hidden(),
};

// 182: the Armenian message box.
constexpr ControlTemplate k182[] = {
    Title(1098, "Քեմո"_arm, 231),
    Button(1124, {81, 38, 68, 17}, "Պարզ է..."_arm),
};

// 183: the advertisement window: one page view filling it.
constexpr ControlTemplate k183[] = {
    PageView(1125, {0, 0, 151, 119}),
};

// 185: the chat window.
constexpr ControlTemplate k185[] = {
    Memo(1129, {7, 7, 197, 164}).WithFont(kChatFont),
    Memo(1130, {217, 7, 88, 164}).WithFont(kChatFont),
    TextBox(1131, {7, 186, 197, 14}).WithFont(kChatFont),
    Button(1106, {216, 184, 52, 16}, "Ասել"_arm),
    Title(1075, "Չատ"_arm, {299, 194, 6, 6}),
};

// The window's own text repeats the title its caption painter shows.
constexpr DialogTemplate kTemplates[] = {
    {.id = 130, .style = kChildPanel, .cx = 200, .cy = 141, .title = "",
     .font = kSansSerif8, .controls = k130},
    {.id = 136, .style = kCaptionAndSysMenu, .cx = 261, .cy = 305, .title = "Հաշիվը"_arm,
     .font = kSansSerif8, .controls = k136},
    {.id = 141, .style = kCaptionNoSysMenu, .cx = 174, .cy = 105, .title = "",
     .font = kSansSerif8, .controls = k141},
    {.id = 145, .style = kCaptionAndSysMenu, .cx = 253, .cy = 139,
     .title = "Մանրամասնությունները"_arm, .font = kSansSerif8, .controls = k145},
    {.id = 148, .style = kDialog, .cx = 230, .cy = 223, .title = "Քեմո"_arm,
     .font = kSansSerif8, .controls = k148},
    {.id = 151, .style = kDialog, .cx = 221, .cy = 65, .title = "Քեմո"_arm,
     .font = kSansSerif8, .controls = k151},
    {.id = 152, .style = kDialog, .cx = 349, .cy = 217, .title = "Խաղաթղթի շապիկը"_arm,
     .font = kSansSerif8, .controls = k152},
    {.id = 154, .style = kDialog, .cx = 325, .cy = 255,
     .title = "Խաղացողների անունները"_arm, .font = kSansSerif8, .controls = k154},
    {.id = 156, .style = kDialog, .cx = 186, .cy = 67, .title = "Քեմո"_arm,
     .font = kSansSerif8, .controls = k156},
    {.id = 163, .style = kDialog, .cx = 281, .cy = 132, .title = "Ծրագրի մասին"_arm,
     .font = kSansSerif8, .controls = k163},
    {.id = 167, .style = kDialog, .cx = 171, .cy = 151, .title = "Նախորդ քայլը"_arm,
     .font = kSansSerif8, .controls = k167},
    {.id = 169, .style = kCaptionAndSysMenu, .cx = 346, .cy = 302,
     .title = "Խաղի վիճակագրական տվյալները"_arm, .font = kSansSerif8, .controls = k169},
    {.id = 171, .style = kDialog, .cx = 247, .cy = 227, .title = "Մուտքի համակարգ"_arm,
     .font = kSansSerif8, .controls = k171},
    {.id = 178, .style = kDialog, .cx = 154, .cy = 60, .title = "Անիմացիան"_arm,
     .font = kSansSerif8, .controls = k178},
    {.id = 180, .style = kDialog, .cx = 216, .cy = 190, .title = "Պրոքսիի պարամետրերը"_arm,
     .font = kShellDlg8, .controls = k180},
    {.id = 181, .style = kChildPanel, .cx = 180, .cy = 62, .title = "",
     .font = kSansSerif8, .controls = k181},
    {.id = 182, .style = kDialog, .cx = 231, .cy = 62, .title = "Քեմո"_arm,
     .font = kSansSerif8, .controls = k182},
    {.id = 183, .style = kThinBorderPopup, .cx = 151, .cy = 120, .title = "",
     .font = kShellDlg8, .controls = k183},
    {.id = 185, .style = kSizableWindow, .cx = 312, .cy = 207, .title = "Չատ"_arm,
     .font = kShellDlg8, .controls = k185},
};

}  // namespace

std::span<const DialogTemplate> DialogTemplates() { return kTemplates; }

void RegisterDialogTemplates() {
  RegisterBitmaps();
  for (const DialogTemplate& t : kTemplates) RegisterTemplate(&t);
}
