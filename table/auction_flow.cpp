// The auction against the computer: the rounds of bids from the deal's first bidder, the
// doubles and redoubles asked of the computer seats, the user's bid from the panel, the
// seats' bids through their seat players with their bubbles and voices, and the end in a
// contract or a redeal.
#include "armscii.h"
#include "model/auction_order.h"
#include "table/child_view.h"
#include "table/status_bar_link.h"
#include "table/table_timers.h"

namespace {

// The best bid's value while nobody has bid.
constexpr int kNobodyHasBid = 7;

// The table's centre, repainted when the panel is hidden.
constexpr RECT kPanelArea = {117, 143, 450, 400};

}  // namespace

void CChildView::ResetAuction() {
  m_auctionRound = 1;
  m_contractHolder = 0;
  m_doubled = false;
  m_redoubled = false;
  m_bestBid.suit = 0;
  m_bestBid.value = kNobodyHasBid;
  m_bestBid.kaput = 0;
  m_auctionOver = false;
  m_passCount = 0;
  UpdateStatusText();
  InvalidateStatusBar(*this);
}

void CChildView::RunOfflineAuction() {
  const RoundAroundUser round = RoundAround(m_firstBidder);
  for (int i = 0; i < round.beforeCount; ++i) {
    const int seat = round.before[i];
    if (!SeatTurn(seat, BidNumberOf(seat, m_firstBidder, m_auctionRound))) return;
  }
  if (DoubleBeforeTurn(Seat::You)) return;
  OpenAuctionDialog(BidNumberOf(Seat::You, m_firstBidder, m_auctionRound));
}

void CChildView::OnUserBid() {
  Bid& bid = m_lastBid[Seat::You];
  ClearSpeechBubbles();
  m_bubbleText[Seat::You] = bid.GetText();

  if (m_vekamDialog.m_hWnd) m_vekamDialog.ShowWindow(SW_HIDE);
  if (m_hWnd) {
    CClientDC dc(this);
    CRgn centre;
    centre.CreateRectRgnIndirect(&kPanelArea);
    dc.SelectClipRgn(&centre);
    PaintBoard(&dc);
  }

  // A pass that accepts the opponents' double is not spoken.
  if (!(bid.kind == BidKind::Pass && m_doubled)) PlayBidVoiceYou();

  switch (bid.kind) {
    case BidKind::Contract:
      m_bestBid = bid;
      m_contractHolder = Seat::You;
      m_defaultBidSuit = bid.suit;
      m_passCount = 0;
      break;
    case BidKind::Double:
      // The voice was spoken above.
      ++m_stats[Seat::You].doubles;
      m_doubled = true;
      ShowBubble(Seat::You, m_bubbleText[Seat::You]);
      AnswerOurDouble();
      return;
    case BidKind::Redouble:
      ++m_stats[Seat::You].redoubles;
      m_redoubled = true;
      ShowBubble(Seat::You, m_bubbleText[Seat::You]);
      EndAuction();
      return;
    default:  // a pass
      ++m_passCount;
      ++m_stats[Seat::You].passes;
      if (m_doubled) {
        EndAuction();
        return;
      }
      break;
  }
  if (bid.kind != BidKind::Pass) {
    UpdateStatusText();
    InvalidateStatusBar(*this);
  }
  if (m_passCount == 4) {
    EndAuction();
    return;
  }

  const RoundAroundUser round = RoundAround(m_firstBidder);
  for (int i = 0; i < round.afterCount; ++i) {
    const int seat = round.after[i];
    if (!SeatTurn(seat, BidNumberOf(seat, m_firstBidder, m_auctionRound))) return;
  }
  m_auctionRound += 4;
  RunOfflineAuction();
}

bool CChildView::SeatTurn(int seat, int bidNumber) {
  if (DoubleBeforeTurn(seat)) return false;
  BidSeat(seat, bidNumber);
  // A double made by a key during the bid's voice may have ended the auction already.
  if (m_auctionOver) return false;
  if (m_passCount == 4) {
    EndAuction();
    return false;
  }
  return true;
}

bool CChildView::DoubleBeforeTurn(int seat) {
  if (IsOurSeat(seat)) {
    if (!ContractIsTheirs(m_contractHolder)) return false;
    if (!m_partnerPlayer.WantsDouble(m_bestBid)) return false;
    ++m_stats[Seat::Partner].doubles;
    m_doubled = true;
    ShowBubble(Seat::Partner, "Քուանշ"_arm);
    ShowBidPartner(BidKind::Double);
    AnswerOurDouble();
    return true;
  }
  if (!ContractIsOurs(m_contractHolder)) return false;
  if (m_opponent1Player.WantsDouble(m_bestBid)) {
    TheirDouble(Seat::Opponent1);
  } else if (m_opponent2Player.WantsDouble(m_bestBid)) {
    TheirDouble(Seat::Opponent2);
  } else {
    return false;
  }
  return true;
}

void CChildView::TheirDouble(int doubler) {
  m_doubled = true;
  ++m_stats[doubler].doubles;
  ShowBubble(doubler, "Քուանշ"_arm);
  ShowBid(doubler, BidKind::Double);
  if (m_partnerPlayer.WantsRedouble(m_bestBid)) {
    m_redoubled = true;
    ++m_stats[Seat::Partner].redoubles;
    ShowBubble(Seat::Partner, "Սուր"_arm);
    ShowBidPartner(BidKind::Redouble);
    EndAuction();
    return;
  }
  // The user answers, whatever his place in the round: only a pass or a redouble.
  OpenAuctionDialog(m_auctionRound);
}

void CChildView::AnswerOurDouble() {
  for (int seat : {Seat::Opponent1, Seat::Opponent2}) {
    if (m_redoubled || !SeatPlayer(seat).WantsRedouble(m_bestBid)) continue;
    m_redoubled = true;
    ++m_stats[seat].redoubles;
    ShowBubble(seat, "Սուր"_arm);
    ShowBid(seat, BidKind::Redouble);
  }
  EndAuction();
}

void CChildView::UserDoublesByKey() {
  ++m_stats[Seat::You].doubles;
  m_doubled = true;
  ShowBubble(Seat::You, "Քուանշ"_arm);
  m_lastBid[Seat::You].kind = BidKind::Double;
  PlayBidVoiceYou();
  AnswerOurDouble();
}

void CChildView::BidOpponent1(int bidNumber) { BidSeat(Seat::Opponent1, bidNumber); }
void CChildView::BidPartner(int bidNumber) { BidSeat(Seat::Partner, bidNumber); }
void CChildView::BidOpponent2(int bidNumber) { BidSeat(Seat::Opponent2, bidNumber); }

void CChildView::BidSeat(int seat, int bidNumber) {
  CAutoPlayer& player = SeatPlayer(seat);
  const Bid& previous = m_lastBid[PreviousSeat(seat)];
  const Bid& partner = m_lastBid[PartnerOf(seat)];
  const Bid& next = m_lastBid[NextSeat(seat)];
  Bid bid;
  switch (bidNumber) {
    case 1: bid = player.BidFirst(); break;
    case 2: bid = player.BidSecond(previous); break;
    case 3: bid = player.BidThird(partner, previous); break;
    default: bid = player.BidFourth(next, partner, previous, bidNumber == 4); break;
  }
  m_lastBid[seat] = bid;
  ShowBidFromRecord(seat);
}

void CChildView::ShowBidFromRecordOpponent1() { ShowBidFromRecord(Seat::Opponent1); }
void CChildView::ShowBidFromRecordPartner() { ShowBidFromRecord(Seat::Partner); }
void CChildView::ShowBidFromRecordOpponent2() { ShowBidFromRecord(Seat::Opponent2); }

void CChildView::ShowBidFromRecord(int seat) {
  const Bid bid = m_lastBid[seat];
  if (bid.kind == BidKind::Pass) {
    ++m_passCount;
    ++m_stats[seat].passes;
  } else {
    m_passCount = 0;
  }
  ShowBubble(seat, bid.GetText());
  switch (bid.kind) {
    case BidKind::Contract:
      m_bestBid = bid;
      m_contractHolder = seat;
      break;
    case BidKind::Double:
      m_doubled = true;
      ++m_stats[seat].doubles;
      break;
    case BidKind::Redouble:
      m_redoubled = true;
      ++m_stats[seat].redoubles;
      break;
    default: break;
  }
  ShowBid(seat, -1);
  if (bid.kind != BidKind::Pass) {
    UpdateStatusText();
    InvalidateStatusBar(*this);
  }
}

void CChildView::ShowBidOpponent1(int kind) { ShowBid(Seat::Opponent1, kind); }
void CChildView::ShowBidPartner(int kind) { ShowBid(Seat::Partner, kind); }
void CChildView::ShowBidOpponent2(int kind) { ShowBid(Seat::Opponent2, kind); }

// While Opponent1's or the partner's bid is spoken and in the pause after it, the user may
// double the opponents' contract with any key. Opponent2's bid has no pause: only a key
// already waiting when its voice ends counts. Every other key and table message of that
// moment is dropped.
void CChildView::ShowBid(int seat, int kind) {
  if (!m_soundOn) return;
  PlaySeatBidVoice(seat, kind);
  if (!m_offline || !m_hWnd) return;

  const auto keyDoubles = [this] { return ContractIsTheirs(m_contractHolder) && !m_doubled; };
  bool doubled = false;
  MSG msg;
  if (seat == Seat::Opponent2) {
    doubled = ::PeekMessageA(&msg, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE) && keyDoubles();
  } else {
    SetTimer(TIMER_VOICE_PAUSE, kLongVoicePause, nullptr);
    while (true) {
      if (::GetMessageA(&msg, m_hWnd, WM_KEYDOWN, WM_TIMER) == 0) {
        ::PostQuitMessage(static_cast<int>(msg.wParam));
        break;
      }
      if (msg.message == WM_TIMER) break;
      if (msg.message == WM_KEYDOWN && keyDoubles()) {
        doubled = true;
        break;
      }
    }
    KillTimer(TIMER_VOICE_PAUSE);
  }
  if (doubled) UserDoublesByKey();
}

void CChildView::EndAuction() {
  UpdateStatusText();
  InvalidateStatusBar(*this);
  if (m_bestBid.value == kNobodyHasBid) {
    DestroyAuctionPanel();
    ClearSpeechBubbles();
    StartDeal();
    return;
  }
  ClearSpeechBubbles();
  g_TrumpSuit = m_bestBid.suit;
  const bool ours = ContractIsOurs(m_contractHolder);
  for (CAutoPlayer* player : {&m_opponent1Player, &m_partnerPlayer, &m_opponent2Player})
    player->m_contract = m_bestBid;
  m_partnerPlayer.m_ourContract = ours;
  m_opponent1Player.m_ourContract = !ours;
  m_opponent2Player.m_ourContract = !ours;
  m_opponent1Player.StartPlay();
  m_partnerPlayer.StartPlay();
  m_opponent2Player.StartPlay();
  // Play begins (the panel goes, and the running flow stops at its next look); the
  // first trick starts on the timer.
  BeginPlayPhase();
  if (m_hWnd) SetTimer(TIMER_START_TRICK, 1, nullptr);
}

void CChildView::DestroyAuctionPanel() {
  if (m_vekamDialog.m_hWnd) m_vekamDialog.DestroyWindow();
}

CAutoPlayer& CChildView::SeatPlayer(int seat) {
  switch (seat) {
    case Seat::Opponent1: return m_opponent1Player;
    case Seat::Partner: return m_partnerPlayer;
    default: return m_opponent2Player;
  }
}
