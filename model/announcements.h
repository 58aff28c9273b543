// Announcements (combinations declared in the first trick): kinds, classes, points,
// comparison and ranking, and kemo in a dealt hand.
#pragma once

#include "model/card.h"
#include "model/hand.h"

namespace AnnouncementKind {
inline constexpr int None = 0;
inline constexpr int Terz = 1;              // three in sequence
inline constexpr int Fifty = 2;             // four in sequence
inline constexpr int Hundred = 3;           // five in sequence
inline constexpr int FourOfAKind = 4;       // four cards of one rank, eights to aces
inline constexpr int TwoTerzes = 5;
inline constexpr int FiftyTerz = 6;
inline constexpr int TwoFifties = 7;
inline constexpr int HundredTerz = 8;
inline constexpr int FourOfAKindTerz = 9;
inline constexpr int FourOfAKindFifty = 10;
inline constexpr int TwoFourOfAKinds = 11;
}  // namespace AnnouncementKind

// Height ("boy") of an announcement: the rank of the top card of the deciding
// combination, negative when it lies in the trump suit, 0 when none is given. A four of
// a kind's height is its rank; where a negative one arrives, its absolute value counts.

// The class that orders kinds against each other (higher first): 0 for None and for any
// value outside 0 to 11, 1 terzes, 2 fifties, 3 hundreds, 4 fours of a kind.
int AnnouncementClass(int kind);
// The number of cards the holder must show for the kind (0 outside 1 to 11).
int AnnouncementCardCount(int kind);

// Points of a four of a kind of `rank` under `trump` (-1: g_TrumpSuit); 0 for any rank
// outside 7 to 14.
int FourOfAKindPoints(int rank, int trump);
// Which four beats which, under g_TrumpSuit (higher beats lower); 0 for any rank
// outside 7 to 14.
int FourOfAKindOrder(int rank);

bool AnnouncementClassBeats(int kindA, int kindB);
// Points of an announcement; rank1 and rank2 are the ranks of its first and second
// four of a kind (0 when none). trump -1 means g_TrumpSuit.
int AnnouncementPoints(int kind, int rank1, int rank2, int trump);
// Whether A beats B; aFirst: A's seat comes before B's in the order that decides ties.
bool AnnouncementBeats(int kindA, int heightA, int kindB, int heightB, bool aFirst);
// The height comparison of the first-trick height exchanges; asFours for announcements
// of the four-of-a-kind class.
bool AnnouncementValueBeats(int heightA, int heightB, bool asFours);

// Ranking codes of RankAnnouncements for a seat S.
namespace AnnouncementRank {
inline constexpr int Nothing = 0;         // S announced nothing
inline constexpr int Best = 99;           // S beats both opponents
inline constexpr int PartnerBest = 100;   // S's partner beats both opponents
inline constexpr int NextOpponent = 101;  // the next opponent beats S and partner, the other does not
inline constexpr int NotNext = 102;       // the next opponent does not beat both S and partner
inline constexpr int BothOpponents = 103; // both opponents beat both S and partner
}  // namespace AnnouncementRank

// What becomes of a ranked announcement in tricks 2 and 3: its holder shows its cards,
// and then it counts for its side when that side's announcement counts, or gives it up.
namespace AnnouncementStatus {
inline constexpr int Shown = 1;
inline constexpr int NotShown = 2;
}  // namespace AnnouncementStatus

// Ranks seat S against the others. k0..k3 and h0..h3 are the kinds and heights of S,
// S+1, S+2 and S+3 in playing order; leaderPos (1 to 4) is the place in that list of
// the seat from which the tie-deciding order starts.
int RankAnnouncements(int k0, int k1, int k2, int k3, int h0, int h1, int h2, int h3,
                      int leaderPos);

// The ranks of a seat's fours of a kind from the cards it shows (cards[1] to cards[n]).
// Both are 0 unless kind is of the four-of-a-kind class; rank1 is the rank of the first
// card whose rank occurs four times from there on (0 when none does); for
// TwoFourOfAKinds, rank2 is the rank of the first card whose rank differs from rank1.
void FindFourOfAKindRanks(int kind, const Card* cards, int n, int& rank1, int& rank2);

// The trump group of the dealt hand holds the queen and the king (never in no trump).
bool HandHasKemo(const DealtHand& hand);
