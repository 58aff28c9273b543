// Drawing the self-drawn menu: its items lit or unlit, the drop-downs as they open, and
// the board repainted beneath them as they close.
#include "afx_wnd.h"
#include "table/child_view.h"
#include "table/menu_items.h"
#include "table/paint_tools.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kDropDownBorder = RGB(165, 165, 165);

// A drop-down's white box in its grey border, and the shadow line along its top (and,
// for a sub-menu, along its left side) in the grey-text colour.
void DrawDropDownBox(CDC* dc, const CRect& box, bool leftLine) {
  CPen border(PS_SOLID, 1, kDropDownBorder);
  CBrush white(kWhite);
  CPen* oldPen = dc->SelectObject(&border);
  CBrush* oldBrush = dc->SelectObject(&white);
  dc->Rectangle(&box);
  dc->SelectObject(oldBrush);
  dc->SetBkColor(kWhite);
  CPen shadow(PS_SOLID, 1, ::GetSysColor(COLOR_GRAYTEXT));
  dc->SelectObject(&shadow);
  dc->MoveTo(box.left, box.top);
  dc->LineTo(box.right, box.top);
  if (leftLine) {
    dc->MoveTo(box.left, box.top);
    dc->LineTo(box.left, box.bottom);
  }
  dc->SelectObject(oldPen);
}

// The parts of the auction panel (in its client coordinates, the panel at its place on
// the table) that the game drop-down and the announce sub-menu cover.
const CRect kPanelUnderGameMenu(0, 0, 76, 97);
const CRect kPanelUnderAnnounceMenu[] = {CRect(76, 0, 187, 155), CRect(71, 61, 76, 155)};

// The board beneath a closed drop-down: a full repaint clipped to the region.
void RepaintBeneath(CChildView* view, const CRect& region) {
  CClientDC dc(view);
  CRgn clip;
  clip.CreateRectRgnIndirect(&region);
  dc.SelectClipRgn(&clip);
  view->PaintBoard(&dc);
}

}  // namespace

bool CChildView::IsMenuItemEnabled(int id) const {
  switch (id) {
    case MenuItem::Score: return m_scoreAvailable;
    case MenuItem::LastTrick: return m_lastTrickAvailable;
    case MenuItem::Announce: return m_announcingAllowed;
    case MenuItem::Show: return m_showAllowed;
    default: return true;
  }
}

int CChildView::HitTestMenu(int x, int y) { return MenuItemAt(m_openMenu, x, y); }

void CChildView::DrawMenuItem(int id, bool lit, bool enabled) {
  if (id == MenuItem::None || !m_hWnd) return;
  // A row of a closed drop-down (an item still remembered as lit when the frame closed
  // the menu) would be drawn over the board.
  if (!IsMenuItemShown(m_openMenu, id)) return;
  // An open drop-down keeps its bar item lit.
  if (!lit && id == MenuItem::Game &&
      (m_openMenu == OpenMenu::Game || m_openMenu == OpenMenu::GameAndAnnounce))
    return;
  if (!lit && id == MenuItem::Help && m_openMenu == OpenMenu::Help) return;
  CClientDC dc(this);
  DrawMenuItemInto(&dc, id, lit, enabled);
}

void CChildView::DrawMenuItemInto(CDC* dc, int id, bool lit, bool enabled) {
  const MenuItemShape shape = MenuItemShapeOf(id, m_soundOn != 0);
  const bool onBar = id == MenuItem::Game || id == MenuItem::Help;
  const COLORREF fill = lit ? ::GetSysColor(COLOR_HIGHLIGHT)
                            : (onBar ? ::GetSysColor(COLOR_BTNFACE) : kWhite);
  COLORREF ink = ::GetSysColor(lit ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT);
  if (!enabled) ink = ::GetSysColor(COLOR_GRAYTEXT);

  FillArea(dc, shape.row, fill);
  const COLORREF oldText = dc->SetTextColor(ink);
  const COLORREF oldBk = dc->SetBkColor(fill);
  for (const MenuText& piece : shape.texts) {
    if (!piece.text) continue;
    FontSelection font(dc, piece.latin ? BoardFont::MenuLatin : BoardFont::Menu);
    dc->TextOut(piece.x, piece.y, CString(piece.text));
  }
  // The sub-menu arrow: columns of 7, 5, 3 and 1 pixels pointing right.
  if (shape.arrowCentre) {
    for (int j = 0; j < 4; ++j)
      for (int y = shape.arrowCentre - 3 + j; y <= shape.arrowCentre + 3 - j; ++y)
        dc->SetPixel(180 + j, y, ink);
  }
  dc->SetBkColor(oldBk);
  dc->SetTextColor(oldText);
}

void CChildView::DrawGameMenu(CDC* dc) {
  DrawDropDownBox(dc, kGameMenuBox, false);
  for (int id : kGameMenuItems) DrawMenuItem(id, false, IsMenuItemEnabled(id));
  for (int y : kGameSeparatorY) DrawSeparatorLine(kGameSeparatorX1, kGameSeparatorX2, y);
}

void CChildView::DrawHelpMenu(CDC* dc) {
  DrawDropDownBox(dc, kHelpMenuBox, false);
  for (int id : kHelpMenuItems) DrawMenuItem(id, false, true);
  for (int y : kHelpSeparatorY) DrawSeparatorLine(kHelpSeparatorX1, kHelpSeparatorX2, y);
}

void CChildView::DrawAnnounceMenu(CDC* dc) {
  DrawDropDownBox(dc, kAnnounceMenuBox, true);
  for (int id = MenuItem::FirstAnnouncement; id <= MenuItem::LastAnnouncement; ++id)
    DrawMenuItem(id, false, true);
}

void CChildView::DrawNewGameMenu(CDC* dc) {
  DrawDropDownBox(dc, kNewGameMenuBox, true);
  for (int id : kNewGameMenuItems) DrawMenuItem(id, false, true);
}

void CChildView::OpenGameMenu(CDC* dc) {
  if (!m_hWnd) return;
  m_openMenu = OpenMenu::Game;
  DrawGameMenu(dc);
}

void CChildView::OpenHelpMenu() {
  if (!m_hWnd) return;
  m_openMenu = OpenMenu::Help;
  CClientDC dc(this);
  DrawHelpMenu(&dc);
}

void CChildView::OpenAnnounceMenu() {
  if (!m_hWnd) return;
  m_openMenu = OpenMenu::GameAndAnnounce;
  CClientDC dc(this);
  DrawAnnounceMenu(&dc);
}

void CChildView::OpenNewGameMenu() {
  if (!m_hWnd) return;
  m_openMenu = OpenMenu::GameAndNewGame;
  CClientDC dc(this);
  DrawNewGameMenu(&dc);
}

void CChildView::CloseHelpMenu() {
  if (m_hWnd) RepaintBeneath(this, kHelpMenuBox);
  m_openMenu = OpenMenu::None;
}

void CChildView::CloseAnnounceMenu() {
  if (m_openMenu != OpenMenu::GameAndAnnounce) return;
  RepaintBeneath(this, kAnnounceMenuBox);
  // The board's repaint went over the auction panel where the sub-menu covered it.
  if (m_vekamDialog.m_hWnd) {
    for (const CRect& covered : kPanelUnderAnnounceMenu) m_vekamDialog.InvalidateRect(&covered, TRUE);
  }
  m_openMenu = OpenMenu::None;
  // The sub-menu covered the right edge of the game drop-down.
  CClientDC dc(this);
  CRgn strip;
  strip.CreateRectRgn(189, 91, 194, 241);
  dc.SelectClipRgn(&strip);
  OpenGameMenu(&dc);
}

void CChildView::CloseNewGameMenu() {
  if (m_openMenu != OpenMenu::GameAndNewGame) return;
  RepaintBeneath(this, kNewGameMenuBox);
  m_openMenu = OpenMenu::None;
  CClientDC dc(this);
  CRgn strip;
  strip.CreateRectRgn(189, 19, 194, 63);
  dc.SelectClipRgn(&strip);
  OpenGameMenu(&dc);
}

void CChildView::CloseGameMenu() {
  CloseAnnounceMenu();
  CloseNewGameMenu();
  if (m_hWnd) RepaintBeneath(this, kGameMenuBox);
  if (m_vekamDialog.m_hWnd) m_vekamDialog.InvalidateRect(&kPanelUnderGameMenu, TRUE);
  m_openMenu = OpenMenu::None;
}

void CChildView::CloseMenus() {
  if (IsGameMenuOpen(m_openMenu)) {
    CloseGameMenu();
    DrawMenuItem(MenuItem::Game, false, true);
  } else if (m_openMenu == OpenMenu::Help) {
    CloseHelpMenu();
    DrawMenuItem(MenuItem::Help, false, true);
  }
  m_openMenu = OpenMenu::None;
}

void CChildView::ResetMenuHover() {
  if (m_openMenu != OpenMenu::None) return;
  if (m_hoverMenuItem == MenuItem::Game || m_hoverMenuItem == MenuItem::Help)
    DrawMenuItem(m_hoverMenuItem, false, true);
  m_hoverMenuItem = MenuItem::None;
}

void CChildView::RedrawMenus(CDC* dc) {
  // In the order the pointer drew them: the bar item, the drop-down, the sub-menu's item
  // and the sub-menu, then the row under the pointer.
  const int open = m_openMenu;
  const int hover = m_hoverMenuItem;
  const bool hoverOnBar = hover == MenuItem::Game || hover == MenuItem::Help;
  if (IsGameMenuOpen(open))
    DrawMenuItem(MenuItem::Game, true, true);
  else if (open == OpenMenu::Help)
    DrawMenuItem(MenuItem::Help, true, true);
  else if (hoverOnBar)
    DrawMenuItem(hover, true, true);
  int parent = MenuItem::None;
  if (IsGameMenuOpen(open)) {
    DrawGameMenu(dc);
    if (open == OpenMenu::GameAndAnnounce) {
      parent = MenuItem::Announce;
      DrawMenuItem(parent, true, IsMenuItemEnabled(parent));
      DrawAnnounceMenu(dc);
    } else if (open == OpenMenu::GameAndNewGame) {
      parent = MenuItem::NewGame;
      DrawMenuItem(parent, true, true);
      DrawNewGameMenu(dc);
    }
  } else if (open == OpenMenu::Help) {
    DrawHelpMenu(dc);
  }
  if (!hoverOnBar && hover != parent) DrawMenuItem(hover, true, IsMenuItemEnabled(hover));
}
