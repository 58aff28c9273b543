// The positions a sliding card takes: a played card from its seat's hand to the seat's
// place on the table, and the collected trick from the middle to the winner's hand.
//
// A slide moves by a fixed step along one axis (the user's card moves sideways too, by
// less than a straight line would need). A step that reaches or passes the target's
// coordinate on that axis lands exactly on the target, which is the last position. A
// start that already lies beyond the target in the step's direction gives no positions.
#pragma once
#include <vector>

#include "table/board_layout.h"

// The path from `start` to `target` by `step`, moving along x when `alongX`, else y.
std::vector<CPoint> SlidePath(CPoint start, CPoint target, CPoint step, bool alongX);

// A played card's slide: for the user from his hand slot `userSlot` (1 to 8), for the
// other seats from the edge of their hand; to the seat's table place.
std::vector<CPoint> PlayedCardPath(const BoardLayout& b, int seat, int userSlot);

// The collected trick's slide from the middle of the table to the winner's hand.
std::vector<CPoint> CollectionPath(const BoardLayout& b, int winner);
