/*
 * Builds the list of positions for a card slide. PlayedCardPath and CollectionPath choose start,
 * target and step from the board layout and the seat, and SlidePath does the stepping for both; an
 * unknown seat gives an empty path.
 */
#include "table/slide_paths.h"

#include "model/card.h"

std::vector<CPoint> SlidePath(CPoint start, CPoint target, CPoint step, bool alongX) {
  auto along = [alongX](POINT p) { return alongX ? p.x : p.y; };
  const int direction = along(step) > 0 ? 1 : -1;
  std::vector<CPoint> path;
  // A zero step along the axis would never reach the target and the loop below would not end, so
  // it gives no path.
  if ((along(start) - along(target)) * direction > 0 || along(step) == 0) return path;
  CPoint p = start;
  path.push_back(p);
  while (p != target) {
    p.Offset(step.x, step.y);
    // Sets both coordinates, ending any sideways error too. From x 2 to 500 by 300 the positions
    // are 2, 302 and 500, as 602 would overshoot.
    if ((along(p) - along(target)) * direction >= 0) p = target;
    path.push_back(p);
  }
  return path;
}

std::vector<CPoint> PlayedCardPath(const BoardLayout& b, int seat, int userSlot) {
  const CPoint target = TableCardOrigin(b, seat);
  switch (seat) {
    case Seat::You: {
      const CPoint start(b.X0 + kSlotStep * (userSlot - 1), b.B - b.H - 2);
      // The sideways step spreads the way over (height / 150) steps while the card rises
      // by 200 a step, so it covers less than a straight line and the landing makes up
      // the rest.
      const float f = static_cast<float>(start.y - target.y) / 150;
      // With 300 to rise and 100 to go across, f is 2 and dx 50: the first step moves 50 across,
      // the second lands on the target. A zero rise skips the division.
      const int dx = f != 0 ? static_cast<int>(static_cast<float>(target.x - start.x) / f) : 0;
      return SlidePath(start, target, CPoint(dx, -200), false);
    }
    case Seat::Opponent1: return SlidePath(CPoint(2, b.cy), target, CPoint(300, 0), true);
    case Seat::Partner: return SlidePath(CPoint(b.cx + 5, b.T + 2), target, CPoint(0, 200), false);
    case Seat::Opponent2:
      return SlidePath(CPoint(b.R - b.W - 2, b.cy + 10), target, CPoint(-300, 0), true);
    default: return {};
  }
}

std::vector<CPoint> CollectionPath(const BoardLayout& b, int winner) {
  const CPoint middle(b.cx, b.cy);
  switch (winner) {
    case Seat::You: return SlidePath(middle, CPoint(b.cx, b.B - b.H - 2), CPoint(0, 150), false);
    case Seat::Opponent1: return SlidePath(middle, CPoint(b.L + 2, b.cy), CPoint(-200, 0), true);
    case Seat::Partner: return SlidePath(middle, CPoint(b.cx, b.T + 2), CPoint(0, -150), false);
    case Seat::Opponent2:
      return SlidePath(middle, CPoint(b.R - b.W - 2, b.cy), CPoint(200, 0), true);
    default: return {};
  }
}
