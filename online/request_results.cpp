#include "online/request_results.h"

BYTE g_BidSentOk = 0;
BYTE g_MoveSentOk = 0;
BYTE g_AnnouncementSentOk = 0;
BYTE g_BoySentOk = 0;
BYTE g_ShowSentOk = 0;
BYTE g_MyCardsOk = 0;
Hand g_MyCards;
int g_DealNumberToFetch = 0;
