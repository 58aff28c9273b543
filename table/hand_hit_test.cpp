/*
 * Turns a click into a slot number from the layout and the slot states alone; the caller stores
 * the change or plays the card. Both entry points reject an x outside the row, pick a y range, and
 * share one scan that differs only in the states it accepts.
 */
#include "table/hand_hit_test.h"

namespace {

bool InRow(const BoardLayout& b, int x) {
  return x >= b.X0 && x <= b.R - (b.R - b.L - b.W - 7 * kSlotStep) / 2;
}

// The top-most slot whose x range holds x and whose state passes `wanted`.
template <class Wanted>
int TopSlotAt(const BoardLayout& b, const int* slotState, int x, Wanted wanted) {
  // With W = 70 and a step of 30, x = X0 + 65 lies within slots 1, 2 and 3: slot 3 wins, or slot 2
  // if the state of slot 3 is not wanted.
  for (int slot = 8; slot >= 1; --slot) {
    const int left = b.X0 + kSlotStep * (slot - 1);
    if (x >= left && x <= left + b.W && wanted(slotState[slot])) return slot;
  }
  return 0;
}

bool InHandOrRaised(int state) {
  return state == SlotState::InHand || state == SlotState::Raised;
}

}  // namespace

SlotChange SelectionClick(const BoardLayout& b, const int* slotState, int x, int y) {
  if (!InRow(b, x)) return {};
  if (y >= b.B - b.H - 2 && y <= b.B - 27) {
    if (int slot = TopSlotAt(b, slotState, x, InHandOrRaised))
      return {slot, slotState[slot] == SlotState::InHand ? SlotState::Raised : SlotState::InHand};
  }
  if (y >= b.B - b.H - 27 && y <= b.B - b.H - 2) {
    if (int slot = TopSlotAt(b, slotState, x, [](int s) { return s == SlotState::Raised; }))
      return {slot, SlotState::InHand};
  }
  if (y >= b.B - 27 && y <= b.B - 2) {
    if (int slot = TopSlotAt(b, slotState, x, [](int s) { return s == SlotState::InHand; }))
      return {slot, SlotState::Raised};
  }
  return {};
}

int PlayedSlotAt(const BoardLayout& b, const int* slotState, int x, int y) {
  if (!InRow(b, x) || y < b.B - b.H - 2 || y > b.B - 2) return 0;
  return TopSlotAt(b, slotState, x, InHandOrRaised);
}
