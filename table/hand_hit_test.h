// Where a click on the user's row of cards lands: the slot that a click flips while the
// user chooses cards to show, and the slot that a click plays. All bounds are inclusive;
// the slots are looked at from 8 down to 1, so the top-most card under the point wins.
//
// The row spans x from X0 to R - (R - L - W - 210) / 2; slot k covers x from
// X0 + 30(k - 1) to that plus W.
#pragma once
#include "table/board_layout.h"

struct SlotChange {
  int slot = 0;   // 0: no slot changes
  int state = 0;  // its new state
};

// Choosing cards to show, three zones tried in turn: y from B - H - 2 to B - 27 (where
// raised and lowered cards overlap) flips a slot in hand or raised; y from B - H - 27 to
// B - H - 2 (raised cards only) lowers a raised slot; y from B - 27 to B - 2 (lowered
// cards only) raises a slot in hand. slotState is indexed by slot 1 to 8.
SlotChange SelectionClick(const BoardLayout& b, const int* slotState, int x, int y);

// The slot in hand (lowered or raised) that a click from y B - H - 2 to B - 2 plays, 0
// for none.
int PlayedSlotAt(const BoardLayout& b, const int* slotState, int x, int y);
