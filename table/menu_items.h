// The table window's own menu: two bar items in the strip at the top of the table, the
// game drop-down with its new-game and announce sub-menus, and the help drop-down. This
// file holds the menu as data (ids, rows, texts and their places) and the hit test, a
// plain function of the open drop-down and the point; drawing and behaviour are
// CChildView's (menu_drawing.cpp, menu.cpp).
//
// Rectangles exclude their right and bottom edges; a row is 18 pixels high and its hit
// range is its rectangle. Texts marked latin are drawn in "Microsoft Sans Serif" (digits,
// commas, key names), all others in "Arial LatArm".
#pragma once
#include "geometry.h"

// The fixed item ids.
namespace MenuItem {
inline constexpr int None = 0;
inline constexpr int Game = 1;  // bar item "Խաղ"
inline constexpr int NewGame = 2;
inline constexpr int Score = 3;
inline constexpr int LastTrick = 4;
inline constexpr int Announce = 5;
inline constexpr int FirstAnnouncement = 6;  // 6 to 16: announcement kinds 1 to 11
inline constexpr int LastAnnouncement = 16;
inline constexpr int Show = 17;
inline constexpr int CardBack = 18;
inline constexpr int PlayerNames = 19;
inline constexpr int Exit = 20;
inline constexpr int Sound = 21;
inline constexpr int Help = 22;  // bar item "Օգնություն"
inline constexpr int Rules = 23;
inline constexpr int About = 24;
inline constexpr int Animation = 25;
inline constexpr int AgainstComputer = 26;
inline constexpr int Online = 27;
inline constexpr int WhatsNew = 28;
inline constexpr int WebSite = 29;
inline constexpr int Count = 30;  // ids are below this
}  // namespace MenuItem

inline bool IsAnnouncementItem(int id) {
  return id >= MenuItem::FirstAnnouncement && id <= MenuItem::LastAnnouncement;
}

// What is open (m_openMenu).
namespace OpenMenu {
inline constexpr int None = 0;
inline constexpr int Game = 1;
inline constexpr int GameAndAnnounce = 2;
inline constexpr int Help = 3;
inline constexpr int GameAndNewGame = 4;
}  // namespace OpenMenu

// The game drop-down is open, alone or with one of its sub-menus.
inline bool IsGameMenuOpen(int open) {
  return open == OpenMenu::Game || open == OpenMenu::GameAndAnnounce ||
         open == OpenMenu::GameAndNewGame;
}

// One piece of an item's text and where its top-left corner lies.
struct MenuText {
  const char* text;  // ArmSCII-8
  int x, y;
  bool latin;
};

struct MenuItemShape {
  int id = 0;
  CRect row;
  MenuText texts[5] = {};  // the pieces, then the key name; unused ones have a null text
  int arrowCentre = 0;     // y of the sub-menu arrow's middle, 0 for none
};

// The shape of an item; the sound item's text depends on whether the voices are on.
MenuItemShape MenuItemShapeOf(int id, bool soundOn);

// The drop-down boxes.
inline const CRect kGameMenuBox(0, 18, 194, 241);
inline const CRect kHelpMenuBox(38, 18, 293, 115);
inline const CRect kAnnounceMenuBox(189, 91, 305, 296);
inline const CRect kNewGameMenuBox(189, 19, 355, 62);
// The separator lines (y; x from and x to, the latter excluded).
inline constexpr int kGameSeparatorY[] = {43, 88, 133, 178};
inline constexpr int kGameSeparatorX1 = 4, kGameSeparatorX2 = 190;
inline constexpr int kHelpSeparatorY[] = {43, 88};
inline constexpr int kHelpSeparatorX1 = 42, kHelpSeparatorX2 = 289;

// The items of each drop-down in drawing order.
inline constexpr int kGameMenuItems[] = {
    MenuItem::NewGame, MenuItem::Score, MenuItem::LastTrick, MenuItem::Announce,
    MenuItem::Show, MenuItem::CardBack, MenuItem::PlayerNames, MenuItem::Sound,
    MenuItem::Animation, MenuItem::Exit};
inline constexpr int kHelpMenuItems[] = {MenuItem::Rules, MenuItem::About, MenuItem::WhatsNew,
                                         MenuItem::WebSite};
inline constexpr int kNewGameMenuItems[] = {MenuItem::AgainstComputer, MenuItem::Online};

// Whether an item is on show with `open` drop-downs open: the bar items always, a row
// while its drop-down is open.
bool IsMenuItemShown(int open, int id);

// The item under (x, y) with `open` drop-downs open, 0 for none. The bar items are hit
// in every state; the rows of a drop-down only while it is open.
int MenuItemAt(int open, int x, int y);
