// The user's side of the auction: the panel opened for his call with what he may call,
// his choice taken from it, and the status line of the best bid.
#include "armscii.h"
#include "model/auction_order.h"
#include "table/child_view.h"
#include "table/status_bar_link.h"

// Returns as soon as the panel is shown; the choice comes back later through OnBidChosen. The
// window is created on first need and then reused, since OnUserBid only hides it.
void CChildView::OpenAuctionDialog(int bidNumber) {
  UpdateStatusText();
  // Bid numbers 1 to 4 are the first round, which starts from suit 0. Later rounds keep the suit
  // of the user's last contract, stored by OnUserBid.
  if (bidNumber <= 4) m_defaultBidSuit = 0;
  const CallRights rights = UserCallRights(m_contractHolder, m_doubled, m_redoubled);
  if (!m_vekamDialog.m_hWnd) {
    m_vekamDialog.Create(CVekamDialog::IDD, this);
    m_vekamDialog.SetWindowPos(nullptr, m_auctionDialogX, m_auctionDialogY, 0, 0,
                               SWP_NOSIZE | SWP_NOZORDER);
  }
  m_vekamDialog.ShowWindow(SW_SHOW);
  m_waitingForAuctionDialog = true;
  Bid state;
  state.kind = VEKAM_RESULT_PENDING;
  state.suit = m_defaultBidSuit;
  // The panel starts one above the best bid; with the nobody-has-bid value of 7 that is 8.
  state.value = m_bestBid.value + 1;
  state.kaput = m_bestBid.kaput;
  m_vekamDialog.SetAuctionState(state, rights.bid, rights.dbl, rights.redouble);
  m_vekamDialog.SetFocus();
}

LRESULT CChildView::OnBidChosen(WPARAM, LPARAM) {
  m_lastBid[Seat::You] = m_vekamDialog.GetBid();
  // Cleared before OnUserBid, which can run the auction round to the user again and reopen the
  // panel, setting the flag anew.
  m_waitingForAuctionDialog = false;
  if (m_offline) {
    OnUserBid();
  } else {
    m_onlineBidReady = true;
  }
  return 0;
}

void CChildView::OnSetFocus(CWnd* pOldWnd) {
  CWnd::OnSetFocus(pOldWnd);
  if (m_waitingForAuctionDialog && m_vekamDialog.GetResult() != VEKAM_RESULT_PENDING)
    OnBidChosen(0, 0);
}

CString CChildView::StatusLine() const {
  if (m_contractHolder < Seat::You || m_contractHolder > Seat::Opponent2)
    return CString("Դեռ ոչ ոք ոչինչ չի ասել"_arm);
  CString line = m_shownName[m_contractHolder];
  line += " - ";
  line += m_bestBid.GetText();
  if (m_doubled) {
    line += ", Ք"_arm;
    if (m_redoubled) line += "Ս"_arm;
  }
  return line;
}

void CChildView::UpdateStatusText() { m_statusText = StatusLine(); }

void CChildView::UpdateStatusPane(CCmdUI*) {
  const CString line = StatusLine();
  if (m_statusPaneFirstUpdate) {
    m_statusPaneFirstUpdate = false;
    return;
  }
  // MFC repeats this update whenever the program is idle, so only a changed line may invalidate
  // the bar.
  if (line == m_statusPaneLine) return;
  m_statusPaneLine = line;
  InvalidateStatusBar(*this);
}
