// The table window's mouse and keyboard: the menu's pointer and clicks, the clicks on
// the board (name links online; the user's cards, played, or raised and lowered while he
// chooses cards to show), the cursor and the function and announcement keys.
#include <cstdio>

#include "afx_wnd.h"
#include "resources/web_site.h"
#include "support/process_message.h"
#include "table/child_view.h"
#include "table/hand_hit_test.h"
#include "table/menu_items.h"

namespace {

// Every byte as "%" and two upper-case hexadecimal digits.
CString PercentEncoded(const CString& text) {
  CString out;
  for (int i = 0; i < text.GetLength(); ++i) {
    char code[4];
    std::snprintf(code, sizeof code, "%%%02X", static_cast<unsigned char>(text[i]));
    out += code;
  }
  return out;
}

}  // namespace

void CChildView::OnMouseMove(UINT /*flags*/, CPoint point) {
  MenuPointerMoved(HitTestMenu(point.x, point.y));
}

void CChildView::OnLButtonDown(UINT /*flags*/, CPoint point) {
  if (MenuClicked(HitTestMenu(point.x, point.y), point)) return;
  OnBoardClick(point);
}

int CChildView::NameLabelAt(CPoint point) {
  for (int seat = Seat::You; seat <= Seat::Opponent2; ++seat) {
    CRect label;
    if (GetNameRect(seat, &label)->PtInRect(point)) return seat;
  }
  return 0;
}

void CChildView::OnBoardClick(CPoint point) {
  // Online a player's name links to his page on the web site.
  if (!m_offline) {
    if (const int seat = NameLabelAt(point)) {
      const CString page = CString(kWebSiteAddress) + "/userinfo.php?user=" +
                           PercentEncoded(m_shownName[seat]);
      OpenWithShell(page);
      return;
    }
  }
  if (m_busy) return;
  const BoardLayout b = Layout();
  // Choosing cards to show: a click raises or lowers a card; a click that changes no
  // card goes on to play one.
  if (m_selectingCards) {
    const SlotChange change = SelectionClick(b, m_slotState[Seat::You], point.x, point.y);
    if (change.slot != 0) {
      m_slotState[Seat::You][change.slot] = change.state;
      CClientDC dc(this);
      DrawUserHand(&dc);
      UpdateShowButton();
      return;
    }
  }
  if (const int slot = PlayedSlotAt(b, m_slotState[Seat::You], point.x, point.y)) {
    try {
      UserPlaysCard(slot);
    } catch (const NewGameStarted&) {
      g_NewGameRequested = 1;  // the step that dispatched the click abandons the game
    }
  }
}

BOOL CChildView::OnSetCursor(CWnd* /*wnd*/, UINT /*hitTest*/, UINT /*message*/) {
  bool overName = false;
  if (!m_offline) {
    CPoint pointer;
    ::GetCursorPos(&pointer);
    ScreenToClient(&pointer);
    overName = NameLabelAt(pointer) != 0;
  }
  ::SetCursor(::LoadCursorA(nullptr, overName ? IDC_HAND : IDC_ARROW));
  return TRUE;
}

void CChildView::OnKeyDown(UINT key, UINT /*repeat*/, UINT /*flags*/) {
  switch (key) {
    case VK_F1: RunMenuItem(MenuItem::Rules); break;
    case VK_F2: RunMenuItem(MenuItem::AgainstComputer); break;
    case VK_F3: RunMenuItem(MenuItem::Online); break;
    case VK_F5:
      if (m_showAllowed) CreateShowButton();
      break;
    case VK_F6: ShowLastTrick(); break;
    case VK_F9: ShowScore(); break;
    // The announcement keys of the main keyboard row, while the user may announce.
    case 'T':
    case '5':
    case '1':
    case '4':
      if (m_announcingAllowed) ChooseAnnouncement(AnnouncementKeyKind(key));
      break;
    default: break;
  }
}

int CChildView::AnnouncementKeyKind(UINT key) {
  switch (key) {
    case 'T': return 1;  // terz
    case '5': return 2;  // fifty
    case '1': return 3;  // hundred
    case '4': return 4;  // four of a kind
    default: return 0;
  }
}
