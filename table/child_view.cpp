#include "table/child_view.h"

#include "model/card_size.h"
#include "cards.h"

// Every field starts with the value given where it is declared: the idle, empty table
// of a program that has played no game yet. The card library reports the card size
// before any window exists, so the first painting can lay out the board.
CChildView::CChildView() { cdtInit(&g_CardWidth, &g_CardHeight); }

CChildView::~CChildView() = default;

BEGIN_MESSAGE_MAP(CChildView, CWnd)
  ON_WM_PAINT()
END_MESSAGE_MAP()
