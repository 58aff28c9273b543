/*
 * Builds the shape of a menu item from its id and answers which item lies under a point and which
 * items are on show. One switch picks the row builder for an id, with the row's top given as a
 * literal or, for announcements, worked out from the id. The hit test asks for these same shapes,
 * so moving a row here moves its clickable area with it. Nothing is stored between calls: the open
 * state comes in as an argument.
 */
#include "table/menu_items.h"

#include "armscii.h"

namespace {

// A row of the game drop-down: text at x 15 one pixel below the row's top, the key name
// at x 165 on the row's top.
MenuItemShape GameRow(int id, int top, const char* text, const char* key = nullptr,
                      int arrowCentre = 0) {
  MenuItemShape s;
  s.id = id;
  s.row = CRect(3, top, 191, top + 18);
  // Only the pointer is kept, so the text must outlive the shape. Text starts 12 pixels right of
  // the row's left edge, here 3 + 12 = 15, and the help and sub-menu rows keep the same indent.
  s.texts[0] = {text, 15, top + 1, false};
  // Without a key the second piece keeps its null text, which the drawing loop skips.
  if (key) s.texts[1] = {key, 165, top, true};
  s.arrowCentre = arrowCentre;
  return s;
}

MenuItemShape HelpRow(int id, int top, const char* text, const char* key = nullptr) {
  MenuItemShape s;
  s.id = id;
  s.row = CRect(41, top, 290, top + 18);
  s.texts[0] = {text, 53, top + 1, false};
  if (key) s.texts[1] = {key, 270, top, true};
  return s;
}

// A row of the announce sub-menu: item 6 + n lies at y 95 + 18n; its text is put
// together from pieces in both fonts, its key name (if any) at x 282.
MenuItemShape AnnounceRow(int id) {
  // For id 11, n is 5 and top is 95 + 90 = 185, so the row covers y 185 to 202. The last id, 16,
  // ends at 293, inside the box that ends at 296.
  const int n = id - MenuItem::FirstAnnouncement;
  const int top = 95 + 18 * n;
  MenuItemShape s;
  s.id = id;
  s.row = CRect(192, top, 302, top + 18);
  const int a = top + 1;  // the Armenian pieces stand one pixel lower
  const int m = top;
  // Each piece has a fixed x, so a longer text or another font means moving the pieces after it by
  // hand.
  switch (id) {
    case 6: s.texts[0] = {"Թերզ"_arm, 204, a, false}; s.texts[1] = {"T", 282, a, true}; break;
    case 7: s.texts[0] = {"50", 204, m + 1, true}; s.texts[1] = {"5", 282, m + 1, true}; break;
    case 8: s.texts[0] = {"100", 204, m + 1, true}; s.texts[1] = {"1", 282, m + 1, true}; break;
    case 9:
      s.texts[0] = {"4", 204, m, true};
      s.texts[1] = {" թուղթ"_arm, 211, a, false};
      s.texts[2] = {"4", 282, m, true};
      break;
    case 10:
      s.texts[0] = {"2", 204, m, true};
      s.texts[1] = {" հատ թերզ"_arm, 211, a, false};
      break;
    case 11:
      s.texts[0] = {"50,", 204, m, true};
      s.texts[1] = {"թերզ"_arm, 225, a, false};
      break;
    case 12:
      s.texts[0] = {"2", 204, m, true};
      s.texts[1] = {" հատ "_arm, 211, a, false};
      s.texts[2] = {"50", 244, m, true};
      break;
    case 13:
      s.texts[0] = {"100,", 204, m, true};
      s.texts[1] = {"թերզ"_arm, 232, a, false};
      break;
    case 14:
      s.texts[0] = {"4", 204, m, true};
      s.texts[1] = {"թուղթ"_arm, 213, a, false};
      s.texts[2] = {",", 245, m, true};
      s.texts[3] = {"թերզ"_arm, 252, a, false};
      break;
    case 15:
      s.texts[0] = {"4", 204, m, true};
      s.texts[1] = {"թուղթ"_arm, 213, a, false};
      s.texts[2] = {", 50", 245, m, true};
      break;
    case 16:
      s.texts[0] = {"2", 204, m, true};
      s.texts[1] = {" հատ"_arm, 211, a, false};
      s.texts[2] = {"4", 245, m, true};
      s.texts[3] = {"թուղթ"_arm, 255, a, false};
      break;
  }
  return s;
}

MenuItemShape NewGameRow(int id, int top, const char* text, const char* key) {
  MenuItemShape s;
  s.id = id;
  s.row = CRect(192, top, 352, top + 18);
  s.texts[0] = {text, 204, top + 1, false};
  s.texts[1] = {key, 326, top, true};
  return s;
}

}  // namespace

MenuItemShape MenuItemShapeOf(int id, bool soundOn) {
  using namespace MenuItem;
  switch (id) {
    case Game: {
      MenuItemShape s;
      s.id = id;
      s.row = CRect(0, 0, 38, 19);
      s.texts[0] = {"Խաղ"_arm, 5, 2, false};
      return s;
    }
    case Help: {
      MenuItemShape s;
      s.id = id;
      s.row = CRect(38, 0, 112, 19);
      s.texts[0] = {"Օգնություն"_arm, 43, 2, false};
      return s;
    }
    // The arrow centre is the row's top plus 9, half its height: 22 + 9 = 31 here and 94 + 9 = 103
    // for the announce row. Move both together.
    case NewGame: return GameRow(id, 22, "Նոր խաղ"_arm, nullptr, 31);
    case Score: return GameRow(id, 49, "Հաշիվը"_arm, "F9");
    case LastTrick: return GameRow(id, 67, "Նայել նախորդ քայլը"_arm, "F6");
    case Announce: return GameRow(id, 94, "Ասել"_arm, nullptr, 103);
    case Show: return GameRow(id, 112, "Ցույց տալ"_arm, "F5");
    case CardBack: return GameRow(id, 139, "Խաղաթղթի շապիկը"_arm);
    case PlayerNames: return GameRow(id, 157, "Խաղացողների անունները"_arm);
    case Animation: return GameRow(id, 184, "Անիմացիան"_arm);
    case Sound: return GameRow(id, 202, soundOn ? "Ձայնն անջատել"_arm : "Ձայնը միացնել"_arm);
    case Exit: return GameRow(id, 220, "Դուրս գալ"_arm);
    case Rules: return HelpRow(id, 22, "Խաղի կանոնները"_arm, "F1");
    case WhatsNew: return HelpRow(id, 49, "Նորամուծություններ  2.1 տարբերակում"_arm);
    case WebSite: return HelpRow(id, 67, "Ծրագրի վեբ-կայքը"_arm);
    case About: return HelpRow(id, 94, "Ծրագրի մասին"_arm);
    case AgainstComputer: return NewGameRow(id, 23, "Կոմպյուտերի հետ"_arm, "F2");
    case Online: return NewGameRow(id, 41, "Ինտերնետում"_arm, "F3");
    default:
      // The range is tested first because AnnounceRow has no text for other ids. An unknown id
      // gets an empty row, which no point can hit.
      if (IsAnnouncementItem(id)) return AnnounceRow(id);
      return MenuItemShape{};
  }
}

int MenuItemAt(int open, int x, int y) {
  const CPoint p(x, y);
  // These limits repeat the bar rectangles of MenuItemShapeOf with inclusive ends: width 38
  // becomes x up to 37. Change both together.
  if (y >= 0 && y <= 18) {
    if (x >= 0 && x <= 37) return MenuItem::Game;
    if (x >= 38 && x <= 111) return MenuItem::Help;
  }
  // The sound flag changes only a text, never a row, so passing true is enough here. A miss gives
  // 0, and the search goes on to the next test.
  auto hitIn = [&](auto& ids) {
    for (int id : ids)
      if (MenuItemShapeOf(id, true).row.PtInRect(p)) return id;
    return 0;
  };
  if (IsGameMenuOpen(open))
    if (int id = hitIn(kGameMenuItems)) return id;
  if (open == OpenMenu::Help)
    if (int id = hitIn(kHelpMenuItems)) return id;
  // The sub-menu's rows start at x 192, where the game rows have already ended at 191, so the two
  // tests can't both match.
  if (open == OpenMenu::GameAndAnnounce) {
    for (int id = MenuItem::FirstAnnouncement; id <= MenuItem::LastAnnouncement; ++id)
      if (MenuItemShapeOf(id, true).row.PtInRect(p)) return id;
  }
  if (open == OpenMenu::GameAndNewGame)
    if (int id = hitIn(kNewGameMenuItems)) return id;
  return MenuItem::None;
}

bool IsMenuItemShown(int open, int id) {
  // An item missing from its list in the header is neither hit nor shown, even if it has a shape.
  auto in = [id](auto& ids) {
    for (int i : ids)
      if (i == id) return true;
    return false;
  };
  if (id == MenuItem::Game || id == MenuItem::Help) return true;
  // Game rows stay on show while a sub-menu is open beside them.
  if (in(kGameMenuItems)) return IsGameMenuOpen(open);
  if (in(kHelpMenuItems)) return open == OpenMenu::Help;
  if (in(kNewGameMenuItems)) return open == OpenMenu::GameAndNewGame;
  if (IsAnnouncementItem(id)) return open == OpenMenu::GameAndAnnounce;
  return false;
}
