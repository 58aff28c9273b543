// The second half of the program's start, and its main loop.
#include <ctime>

#include "dialogs/score_table.h"
#include "model/random_source.h"
#include "support/app_messages.h"
#include "support/process_message.h"
#include "support/thread_registry.h"
#include "table/child_view.h"
#include "table/program_run.h"
#include "table/settings.h"

namespace {

// The seat players' hidden windows: they only receive the seat players' poll timers.
constexpr UINT kOpponent1WindowId = 26501;
constexpr UINT kPartnerWindowId = 26502;
constexpr UINT kOpponent2WindowId = 26503;

template <class Dialog>
void CreateModeless(Dialog& dialog, CWnd* parent) {
  dialog.Create(Dialog::IDD, parent);
  g_ModelessDialogs.insert(dialog.m_hWnd);
}

}  // namespace

void EndProgram(UINT exitCode) {
  ThreadRegistry::Instance().KillAll();
  ExitProcess(exitCode);
}

void CChildView::StartUp() {
  PrepareTable();
  RunMainLoop();
  EndProgram(0);
}

void CChildView::PrepareTable() {
  SeedRandomNumbers(static_cast<unsigned>(std::time(nullptr)));

  CreateModeless(m_aboutBox, this);
  CreateModeless(m_scoreDialog, this);
  CreateModeless(m_scoreDialog.m_detailsDialog, &m_scoreDialog);  // owned by the sheet
  CreateModeless(m_lastTrickDialog, this);
  CreateModeless(m_askNewGameDialog, this);
  CreateModeless(m_chooseDeckDialog, this);
  CreateModeless(m_playersNamesDialog, this);
  CreateModeless(m_animSpeedDialog, this);

  SetFocus();
  m_dealNumber = 0;
  g_ScoreRowCount = 0;

  const CRect seatWindow(30, 30, 30, 30);
  m_opponent1Player.Create(nullptr, "1", WS_CHILD, seatWindow, this, kOpponent1WindowId);
  m_partnerPlayer.Create(nullptr, "1", WS_CHILD, seatWindow, this, kPartnerWindowId);
  m_opponent2Player.Create(nullptr, "1", WS_CHILD, seatWindow, this, kOpponent2WindowId);

  m_nameAsked = false;
  m_loggedIn = false;
  m_opponent1Player.SetServerPlayer(2);
  m_partnerPlayer.SetServerPlayer(3);
  m_opponent2Player.SetServerPlayer(4);

  ReadSettings(*this);  // the defaults first, so a missing file leaves them

  m_waitingForCards = false;
  ResetBoard();
}

void CChildView::RunMainLoop() {
  m_mainLoopRunning = true;
  MSG msg{};
  do {
    ::GetMessageA(&msg, nullptr, 0, 0);
    try {
      ProcessMessage(&msg);
    } catch (const NewGameStarted&) {
      // The running game has been abandoned on its way here; the request comes back as
      // a new-game message to an idle table.
      if (!m_idle) ResetBoard();
      PostMessage(WM_APP_NEW_GAME);
    }
  } while (msg.message != WM_QUIT);
  m_mainLoopRunning = false;
}
