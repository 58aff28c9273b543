// The table's announcement rules: ranking the four seats after the first trick, when
// the user may show his combination, and the check of the cards he shows.
#include "model/announcements.h"
#include "table/child_view.h"

namespace {

// The place (1 to 4) of the tie-deciding seat `leader` counted from seat `from`.
int PlaceFrom(int from, int leader) { return (leader - from + 4) % 4 + 1; }

bool IsFourKind(int kind) { return AnnouncementClass(kind) == 4; }

// Codes c[first] to c[last] (counted from 1) form a run: each is one above the next.
bool Run(const int* c, int first, int last) {
  for (int i = first; i < last; ++i) {
    if (c[i] != c[i + 1] + 1) return false;
  }
  return true;
}

// The lowest rank from `from` to 14 of which exactly four cards are in the list.
int LowestFour(const Card* cards, int n, int from) {
  for (int r = from; r <= 14; ++r) {
    int same = 0;
    for (int i = 1; i <= n; ++i) same += cards[i].rank == r ? 1 : 0;
    if (same == 4) return r;
  }
  return 0;
}

// |h| without overflow for the most negative int.
long long Magnitude(int h) { return h < 0 ? -static_cast<long long>(h) : h; }

}  // namespace

void CChildView::RankAllAnnouncements() {
  const int* k = m_announcementKind;
  const int* h = m_height;
  const int leader = m_leader;
  for (int s = 1; s <= 4; ++s) {
    const int a = s, b = s % 4 + 1, c = (s + 1) % 4 + 1, d = (s + 2) % 4 + 1;
    m_announcementStatus[s] =
        RankAnnouncements(k[a], k[b], k[c], k[d], h[a], h[b], h[c], h[d], PlaceFrom(s, leader));
  }
  m_countingTeam = m_announcementStatus[Seat::You] == AnnouncementRank::Best ||
                           m_announcementStatus[Seat::Partner] == AnnouncementRank::Best
                       ? 1
                       : 2;
}

bool CChildView::IsAnnouncementClassHighest(int kindA, int kindB) const {
  // The kinds of one class form the sets {1, 5}, {2, 6, 7}, {3, 8} and {4, 9, 10, 11}.
  const int set = AnnouncementClass(kindA);
  if (set == 0 || set != AnnouncementClass(kindB)) return false;
  for (int s = 1; s <= 4; ++s) {
    if (AnnouncementClass(m_announcementKind[s]) > set) return false;
  }
  return true;
}

void CChildView::UpdateMustShowFlag() {
  if (m_trickNumber != 2 && m_trickNumber != 3) return;
  const int* status = m_announcementStatus;
  const int mine = status[Seat::You];
  if (mine <= 2) return;
  const bool declined1 = status[Seat::Opponent1] == 2;
  const bool declined2 = status[Seat::Opponent2] == 2;
  switch (mine) {
    case AnnouncementRank::Best: m_showAllowed = true; break;
    case AnnouncementRank::PartnerBest: m_showAllowed = status[Seat::Partner] != 2; break;
    case AnnouncementRank::NextOpponent: m_showAllowed = declined1; break;
    case AnnouncementRank::NotNext: m_showAllowed = declined2; break;
    case AnnouncementRank::BothOpponents: m_showAllowed = declined1 && declined2; break;
    default: m_showAllowed = false; break;
  }
}

bool CChildView::MatchesClaimedHeight(int cardCode) const {
  const int h = m_height[Seat::You];
  const int rank = cardCode % 100;
  if (h == 0 || h == rank) return true;
  return h == -rank && cardCode / 100 == g_TrumpSuit;
}

bool CChildView::MatchesClaimedHeightEither(int codeA, int codeB) const {
  return MatchesClaimedHeight(codeA) || MatchesClaimedHeight(codeB);
}

bool CChildView::ValidateDeclaredCombination(const Card* cards, int n) {
  using namespace AnnouncementKind;
  const int kind = m_announcementKind[Seat::You];
  const long long height = Magnitude(m_height[Seat::You]);  // a four's height counts by its rank
  int fourRank = 0;
  if (IsFourKind(kind)) {
    fourRank = LowestFour(cards, n, 8);
    if (fourRank == 0) return false;
    m_fourOfAKindRanks[Seat::You][0] = fourRank;
    if (kind == TwoFourOfAKinds) {
      const int second = LowestFour(cards, n, fourRank + 1);
      if (second == 0) return false;
      m_fourOfAKindRanks[Seat::You][1] = second;
      return height == 0 || height == fourRank || height == second;
    }
    if (height != 0 && height != fourRank) return false;
  }

  // The remaining cards as codes, highest first (counted from 1): each suit's cards
  // stand together, highest rank first.
  int c[11] = {};
  int count = 0;
  for (int i = 1; i <= n && count < 10; ++i) {
    if (fourRank != 0 && cards[i].rank == fourRank) continue;
    c[++count] = cards[i].suit * 100 + cards[i].rank;
  }
  for (int i = 2; i <= count; ++i) {
    const int code = c[i];
    int j = i;
    for (; j > 1 && c[j - 1] < code; --j) c[j] = c[j - 1];
    c[j] = code;
  }

  auto need = [&](int k) { return count >= k; };
  switch (kind) {
    case Terz: return need(3) && Run(c, 1, 3) && MatchesClaimedHeight(c[1]);
    case Fifty: return need(4) && Run(c, 1, 4) && MatchesClaimedHeight(c[1]);
    case Hundred: return need(5) && Run(c, 1, 5) && MatchesClaimedHeight(c[1]);
    case FourOfAKind: return true;
    case TwoTerzes:
      return need(6) && Run(c, 1, 3) && Run(c, 4, 6) && MatchesClaimedHeightEither(c[1], c[4]);
    case FiftyTerz:
      if (!need(7)) return false;
      if (Run(c, 1, 4) && Run(c, 5, 7) && MatchesClaimedHeight(c[1])) return true;
      return Run(c, 1, 3) && Run(c, 4, 7) && MatchesClaimedHeight(c[4]);
    case TwoFifties:
      return need(8) && Run(c, 1, 4) && Run(c, 5, 8) && MatchesClaimedHeightEither(c[1], c[5]);
    case HundredTerz:
      if (!need(8)) return false;
      if (Run(c, 1, 5) && Run(c, 6, 8) && MatchesClaimedHeight(c[1])) return true;
      return Run(c, 1, 3) && Run(c, 4, 8) && MatchesClaimedHeight(c[4]);
    case FourOfAKindTerz: return need(3) && Run(c, 1, 3);
    case FourOfAKindFifty: return need(4) && Run(c, 1, 4);
    default: return false;
  }
}
