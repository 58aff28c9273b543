// Deal scoring on the table window: kemo at the start of play, the deal's score when the
// eighth trick has been collected, the score sheet and its details, the seats'
// announcement statistics, and the test that ends the game. The arithmetic of a deal is
// ScoreContract's (model/deal_score.h); the methods here gather its inputs from the
// table's fields and spread its result. They run with or without a window: the sheet is
// placed and shown, and the timer set, only when the windows exist.
#include "armscii.h"
#include "model/announcement_texts.h"
#include "model/announcements.h"
#include "model/deal_score.h"
#include "model/number_text.h"
#include "dialogs/score_table.h"
#include "dialogs/statistics_dialog.h"
#include "support/process_message.h"
#include "table/child_view.h"
#include "table/table_timers.h"

namespace {

// m_countingTeam's codes.
constexpr int kOurTeam = 1;
constexpr int kTheirTeam = 2;

constexpr int kKemoPoints = 20;
constexpr int kKemoTens = 2;
// A side that reaches this many tens ends the game, unless the totals are equal.
constexpr int kGameTarget = 301;

bool IsOurs(int seat) { return seat % 2 == 1; }

// Whether the seat's announcement counts: its side's announcement is the one that
// counts, and the seat showed its cards.
bool Counts(int seat, int countingTeam, const int* status) {
  const bool seatOurs = IsOurs(seat);
  const bool teamMatches = (countingTeam == kOurTeam && seatOurs) ||
                           (countingTeam == kTheirTeam && !seatOurs);
  return teamMatches && status[seat] == AnnouncementStatus::Shown;
}

// Gains beyond the range of int are held at its end, as the totals are.
int ToTens(long long gain) { return AddToTotal(0, gain); }

}  // namespace

void CChildView::DetectKemoHolder() {
  m_kemoHolder = 0;
  if (HandHasKemo(m_dealtHand[Seat::You])) m_kemoHolder = Seat::You;
  if (m_offline) {
    for (int seat : {Seat::Opponent1, Seat::Partner, Seat::Opponent2}) {
      if (HandHasKemo(m_dealtHand[seat])) m_kemoHolder = seat;
    }
  }
  if (m_kemoHolder == 0) return;
  (IsOurs(m_kemoHolder) ? m_announcementPointsOurs : m_announcementPointsTheirs) = kKemoPoints;
}

void CChildView::AddAnnouncementStatistics() {
  if (m_kemoHolder <= -1 && m_kemoHolder >= -4) {
    PlayerStats& said = m_stats[-m_kemoHolder];
    said.kemoCount += 1;
    said.announcementTens += kKemoTens;
  }
  using namespace AnnouncementKind;
  for (int seat = 1; seat <= 4; ++seat) {
    if (!Counts(seat, m_countingTeam, m_announcementStatus)) continue;
    const int kind = m_announcementKind[seat];
    PlayerStats& s = m_stats[seat];
    s.announcementTens +=
        AnnouncementPoints(kind, m_fourOfAKindRanks[seat][0], m_fourOfAKindRanks[seat][1], -1) / 10;
    switch (kind) {
      case Terz: s.terzes += 1; break;
      case Fifty: s.fifties += 1; break;
      case Hundred: s.hundreds += 1; break;
      case FourOfAKind: s.fourOfAKinds += 1; break;
      case TwoTerzes: s.terzes += 2; break;
      case FiftyTerz: s.fifties += 1; s.terzes += 1; break;
      case TwoFifties: s.fifties += 2; break;
      case HundredTerz: s.hundreds += 1; s.terzes += 1; break;
      case FourOfAKindTerz: s.fourOfAKinds += 1; s.terzes += 1; break;
      case FourOfAKindFifty: s.fourOfAKinds += 1; s.fifties += 1; break;
      case TwoFourOfAKinds: s.fourOfAKinds += 2; break;
      default: break;
    }
  }
}

void CChildView::ScoreDeal() {
  AddAnnouncementStatistics();

  (m_lastTrickOurs ? m_cardPointsOurs : m_cardPointsTheirs) += kLastTrickPoints;
  if (m_oursTookAll) m_cardPointsOurs = kAllTricksPoints;
  if (m_theirsTookAll) m_cardPointsTheirs = kAllTricksPoints;

  for (int seat = 1; seat <= 4; ++seat) {
    if (!Counts(seat, m_countingTeam, m_announcementStatus)) continue;
    (IsOurs(seat) ? m_announcementPointsOurs : m_announcementPointsTheirs) +=
        AnnouncementPoints(m_announcementKind[seat], m_fourOfAKindRanks[seat][0],
                           m_fourOfAKindRanks[seat][1], -1);
  }

  const SideTally ours{m_cardPointsOurs, m_announcementPointsOurs, m_oursTookAll};
  const SideTally theirs{m_cardPointsTheirs, m_announcementPointsTheirs, m_theirsTookAll};
  const bool oursHold = IsOurs(m_contractHolder);
  const DealGains gains = ScoreContract(oursHold ? ours : theirs, oursHold ? theirs : ours,
                                        m_bestBid.value, m_bestBid.kaput != 0, m_doubled,
                                        m_redoubled);
  const int oursGain = ToTens(oursHold ? gains.holder : gains.other);
  const int theirsGain = ToTens(oursHold ? gains.other : gains.holder);

  m_totalOurs = AddToTotal(m_totalOurs, oursGain);
  m_totalTheirs = AddToTotal(m_totalTheirs, theirsGain);
  ShowDealScore(oursGain, theirsGain);
  m_contractHolder = 0;
  UpdateStatusText();
  if (m_hWnd) SetTimer(TIMER_DEAL_SCORED, 1, nullptr);
}

void CChildView::ShowDealScore(int oursGain, int theirsGain) {
  CString row = ScoreToText(m_bestBid.value);
  if (m_doubled) {
    row += ", Ք"_arm;
    if (m_redoubled) row += "Ս"_arm;
  }
  m_scoreDialog.AddScore(oursGain, theirsGain, row);
  FillScoreDetails();
  if (m_hWnd == nullptr || m_scoreDialog.m_hWnd == nullptr) return;
  CenterWindowOnView(&m_scoreDialog, false);
  CenterWindowOnView(&m_scoreDialog.m_detailsDialog, false);
  m_scoreDialog.ShowWindow(SW_SHOW);
}

void CChildView::FillScoreDetails() {
  CString line[5];
  for (int seat = 1; seat <= 4; ++seat) {
    CString text;
    int tens = 0;
    if (Counts(seat, m_countingTeam, m_announcementStatus)) {
      const int kind = m_announcementKind[seat];
      text = AnnouncementText(kind, true);
      tens = AnnouncementPoints(kind, m_fourOfAKindRanks[seat][0], m_fourOfAKindRanks[seat][1], -1) / 10;
    }
    if (m_kemoHolder == -seat) {
      if (!text.IsEmpty()) text += ", ";
      text += "քեմո"_arm;
      tens += kKemoTens;
    }
    if (!text.IsEmpty()) text += " : " + IntToString(tens);
    line[seat] = text;
  }
  m_scoreDialog.m_detailsDialog.SetDetails(
      m_shownName[Seat::You], m_shownName[Seat::Opponent1], m_shownName[Seat::Partner],
      m_shownName[Seat::Opponent2], m_statusText, IntToString(m_cardPointsOurs),
      IntToString(m_cardPointsTheirs), line[Seat::You], line[Seat::Opponent1],
      line[Seat::Partner], line[Seat::Opponent2]);
}

bool CChildView::GameIsOver() const {
  return (m_totalOurs >= kGameTarget || m_totalTheirs >= kGameTarget) &&
         m_totalOurs != m_totalTheirs;
}

void CChildView::GameOver() {
  CStatisticsDialog statistics;
  for (int seat = Seat::You; seat <= Seat::Opponent2; ++seat) {
    statistics.m_stats[seat - 1] = m_stats[seat];
  }
  statistics.m_ourTotal = m_totalOurs;
  statistics.m_theirTotal = m_totalTheirs;
  statistics.DoModal();

  ResetBoard();
  // A new game asked for while the statistics were open (the new-game question, shown
  // before the last card and answered meanwhile) follows at once, of the kind asked for:
  // the message step that runs us unwinds into it.
  if (g_NewGameRequested) return;
  m_pendingGameKind = m_offline ? 1 : 0;  // a yes starts a game of the same kind
  if (m_hWnd && m_askNewGameDialog.m_hWnd) {
    CenterWindowOnView(&m_askNewGameDialog, false);
    m_askNewGameDialog.ShowWindow(SW_SHOW);
  }
}
