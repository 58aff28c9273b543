// What the threads that send the user's moves and fetch his dealt cards hand back to the
// table window. Each thread sets its result byte to 0 when it starts and to the result of
// its request (1 accepted, 0 failed) before it posts its message; the table window reads
// the byte (and the fetched cards) only when that message has arrived, so the queue
// orders the write before the read.
#pragma once
#include "model/hand.h"
#include "win_types.h"

extern BYTE g_BidSentOk;            // WM_APP_BID_SENT
extern BYTE g_MoveSentOk;           // WM_APP_MOVE_SENT
extern BYTE g_AnnouncementSentOk;   // WM_APP_ANNOUNCEMENT_SENT
extern BYTE g_BoySentOk;            // WM_APP_BOY_SENT
extern BYTE g_ShowSentOk;           // WM_APP_SHOW_SENT
extern BYTE g_MyCardsOk;            // WM_APP_MY_CARDS_RECEIVED
extern Hand g_MyCards;              // the user's dealt cards as received (groups 0 to 3)
extern int g_DealNumberToFetch;     // the deal whose cards are fetched
