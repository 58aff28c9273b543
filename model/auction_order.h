// Who bids when in the auction, and what the user may call.
//
// The seats bid in playing order You, Opponent1, Partner, Opponent2 from the deal's first
// bidder, round after round. A bid's number is its place in the auction counted from 1:
// the round's first number (1, 5, 9 ...) plus the bidder's place in the round. The
// contract is ours when You or the partner holds it, theirs when an opponent does.
#pragma once

#include "model/card.h"

inline bool IsOurSeat(int seat) { return seat % 2 == 1; }
// The contract's side; neither while nobody holds one (holder 0).
inline bool ContractIsOurs(int holder) { return holder != 0 && IsOurSeat(holder); }
inline bool ContractIsTheirs(int holder) { return holder != 0 && !IsOurSeat(holder); }

// The seat before (the right-hand opponent), after (the left-hand opponent) and opposite.
inline int PreviousSeat(int seat) { return (seat + 2) % 4 + 1; }
inline int NextSeat(int seat) { return seat % 4 + 1; }
inline int PartnerOf(int seat) { return (seat + 1) % 4 + 1; }

// The number of `seat`'s bid in the round that `firstBidder` opens with number `round`.
inline int BidNumberOf(int seat, int firstBidder, int round) {
  return round + (seat - firstBidder + 4) % 4;
}

// The other seats of a round on either side of the user's turn, in bidding order.
struct RoundAroundUser {
  int before[3] = {};
  int beforeCount = 0;
  int after[3] = {};
  int afterCount = 0;
};
inline RoundAroundUser RoundAround(int firstBidder) {
  RoundAroundUser r;
  for (int k = 0; k < 4; ++k) {
    const int seat = (firstBidder - 1 + k) % 4 + 1;
    if (seat == Seat::You) {
      continue;
    } else if (seat >= firstBidder && firstBidder != Seat::You) {
      r.before[r.beforeCount++] = seat;
    } else {
      r.after[r.afterCount++] = seat;
    }
  }
  return r;
}

// What the auction panel lets the user call: nobody bids after a double; he may double
// the opponents' contract, and redouble when they have doubled ours.
struct CallRights {
  bool bid = false;
  bool dbl = false;
  bool redouble = false;
};
inline CallRights UserCallRights(int holder, bool doubled, bool redoubled) {
  CallRights r;
  r.bid = !doubled;
  if (ContractIsOurs(holder)) {
    r.redouble = doubled && !redoubled;
  } else {
    r.dbl = holder != 0;
  }
  return r;
}
