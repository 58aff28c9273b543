// What the threads that send the user's moves and fetch his dealt cards hand back to the
// table window, and the threads themselves.
//
// The table window hands a move over with one of the Start functions on the
// user-interface thread: the move is copied and its move number taken there, so moves of
// one kind carry their numbers in the order they were made, whatever order the threads
// run in. The thread sends the move (repeated until the server accepts it), stores its
// result byte (1 accepted, 0 failed) and then posts its message to the window with the
// same result in wParam; the table window reads the byte (and the fetched cards) only
// when that message has arrived. A result byte is never cleared by a later thread of its
// kind, so an accepted move is never read back as a failure. A thread whose request was
// cancelled (Connection::CancelRequests: a new game, the end of the program) stores
// nothing and posts nothing.
#pragma once
#include <atomic>

#include "model/bid.h"
#include "model/card.h"
#include "model/hand.h"
#include "win_types.h"

extern std::atomic<BYTE> g_BidSentOk;            // WM_APP_BID_SENT
extern std::atomic<BYTE> g_MoveSentOk;           // WM_APP_MOVE_SENT
extern std::atomic<BYTE> g_AnnouncementSentOk;   // WM_APP_ANNOUNCEMENT_SENT
extern std::atomic<BYTE> g_BoySentOk;            // WM_APP_BOY_SENT
extern std::atomic<BYTE> g_ShowSentOk;           // WM_APP_SHOW_SENT
extern std::atomic<BYTE> g_MyCardsOk;            // WM_APP_MY_CARDS_RECEIVED
extern Hand g_MyCards;              // the user's dealt cards as received (groups 0 to 3)
extern int g_DealNumberToFetch;     // the deal whose cards are fetched

// Each starts its thread and returns true, or false when no thread could be started
// (the move is then not sent and nothing is posted). `window` receives the message.
bool StartSendBid(HWND window, const Bid& bid);                 // WM_APP_BID_SENT
bool StartSendMove(HWND window, Card card, bool kemo);          // WM_APP_MOVE_SENT
bool StartSendAnnouncement(HWND window, int announcement);     // WM_APP_ANNOUNCEMENT_SENT
bool StartSendBoy(HWND window, int height);                     // WM_APP_BOY_SENT
bool StartSendShow(HWND window, const Card* cards, int count);  // WM_APP_SHOW_SENT
// Fetches the cards of deal g_DealNumberToFetch into g_MyCards.  WM_APP_MY_CARDS_RECEIVED
bool StartGetMyCards(HWND window);

// The thread procedures; each takes the heap record a Start function made and frees it.
UINT SendBidThreadProc(LPVOID param);
UINT SendMoveThreadProc(LPVOID param);
UINT SendAnnouncementThreadProc(LPVOID param);
UINT SendBoyThreadProc(LPVOID param);
UINT SendShowThreadProc(LPVOID param);
UINT GetMyCardsThreadProc(LPVOID param);
