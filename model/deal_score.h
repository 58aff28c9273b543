// What a deal is worth. Card and announcement points are counted in points while the
// deal is played; the deal is scored in tens. The side that holds the contract makes it
// when its card and announcement points reach ten times the contract's value (and, for a
// kaput bid, when it took every trick). A side's card points become tens rounded at
// half-way upwards only past 5 (75 gives 7, 76 gives 8); announcement points are cut to
// whole tens. The two sides share 16 card tens in a made contract that is not doubled
// (25 to a holder that took every trick); a doubled contract made, or any contract
// failed, gives one side everything: both sides' announcement tens, the value times the
// multiplier (1, 2 doubled, 4 doubled and redoubled) and 16.
//
// The arithmetic is done in 64 bits, so no contract value an int can hold overflows it;
// a total takes its gain saturated at the ends of int.
#pragma once

// Points of the last trick and the card points of a side that took every trick.
inline constexpr int kLastTrickPoints = 10;
inline constexpr int kAllTricksPoints = 250;
// Card tens that a made contract's holder gains by taking every trick, and the card tens
// of every other deal.
inline constexpr int kAllTricksTens = 25;
inline constexpr int kDealTens = 16;

// One side's counts at the end of the deal, in points: its card points with the last
// trick's and the all-tricks replacement already applied, its announcement points (kemo
// and the announcements that count) and whether it took every trick.
struct SideTally {
  int cardPoints = 0;
  int announcementPoints = 0;
  bool tookAll = false;
};

// What each side gains, in tens.
struct DealGains {
  long long holder = 0;
  long long other = 0;
  bool made = false;
};

// The tens of a side's card points: points / 10, plus 1 when points mod 10 is above 5.
int CardTens(int points);

// 1, 2 when doubled, 4 when doubled and redoubled (a redouble without a double counts
// nothing).
int ContractMultiplier(bool doubled, bool redoubled);

// The deal's gains for the contract `value` (in tens) held by `holder` against `other`.
DealGains ScoreContract(const SideTally& holder, const SideTally& other, int value, bool kaput,
                        bool doubled, bool redoubled);

// total + gain, held within the range of int.
int AddToTotal(int total, long long gain);
