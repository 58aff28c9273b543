#include "seats/auto_player.h"

CAutoPlayer::CAutoPlayer(int seat) : m_biddingPosition(seat == Seat::You ? 4 : seat - 1) {}

void CAutoPlayer::TrickEnded() {}

void CAutoPlayer::TrickEnded(Card fourth) { m_trick[4] = fourth; }

void CAutoPlayer::TrickEnded(Card third, Card fourth) {
  m_trick[3] = third;
  m_trick[4] = fourth;
}

void CAutoPlayer::TrickEnded(Card second, Card third, Card fourth) {
  m_trick[2] = second;
  m_trick[3] = third;
  m_trick[4] = fourth;
}
