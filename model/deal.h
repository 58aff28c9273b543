// Card-library numbering of cards and the random deal.
#pragma once

#include "model/card.h"
#include "model/hand.h"

// Card faces of the card library (also used on the wire with the game server):
// index = L + 4 * (r - 1), L the library suit (the game's spades 2 and hearts 3
// exchanged) and r the rank with the ace counted as 1. The deck is 0 to 3 (aces) and
// 24 to 51 (sevens to kings).
int SuitRankToCardIndex(int suit, int rank);
void CardIndexToSuitRank(int index, int& suit, int& rank);

// Deals `count` cards into `hand` from `deck`, a flag per card index (non-zero: still
// to be dealt) with `remaining` flags set. Each card is the
// (RandomNumber() % remaining + 1)-th set flag in rising index order (random_source.h);
// its flag is cleared and it is appended to its suit group. The hand is left in drawing order. The deal stops early, rather than read past
// the deck or a suit group, when the deck holds fewer set flags than `remaining` says.
void DealRandomCards(DealtHand& hand, unsigned char deck[52], int remaining, int count);

// Sorts each suit group by rank number (7, 8, 9, 10, J, Q, K, A).
void SortHand(DealtHand& hand);

// The n-th card (from 1) reading the suits 0 to 3 in turn; an empty place (suit 4) when
// n is outside 1 to the number of cards.
Card GetNthCardOfHand(const DealtHand& hand, int n);
