// The table window's answers to the threads that send the user's moves and fetch his
// cards. Those threads repeat a request until the server accepts it, so in practice only
// the card fetch can fail.
#include "online/request_results.h"
#include "table/child_view.h"

namespace {

// A failed request leaves the game out of step with the server: the program says so and
// closes its main window, which ends it.
void CloseAfterFailure(CWnd& table) {
  AfxMessageBox("An error occurred! The program needs to close", MB_OK);
  if (CWnd* frame = table.GetParent()) frame->DestroyWindow();
}

LRESULT CheckResult(CWnd& table, BYTE result) {
  if (result == 0) CloseAfterFailure(table);
  return 0;
}

}  // namespace

LRESULT CChildView::OnBidSent(WPARAM, LPARAM) { return CheckResult(*this, g_BidSentOk); }
LRESULT CChildView::OnMoveSent(WPARAM, LPARAM) { return CheckResult(*this, g_MoveSentOk); }
LRESULT CChildView::OnAnnouncementSent(WPARAM, LPARAM) {
  return CheckResult(*this, g_AnnouncementSentOk);
}
LRESULT CChildView::OnBoySent(WPARAM, LPARAM) { return CheckResult(*this, g_BoySentOk); }
LRESULT CChildView::OnShowSent(WPARAM, LPARAM) { return CheckResult(*this, g_ShowSentOk); }

LRESULT CChildView::OnMyCardsReceived(WPARAM, LPARAM) {
  if (g_MyCardsOk == 0) {
    CloseAfterFailure(*this);
    return 0;  // the table window is gone
  }
  for (int suit = 0; suit < 4; ++suit) m_dealtHand[Seat::You].group[suit] = g_MyCards.group[suit];
  m_waitingForCards = false;
  return 0;
}
