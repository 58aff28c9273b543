// From a request for a new game to the start of each deal's auction, and the reset of
// the board when a game ends or is abandoned.
#include "dialogs/score_table.h"
#include "dialogs/your_name_dialog.h"
#include "model/deal.h"
#include "support/app_messages.h"
#include "support/process_message.h"
#include "support/thread_registry.h"
#include "table/child_view.h"
#include "table/status_bar_link.h"
#include "table/table_timers.h"

namespace {

// The timers whose handlers act on the running game; a board reset kills them, so that
// nothing of an abandoned game runs in the next one.
constexpr UINT_PTR kGameTimers[] = {TIMER_OPEN_GAME_MENU, TIMER_START_TRICK,
                                    TIMER_OPEN_HELP_MENU, TIMER_TRICK_DONE,
                                    TIMER_DEAL_SCORED,    TIMER_USER_ANNOUNCES};

// The deck by card-library index: the aces (0 to 3) and the sevens to kings (24 to 51).
constexpr int kFirstSeven = 24;
constexpr int kDeckSize = 32;
constexpr int kHandSize = 8;

}  // namespace

void CChildView::InvalidateNames() {
  if (m_hWnd == nullptr) return;
  CRect r;
  InvalidateRect(GetNameRectYou(&r), TRUE);
  InvalidateRect(GetNameRectOpponent1(&r), TRUE);
  InvalidateRect(GetNameRectPartner(&r), TRUE);
  InvalidateRect(GetNameRectOpponent2(&r), TRUE);
}

LRESULT CChildView::OnNewGameRequest(WPARAM, LPARAM) {
  if (!m_idle) {
    g_NewGameRequested = 1;
    // The height question's own loop cannot unwind the game: it is closed, and the
    // exchange that opened it gives way.
    EndHeightQuestion();
    return 0;
  }
  bool start = m_pendingGameKind != 0 ? StartGameAgainstComputer() : StartOnlineGame();
  if (start) NewGame();
  return 0;
}

bool CChildView::StartGameAgainstComputer() {
  if (!m_idle) {
    m_pendingGameKind = 1;
    CenterWindowOnView(&m_askNewGameDialog, false);
    m_askNewGameDialog.ShowWindow(SW_SHOW);
    return false;
  }
  m_offline = true;
  if (!m_nameAsked) {
    CYourNameDialog greeting(m_storedName[Seat::You]);
    if (greeting.DoModal() != IDOK) return false;
    m_storedName[Seat::You] = greeting.GetName();
  }
  InvalidateNames();
  for (int seat = Seat::You; seat <= Seat::Opponent2; ++seat)
    m_shownName[seat] = m_storedName[seat];
  m_nameAsked = true;
  m_opponent1Player.SetLocal(true);
  m_partnerPlayer.SetLocal(true);
  m_opponent2Player.SetLocal(true);
  return true;
}

bool CChildView::StartOnlineGame() {
  if (!m_idle) {
    m_pendingGameKind = 0;
    CenterWindowOnView(&m_askNewGameDialog, false);
    m_askNewGameDialog.ShowWindow(SW_SHOW);
    return false;
  }
  // The login and the partner search come with the online client; until then no online
  // game starts.
  return false;
}

void CChildView::NewGame() {
  m_idle = false;
  m_scoreAvailable = true;
  m_awaitingSeatHeight = false;
  m_dealNumber = 0;
  m_totalOurs = 0;
  m_totalTheirs = 0;
  g_ScoreRowCount = 0;
  DestroyAuctionPanel();
  if (m_showButton.m_hWnd) m_showButton.DestroyWindow();
  ClearSpeechBubbles();
  for (int seat = Seat::You; seat <= Seat::Opponent2; ++seat) m_stats[seat].Reset();
  // StartDeal moves the first bidder on before the first deal: the user opens it.
  m_firstBidder = 0;
  for (int seat = Seat::You; seat <= Seat::Opponent2; ++seat) {
    g_ScoreNames[seat - 1] = m_shownName[seat];
    m_stats[seat].name = m_shownName[seat];
  }
  if (m_hWnd != nullptr) {
    CClientDC dc(this);
    DrawNameYou(&dc);
    DrawNameOpponent1(&dc);
    DrawNamePartner(&dc);
    DrawNameOpponent2(&dc);
  }
  try {
    StartDeal();
  } catch (const NewGameStarted&) {
    g_NewGameRequested = 1;  // the message step that dispatched us throws again
  }
}

void CChildView::StartDeal() {
  ++m_dealNumber;
  m_auctionDialogX = 118;
  m_auctionDialogY = 144;
  m_firstBidder = m_firstBidder % 4 + 1;
  m_leader = m_firstBidder;

  m_trickNumber = 1;
  m_oursTookAll = true;
  m_theirsTookAll = true;
  m_announcingAllowed = false;
  m_showAllowed = false;
  m_lastTrickAvailable = false;
  m_selectingCards = false;
  for (int seat = Seat::You; seat <= Seat::Opponent2; ++seat) {
    m_announcementKind[seat] = 0;
    m_tableCard[seat].suit = Suit::NoTrump;
    m_height[seat] = 0;
    m_bubbleText[seat].Empty();
    m_heightSaid[seat] = false;
    for (int slot = 1; slot <= kHandSize; ++slot) m_slotState[seat][slot] = 1;
  }
  m_announcementPointsTheirs = 0;
  m_announcementPointsOurs = 0;
  m_cardPointsOurs = 0;
  m_cardPointsTheirs = 0;

  DealCards();
  m_opponent1Player.NewDeal(m_dealtHand[Seat::Opponent1], m_firstBidder);
  m_partnerPlayer.NewDeal(m_dealtHand[Seat::Partner], m_firstBidder);
  m_opponent2Player.NewDeal(m_dealtHand[Seat::Opponent2], m_firstBidder);
  ResetAuction();
  if (m_offline) RunOfflineAuction();
}

void CChildView::DealCards() {
  for (DealtHand& hand : m_dealtHand) hand = DealtHand();

  unsigned char deck[52];
  for (int i = 0; i < 52; ++i) deck[i] = (i < 4 || i >= kFirstSeven) ? 1 : 0;
  int remaining = kDeckSize;
  for (int seat = Seat::You; seat <= Seat::Opponent2; ++seat) {
    DealRandomCards(m_dealtHand[seat], deck, remaining, kHandSize);
    remaining -= kHandSize;
    SortHand(m_dealtHand[seat]);
    if (seat == Seat::You) m_userHand.CopyFrom(m_dealtHand[seat]);
  }
  DrawDealtHands();
}

LRESULT CChildView::OnCardBackChosen(WPARAM, LPARAM) {
  m_cardBack = m_chooseDeckDialog.m_deck + 54;
  if (m_hWnd != nullptr) {
    CClientDC dc(this);
    DrawHandOpponent1(&dc);
    DrawHandPartner(&dc);
    DrawHandOpponent2(&dc);
  }
  return 0;
}

LRESULT CChildView::OnNamesChanged(WPARAM, LPARAM) {
  m_storedName[Seat::Opponent1] = m_playersNamesDialog.m_leftOpponentName;
  m_storedName[Seat::Partner] = m_playersNamesDialog.m_partnerName;
  m_storedName[Seat::Opponent2] = m_playersNamesDialog.m_rightOpponentName;
  if (m_idle || !m_offline) return 0;
  const int others[] = {Seat::Opponent1, Seat::Partner, Seat::Opponent2};
  auto invalidateOthers = [&] {
    if (m_hWnd == nullptr) return;
    CRect r;
    for (int seat : others) InvalidateRect(GetNameRect(seat, &r), TRUE);
  };
  invalidateOthers();
  for (int seat : others) m_shownName[seat] = m_storedName[seat];
  invalidateOthers();  // the new names may be longer
  for (int seat : others) {
    g_ScoreNames[seat - 1] = m_storedName[seat];
    m_stats[seat].name = m_storedName[seat];
  }
  UpdateStatusText();
  InvalidateStatusBar(*this);
  return 0;
}

void CChildView::ResetBoard() {
  ThreadRegistry::Instance().KillAll();
  if (m_hWnd != nullptr) {
    for (UINT_PTR timer : kGameTimers) KillTimer(timer);
  }
  m_showAllowed = false;
  m_announcingAllowed = false;
  m_lastTrickAvailable = false;
  m_scoreAvailable = false;
  m_auctionOver = false;
  // No card of the next game can be played before its trick flow allows it, and its
  // hand is drawn even when this game was waiting for the server's cards.
  m_busy = true;
  m_waitingForCards = false;
  // Nor does a choice of cards to show or an announcement asked for stay behind.
  if (m_showButton.m_hWnd) m_showButton.DestroyWindow();
  m_selectingCards = false;
  m_userAnnouncementPending = false;
  for (int seat = Seat::You; seat <= Seat::Opponent2; ++seat) {
    m_shownName[seat].Empty();
    m_bubbleText[seat].Empty();
    m_tableCard[seat].suit = Suit::NoTrump;
    for (SuitGroup& group : m_dealtHand[seat].group) group.count = 0;
    for (int slot = 1; slot <= kHandSize; ++slot) m_slotState[seat][slot] = 0;
  }
  // The user's turn in an abandoned auction is over with the panel.
  DestroyAuctionPanel();
  m_waitingForAuctionDialog = false;
  if (m_hWnd != nullptr) {
    CClientDC dc(this);
    PaintBoard(&dc);
  }
  m_statusText.Empty();
  m_idle = true;
  InvalidateStatusBar(*this);
}
