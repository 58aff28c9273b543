#include "table/child_view.h"

#include "model/card_size.h"
#include "cards.h"

// Every field starts with the value given where it is declared: the idle, empty table
// of a program that has played no game yet. The card library reports the card size
// before any window exists, so the first painting can lay out the board.
CChildView::CChildView() { cdtInit(&g_CardWidth, &g_CardHeight); }

CChildView::~CChildView() = default;

void CChildView::OnTimer(UINT_PTR id) { OnMenuTimer(id); }

BEGIN_MESSAGE_MAP(CChildView, CWnd)
  ON_WM_PAINT()
  ON_WM_LBUTTONDOWN()
  ON_WM_TIMER()
  ON_WM_MOUSEMOVE()
  ON_WM_SETCURSOR()
  ON_WM_KEYDOWN()
END_MESSAGE_MAP()
