#include "table/child_view.h"

#include "model/card_size.h"
#include "support/app_messages.h"
#include "support/process_message.h"
#include "table/table_timers.h"
#include "cards.h"

namespace {
// The status bar's best-bid pane, whose command update the table window handles.
constexpr UINT kStatusPaneId = 101;
}  // namespace

BEGIN_MESSAGE_MAP(CChildView, CWnd)
  ON_WM_PAINT()
  ON_WM_LBUTTONDOWN()
  ON_WM_TIMER()
  ON_WM_SETFOCUS()
  ON_WM_MOUSEMOVE()
  ON_WM_CREATE()
  ON_WM_SETCURSOR()
  ON_UPDATE_COMMAND_UI(kStatusPaneId, UpdateStatusPane)
  ON_MESSAGE(WM_APP_BID_CHOSEN, OnBidChosen)
  ON_MESSAGE(WM_APP_BID_SENT, OnBidSent)
  ON_MESSAGE(WM_APP_MOVE_SENT, OnMoveSent)
  ON_MESSAGE(WM_APP_ANNOUNCEMENT_SENT, OnAnnouncementSent)
  ON_MESSAGE(WM_APP_BOY_SENT, OnBoySent)
  ON_MESSAGE(WM_APP_SHOW_SENT, OnShowSent)
  ON_MESSAGE(WM_APP_MY_CARDS_RECEIVED, OnMyCardsReceived)
  ON_MESSAGE(WM_APP_CARD_BACK_CHOSEN, OnCardBackChosen)
  ON_MESSAGE(WM_APP_NAMES_CHANGED, OnNamesChanged)
  ON_MESSAGE(WM_APP_ANIM_SPEED_CHOSEN, OnAnimSpeedChosen)
  ON_MESSAGE(WM_APP_NEW_GAME, OnNewGameRequest)
  ON_WM_KEYDOWN()
END_MESSAGE_MAP()

// Every field starts with the value given where it is declared: the idle, empty table
// of a program that has played no game yet. The card library reports the card size
// before any window exists, so the first painting can lay out the board.
CChildView::CChildView() { cdtInit(&g_CardWidth, &g_CardHeight); }

CChildView::~CChildView() = default;

BOOL CChildView::PreCreateWindow(CREATESTRUCT& cs) {
  if (!CWnd::PreCreateWindow(cs)) return FALSE;
  cs.dwExStyle |= WS_EX_CLIENTEDGE;
  cs.style &= ~static_cast<LONG>(WS_BORDER);
  cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
                                     ::LoadCursorA(nullptr, IDC_ARROW),
                                     reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1), nullptr);
  return TRUE;
}

int CChildView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  return CWnd::OnCreate(lpCreateStruct) == -1 ? -1 : 0;
}

// Timers that carry the game from step to step. Each known timer is killed before its
// step runs, so a step that waits in a message loop cannot see its own timer again.
void CChildView::OnTimer(UINT_PTR nIDEvent) {
  switch (nIDEvent) {
    case TIMER_OPEN_GAME_MENU:
    case TIMER_OPEN_HELP_MENU:
      OnMenuTimer(nIDEvent);
      return;
    case TIMER_START_TRICK:
      KillTimer(nIDEvent);
      StartTrick();
      return;
    case TIMER_TRICK_DONE:
      OnTrickDone();
      return;
    case TIMER_USER_ANNOUNCES:
      KillTimer(nIDEvent);
      OnUserAnnounce();
      return;
    case TIMER_DEAL_SCORED:
      KillTimer(nIDEvent);
      // Equal totals at or above the target play on.
      if (GameIsOver()) {
        GameOver();
        return;
      }
      try {
        StartDeal();
      } catch (const NewGameStarted&) {
        g_NewGameRequested = 1;  // the message step that dispatched us throws again
      }
      return;
    default:
      return;  // not a timer of the game
  }
}

LRESULT CChildView::OnAnimSpeedChosen(WPARAM, LPARAM) {
  m_fastAnimation = m_animSpeedDialog.m_normalSpeed != 0;
  return 0;
}
