// One call of the auction.
#pragma once

#include "cstring.h"

namespace BidKind {
inline constexpr int Contract = 1;
inline constexpr int Pass = 2;
inline constexpr int Double = 3;
inline constexpr int Redouble = 4;
}  // namespace BidKind

// The highest value a contract may carry. The rules set no limit of their own; values
// above this are refused wherever they enter, so that scores stay far from overflow.
inline constexpr int kHighestBidValue = 999;
// The lowest value of a kaput contract.
inline constexpr int kLowestKaputValue = 25;

struct Bid {
  int kind = BidKind::Pass;
  int suit = 0;   // 0 to 4; 4 no trump
  int value = 0;  // the contract in tens of points: 8 the lowest, 25 or more kaput
  int kaput = 0;  // 1: the bidder promises all eight tricks

  Bid() = default;

  // The Armenian text of the bid, as speech bubbles, the status line and the score
  // sheet show it.
  CString GetText() const;
};

// A bid from its parts.
inline Bid MakeBid(int kind, int suit = 0, int value = 0, int kaput = 0) {
  Bid b;
  b.kind = kind;
  b.suit = suit;
  b.value = value;
  b.kaput = kaput;
  return b;
}

// A contract of `value` tens in `suit`; `kaput` 1 promises all eight tricks.
inline Bid ContractBid(int suit, int value, int kaput = 0) {
  return MakeBid(BidKind::Contract, suit, value, kaput);
}

// The suit's word in bid texts, ending in one blank; empty outside 0 to 4.
const char* SuitWord(int suit);
