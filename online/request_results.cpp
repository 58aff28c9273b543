/*
 * Carries each of the user's requests to the server on a thread of its own. A Start function fills
 * a heap record on the calling thread and passes it to its thread procedure, which hands it to the
 * shared Run template together with the result byte, the message and the Connection call to make.
 * Run owns the record from then on, makes the call, stores the byte and posts the message. The
 * record holds all the thread needs about the move, so the caller's data may change meanwhile.
 */
#include "online/request_results.h"

#include <memory>

#include "afx_thread.h"
#include "online/connection.h"
#include "support/app_messages.h"
#include "window_api.h"

std::atomic<BYTE> g_BidSentOk{0};
std::atomic<BYTE> g_MoveSentOk{0};
std::atomic<BYTE> g_AnnouncementSentOk{0};
std::atomic<BYTE> g_BoySentOk{0};
std::atomic<BYTE> g_ShowSentOk{0};
std::atomic<BYTE> g_MyCardsOk{0};
// Not atomic: the fetching thread fills it before its message is posted, and the window should
// read it only on that message.
Hand g_MyCards;
int g_DealNumberToFetch = 0;

namespace {

// One move on its way: a copy of what the table window handed over.
struct MoveToSend {
  HWND window = nullptr;
  Connection::CancelFlag cancel;
  int moveNumber = 0;
  Bid bid;
  Card card;
  bool kemo = false;
  int value = 0;  // announcement kind, height or deal number
  Card cards[kMaxShownCards];
  int count = 0;
};

// The cancel flag is taken now, not when the thread gets going, so the request stays tied to the
// flag that was current when the move was made. With numbered false the kind is not used and
// moveNumber stays 0.
std::unique_ptr<MoveToSend> NewMove(HWND window, MoveKind kind, bool numbered = true) {
  auto move = std::make_unique<MoveToSend>();
  move->window = window;
  move->cancel = g_Connection.CurrentCancelFlag();
  if (numbered) move->moveNumber = g_Connection.TakeMoveNumber(kind);
  return move;
}

bool Start(AFX_THREADPROC proc, std::unique_ptr<MoveToSend> move) {
  if (AfxBeginThread(proc, move.get()) == nullptr) return false;
  // Released only after a successful start; on failure the unique_ptr still frees the record. The
  // thread may already have deleted it by now, which does no harm because release does not touch
  // the object.
  move.release();  // the thread frees it
  return true;
}

// Runs the request and reports it, unless it was cancelled or the thread stopped.
template <class Request>
UINT Run(LPVOID param, std::atomic<BYTE>& result, UINT message, Request request) {
  std::unique_ptr<MoveToSend> move(static_cast<MoveToSend*>(param));
  bool ok = false;
  {
    // The scope ties the cancel flag to this one request and closes before the outcome is looked
    // at.
    Connection::RequestScope scope(move->cancel);
    ok = request(*move);
  }
  if (move->cancel->load() || platform::thread::StopRequested()) return 0;
  // Stored before the message is posted, so the handler finds the byte already set.
  result = ok ? 1 : 0;
  ::PostMessageA(move->window, message, ok ? 1 : 0, 0);
  return 0;
}

}  // namespace

bool StartSendBid(HWND window, const Bid& bid) {
  auto move = NewMove(window, MoveKind::Say);
  move->bid = bid;
  return Start(SendBidThreadProc, std::move(move));
}

bool StartSendMove(HWND window, Card card, bool kemo) {
  auto move = NewMove(window, MoveKind::Play);
  move->card = card;
  move->kemo = kemo;
  return Start(SendMoveThreadProc, std::move(move));
}

bool StartSendAnnouncement(HWND window, int announcement) {
  auto move = NewMove(window, MoveKind::SayOut);
  move->value = announcement;
  return Start(SendAnnouncementThreadProc, std::move(move));
}

bool StartSendBoy(HWND window, int height) {
  auto move = NewMove(window, MoveKind::Boy);
  move->value = height;
  return Start(SendBoyThreadProc, std::move(move));
}

bool StartSendShow(HWND window, const Card* cards, int count) {
  auto move = NewMove(window, MoveKind::Show);
  // Keeps the copy inside the record's array: -1 becomes 0, and cards beyond kMaxShownCards are
  // dropped.
  move->count = count < 0 ? 0 : (count > kMaxShownCards ? kMaxShownCards : count);
  for (int i = 0; i < move->count; ++i) move->cards[i] = cards[i];
  return Start(SendShowThreadProc, std::move(move));
}

bool StartGetMyCards(HWND window) {
  auto move = NewMove(window, MoveKind::Say, false);
  // The deal number is copied on the calling thread, so a later change of the global does not
  // affect this fetch.
  move->value = g_DealNumberToFetch;
  return Start(GetMyCardsThreadProc, std::move(move));
}

UINT SendBidThreadProc(LPVOID param) {
  return Run(param, g_BidSentOk, WM_APP_BID_SENT,
             [](MoveToSend& m) { return g_Connection.Say(m.bid, m.moveNumber); });
}

UINT SendMoveThreadProc(LPVOID param) {
  return Run(param, g_MoveSentOk, WM_APP_MOVE_SENT,
             [](MoveToSend& m) { return g_Connection.Play(m.card, m.kemo, m.moveNumber); });
}

UINT SendAnnouncementThreadProc(LPVOID param) {
  return Run(param, g_AnnouncementSentOk, WM_APP_ANNOUNCEMENT_SENT,
             [](MoveToSend& m) { return g_Connection.SayOut(m.value, m.moveNumber); });
}

UINT SendBoyThreadProc(LPVOID param) {
  return Run(param, g_BoySentOk, WM_APP_BOY_SENT,
             [](MoveToSend& m) { return g_Connection.SayBoy(m.value, m.moveNumber); });
}

UINT SendShowThreadProc(LPVOID param) {
  return Run(param, g_ShowSentOk, WM_APP_SHOW_SENT,
             [](MoveToSend& m) { return g_Connection.Show(m.cards, m.count, m.moveNumber); });
}

UINT GetMyCardsThreadProc(LPVOID param) {
  return Run(param, g_MyCardsOk, WM_APP_MY_CARDS_RECEIVED, [](MoveToSend& m) {
    // Received into a local hand, so a failed fetch leaves g_MyCards as it was.
    Hand hand;
    if (!g_Connection.GetMyCards(m.value, hand)) return false;
    g_MyCards = hand;
    return true;
  });
}
