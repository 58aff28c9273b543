/*
 * Scores, compares and ranks announcements, and looks for kemo in a hand. A table gives each kind
 * its class, fixed points and card count; comparisons go by class first and by height within it,
 * and RankAnnouncements combines pairwise AnnouncementBeats calls. The order among fours and the
 * kemo test read g_TrumpSuit, so the deal's trump must be set before they are called, while points
 * can be asked for another trump.
 */
#include "model/announcements.h"

namespace {

struct KindInfo {
  int cls;
  int points;  // fixed points; the four-of-a-kind kinds add F(rank) to this
  int cards;
};

// Indexed by kind, so the rows must follow the AnnouncementKind numbers. A combined kind takes the
// class of its stronger part and the sums of both: HundredTerz is class 3, 100 + 20 points, 5 + 3
// cards.
constexpr KindInfo kKinds[12] = {
    {0, 0, 0},   {1, 20, 3}, {2, 50, 4},  {3, 100, 5}, {4, 0, 4},  {1, 40, 6},
    {2, 70, 7},  {2, 100, 8}, {3, 120, 8}, {4, 20, 7}, {4, 50, 8}, {4, 0, 8},
};

bool ValidKind(int kind) { return kind >= 0 && kind <= 11; }

bool ValidRank(int rank) { return rank >= 7 && rank <= 14; }

// |h| without overflow for the most negative int.
long long Magnitude(int h) { return h < 0 ? -static_cast<long long>(h) : h; }

// The four-of-a-kind order of a height (its absolute value).
int OrderOfHeight(int height) {
  // Stays long long until checked against 14, so the cast to int cannot wrap a huge height into a
  // rank.
  long long r = Magnitude(height);
  return r > 14 ? 0 : FourOfAKindOrder(static_cast<int>(r));
}

}  // namespace

int AnnouncementClass(int kind) { return ValidKind(kind) ? kKinds[kind].cls : 0; }

int AnnouncementCardCount(int kind) { return ValidKind(kind) ? kKinds[kind].cards : 0; }

int FourOfAKindPoints(int rank, int trump) {
  if (trump == -1) trump = g_TrumpSuit;
  //                           7  8    9   10    J    Q    K    A
  static constexpr int kSuit[8] = {0, 0, 140, 100, 200, 100, 100, 100};
  static constexpr int kNoTrump[8] = {0, 0, 100, 100, 200, 100, 100, 190};
  if (!ValidRank(rank)) return 0;
  return (trump == Suit::NoTrump ? kNoTrump : kSuit)[rank - 7];
}

// Precedence does not follow points: eights score 0 but beat every other four, and nines (60) lose
// to jacks (80). Aces pass nines only in no trump, 61 against 60.
int FourOfAKindOrder(int rank) {
  //                           7    8   9  10   J   Q   K   A
  static constexpr int kSuit[8] = {0, 100, 60, 30, 80, 10, 20, 50};
  static constexpr int kNoTrump[8] = {0, 100, 60, 30, 80, 10, 20, 61};
  if (!ValidRank(rank)) return 0;
  return (g_TrumpSuit == Suit::NoTrump ? kNoTrump : kSuit)[rank - 7];
}

bool AnnouncementClassBeats(int kindA, int kindB) {
  return AnnouncementClass(kindA) > AnnouncementClass(kindB);
}

int AnnouncementPoints(int kind, int rank1, int rank2, int trump) {
  if (kind < 1 || kind > 11) return 0;
  int points = kKinds[kind].points;
  // Four jacks with a fifty under a trump suit give 50 + 200 = 250.
  if (AnnouncementClass(kind) == 4) points += FourOfAKindPoints(rank1, trump);
  if (kind == AnnouncementKind::TwoFourOfAKinds) points += FourOfAKindPoints(rank2, trump);
  return points;
}

bool AnnouncementBeats(int kindA, int heightA, int kindB, int heightB, bool aFirst) {
  const int classA = AnnouncementClass(kindA);
  const int classB = AnnouncementClass(kindB);
  if (classA != classB) return classA > classB;
  if (classA == 4) return OrderOfHeight(heightA) > OrderOfHeight(heightB);
  const long long a = Magnitude(heightA);
  const long long b = Magnitude(heightB);
  if (a != b) return a > b;
  // At equal height trump wins; only two plain announcements fall back on seating order.
  if (heightA < 0) return true;
  if (heightB < 0) return false;
  return aFirst;
}

bool AnnouncementValueBeats(int heightA, int heightB, bool asFours) {
  if (asFours) {
    return AnnouncementBeats(AnnouncementKind::FourOfAKind, heightA,
                             AnnouncementKind::FourOfAKind, heightB, true);
  }
  const long long a = Magnitude(heightA);
  const long long b = Magnitude(heightB);
  if (a != b) return a > b;
  return heightA < 0;
}

int RankAnnouncements(int k0, int k1, int k2, int k3, int h0, int h1, int h2, int h3,
                      int leaderPos) {
  // S holds place 1 and S+3 place 4; each flag below tells who comes first counting round from p.
  // With p = 3 the order is S+2, S+3, S, S+1, so S wins a tie with S+1 but loses one with S+3.
  const int p = leaderPos;
  if (k0 == AnnouncementKind::None) return AnnouncementRank::Nothing;
  if (AnnouncementBeats(k0, h0, k1, h1, p != 2) && AnnouncementBeats(k0, h0, k3, h3, p == 1)) {
    return AnnouncementRank::Best;
  }
  // Tested second, so a seat that beats both opponents itself is Best even if its partner's
  // announcement is higher.
  if (AnnouncementBeats(k2, h2, k1, h1, p == 3) && AnnouncementBeats(k2, h2, k3, h3, p != 4)) {
    return AnnouncementRank::PartnerBest;
  }
  const bool next =
      AnnouncementBeats(k1, h1, k0, h0, p == 2) && AnnouncementBeats(k1, h1, k2, h2, p != 3);
  const bool other =
      AnnouncementBeats(k3, h3, k0, h0, p != 1) && AnnouncementBeats(k3, h3, k2, h2, p == 4);
  if (!next) return AnnouncementRank::NotNext;
  return other ? AnnouncementRank::BothOpponents : AnnouncementRank::NextOpponent;
}

void FindFourOfAKindRanks(int kind, const Card* cards, int n, int& rank1, int& rank2) {
  rank1 = 0;
  rank2 = 0;
  if (AnnouncementClass(kind) != 4) return;
  for (int i = 1; i <= n && rank1 == 0; ++i) {
    int same = 0;
    for (int j = i; j <= n; ++j) same += cards[j].rank == cards[i].rank ? 1 : 0;
    if (same == 4) rank1 = cards[i].rank;
  }
  if (kind != AnnouncementKind::TwoFourOfAKinds) return;
  for (int i = 1; i <= n; ++i) {
    if (cards[i].rank != rank1) {
      rank2 = cards[i].rank;
      return;
    }
  }
}

bool HandHasKemo(const DealtHand& hand) {
  const int trump = g_TrumpSuit;
  // No trump (4) leaves here, before it could index a group.
  if (trump < 0 || trump > 3) return false;
  const SuitGroup& g = hand.group[trump];
  bool queen = false;
  bool king = false;
  for (int i = 0; i < g.count; ++i) {
    queen = queen || g.rank[i] == 12;
    king = king || g.rank[i] == 13;
  }
  return queen && king;
}
