/*
 * Turns both sides' end-of-deal points into tens and adds them to running totals, with
 * ScoreContract first deciding whether the contract was made.
 */
#include "model/deal_score.h"

#include <algorithm>
#include <climits>

int CardTens(int points) { return points / 10 + (points % 10 > 5 ? 1 : 0); }

int ContractMultiplier(bool doubled, bool redoubled) {
  if (!doubled) return 1;
  return redoubled ? 4 : 2;
}

DealGains ScoreContract(const SideTally& holder, const SideTally& other, int value, bool kaput,
                        bool doubled, bool redoubled) {
  const long long v = value;
  const long long m = ContractMultiplier(doubled, redoubled);
  const long long holderTens = holder.announcementPoints / 10;
  const long long otherTens = other.announcementPoints / 10;

  DealGains gains;
  gains.made = static_cast<long long>(holder.cardPoints) + holder.announcementPoints >= 10 * v &&
               (!kaput || holder.tookAll);
  if (!gains.made) {
    gains.other = otherTens + holderTens + v * m + kDealTens;
  } else if (doubled) {
    gains.holder = holderTens + otherTens + v * m + kDealTens;
  } else {
    const int otherCardTens = CardTens(other.cardPoints);
    // Only the other side's card points are rounded and the holder takes the rest, so the two
    // shares add up to 16. At value 9 with 100 card points against 62 and no announcements, the
    // other side gets 6 and the holder 9 + 10 = 19.
    gains.holder = holderTens + v + (holder.tookAll ? kAllTricksTens : kDealTens - otherCardTens);
    gains.other = otherCardTens + otherTens;
  }
  return gains;
}

int AddToTotal(int total, long long gain) {
  return static_cast<int>(std::clamp<long long>(total + gain, INT_MIN, INT_MAX));
}
