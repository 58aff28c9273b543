// The card library: it reports the card size and draws one card at a time into a device
// context, at once and clipped by the DC. Cards are numbered suit + 4 * (rank - 1) with
// the ace as rank 1 and the suits clubs 0, diamonds 1, hearts 2, spades 3; backs are 54
// to 65. The pictures are drawn once and copied from then on; cdtInit has them all drawn
// ahead on a thread of the library's own, so that the first deal finds them ready.
#pragma once
#include "win_types.h"

// Stores the card size in pixels (71 x 96) in *width and *height (either may be null)
// and starts making the pictures ahead. Always TRUE.
BOOL cdtInit(int* width, int* height);

// Draws at (x, y) of `dc`, in DC coordinates:
//   mode 0  the face of card 0 to 51
//   mode 1  back design 54 to 65
//   mode 2  the highlighted form of face 0 to 51
//   mode 4  the card rectangle filled with `background` (card is not looked at)
// In modes 0 to 2 the rounded corners around the picture are filled with `background`.
// A mode or card outside these, or an unknown DC, draws nothing and gives FALSE.
BOOL cdtDraw(HDC dc, int x, int y, int card, int mode, COLORREF background);

// Stops making pictures ahead and frees them. A later cdtDraw draws them again (on first
// use, or ahead after another cdtInit).
void cdtTerm();

namespace platform::cards {
// The number of pictures ready in the cache (of 52 faces, 52 highlighted faces and 12
// backs).
int PicturesReady();
}  // namespace platform::cards
