// The moves of seats held by people in an online game. The online client implements this
// interface with its polls of the game server's per-player files and installs it once at
// start-up; a seat player set remote (CAutoPlayer::SetLocal(false)) then hands each of its
// waiting entry points to it. Each wait blocks the game code in a nested message loop
// until the seat's file shows a new move, with no limit; only a new-game request ends it
// early, by NewGameStarted passing through the wait and the entry point. The seat is
// passed in for its server number (m_serverPlayer) and its window, which receives the
// pause timer TIMER_REMOTE_POLL.
//
// While nothing is installed no seat is remote: every seat is played by the computer.
#pragma once

#include "model/bid.h"
#include "model/card.h"

class CAutoPlayer;

class RemoteSeatMoves {
 public:
  virtual ~RemoteSeatMoves() = default;
  // The seat's next bid, card (with the kemo announced with it), announcement kind,
  // height and shown cards (into list[1] to list[*count], at most 9).
  virtual Bid AwaitBid(CAutoPlayer& seat) = 0;
  virtual Card AwaitCard(CAutoPlayer& seat, bool* kemo) = 0;
  virtual int AwaitAnnouncement(CAutoPlayer& seat) = 0;
  virtual int AwaitHeight(CAutoPlayer& seat) = 0;
  virtual void AwaitShownCards(CAutoPlayer& seat, Card* list, int* count) = 0;
  // The table skipped the seat's bid or its height answer: the count of the seat's moves
  // on the server moves on past it.
  virtual void SkipBid(CAutoPlayer& seat) = 0;
  virtual void SkipHeight(CAutoPlayer& seat) = 0;
};

// Installs the program's remote waits (null: none). The object must outlive every seat
// player's use of it.
void SetRemoteSeatMoves(RemoteSeatMoves* moves);
RemoteSeatMoves* GetRemoteSeatMoves();
