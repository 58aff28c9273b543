// The seats' voices: which file each voice plays, how (synchronously, asynchronously,
// without cutting off another sound) and the pause after it.
#include "armscii.h"
#include "sound_api.h"
#include "table/child_view.h"
#include "table/table_timers.h"
#include "table/timer_wait.h"
#include "table/voice_files.h"

namespace {

// The user's height waits for a sound still playing in steps of this length, at most
// kHeightVoiceWaitSteps of them (about two seconds in all).
constexpr UINT kHeightVoiceWaitStep = 100;
constexpr int kHeightVoiceWaitSteps = 20;

// Plays a voice file; nothing for a voice that has no file name.
void PlayVoice(const CString& path, UINT mode) {
  if (!path.IsEmpty()) ::sndPlaySoundA(path, mode);
}

bool IsAnnouncedKind(int kind) {
  return kind >= AnnouncementKind::Terz && kind <= AnnouncementKind::TwoFourOfAKinds;
}

}  // namespace

void CChildView::VoicePause(UINT delayMs) {
  if (!m_hWnd) return;
  AwaitTimerTick(this, TIMER_VOICE_PAUSE, delayMs);
  KillTimer(TIMER_VOICE_PAUSE);
}

void CChildView::ShowBubble(int seat, const CString& text) {
  m_bubbleText[seat] = text;
  if (!m_hWnd) return;
  CClientDC dc(this);
  DrawBubble(&dc, seat);
}

void CChildView::PlayKemoVoiceYou() { PlayKemoVoice(Seat::You); }
void CChildView::PlayKemoVoiceOpponent1() { PlayKemoVoice(Seat::Opponent1); }
void CChildView::PlayKemoVoicePartner() { PlayKemoVoice(Seat::Partner); }
void CChildView::PlayKemoVoiceOpponent2() { PlayKemoVoice(Seat::Opponent2); }

// In the first trick the game waits for the kemo, since the announcements of that trick
// follow; later it plays on while the cards are played.
void CChildView::PlayKemoVoice(int seat) {
  if (!m_soundOn) return;
  PlayVoice(KemoVoicePath(seat), m_trickNumber == 1 ? SND_SYNC : SND_ASYNC);
}

void CChildView::PlayAnnouncementVoiceYou() { PlayAnnouncementVoice(Seat::You); }
void CChildView::PlayAnnouncementVoiceOpponent1() { PlayAnnouncementVoice(Seat::Opponent1); }
void CChildView::PlayAnnouncementVoicePartner() { PlayAnnouncementVoice(Seat::Partner); }
void CChildView::PlayAnnouncementVoiceOpponent2() { PlayAnnouncementVoice(Seat::Opponent2); }

void CChildView::PlayAnnouncementVoice(int seat) {
  if (!m_soundOn || !IsAnnouncedKind(m_announcementKind[seat])) return;
  PlayVoice(AnnouncementVoicePath(seat, m_announcementKind[seat]), SND_SYNC);
  VoicePause(kShortVoicePause);
}

void CChildView::SayBoyOpponent1() { SayBoy(Seat::Opponent1); }
void CChildView::SayBoyPartner() { SayBoy(Seat::Partner); }
void CChildView::SayBoyOpponent2() { SayBoy(Seat::Opponent2); }

void CChildView::SayBoy(int seat) {
  ShowBubble(seat, kHeightQuestionWords);
  if (!m_soundOn) return;
  PlayVoice(HeightQuestionVoicePath(seat), SND_SYNC);
  VoicePause(kShortVoicePause);
}

void CChildView::SayMineIsFromTrumpOpponent1() { SayMineIsFromTrump(Seat::Opponent1); }
void CChildView::SayMineIsFromTrumpPartner() { SayMineIsFromTrump(Seat::Partner); }
void CChildView::SayMineIsFromTrumpOpponent2() { SayMineIsFromTrump(Seat::Opponent2); }

void CChildView::SayMineIsFromTrump(int seat) {
  ShowBubble(seat, kMineIsFromTrumpWords);
  if (!m_soundOn) return;
  PlayVoice(MineIsFromTrumpVoicePath(seat), SND_SYNC);
  VoicePause(kLongVoicePause);
}

void CChildView::PlayCancelVoice() {
  if (!m_soundOn) return;
  PlayVoice(WithdrawalVoicePath(), SND_SYNC);
  VoicePause(kShortVoicePause);
}

void CChildView::PlayHeightVoice(int seat) {
  if (!m_soundOn) return;
  const CString path = HeightVoicePath(seat, m_height[seat]);
  if (seat != Seat::You) {
    PlayVoice(path, SND_SYNC);
  } else if (!path.IsEmpty()) {
    // Refused while another sound plays. The wait takes only the table's pause ticks, so
    // nothing of the game can run in the middle of the height exchange.
    for (int step = 0; !::sndPlaySoundA(path, SND_NOSTOP); ++step) {
      if (step == kHeightVoiceWaitSteps) break;  // still playing: the height goes unsaid
      VoicePause(kHeightVoiceWaitStep);
    }
  }
  VoicePause(kShortVoicePause);
}

void CChildView::StartBoyVoice(int seat) {
  if (!m_soundOn) return;
  PlayVoice(HeightQuestionVoicePath(seat), SND_ASYNC);
}

void CChildView::PlayBidVoiceYou() {
  if (!m_soundOn) return;
  PlayVoice(BidVoicePath(Seat::You, m_lastBid[Seat::You]), SND_SYNC);
  VoicePause(kLongVoicePause);
}

void CChildView::PlaySeatBidVoice(int seat, int kind) {
  if (!m_soundOn) return;
  Bid spoken = m_lastBid[seat];
  if (kind != -1) spoken.kind = kind;
  PlayVoice(BidVoicePath(seat, spoken), SND_SYNC);
}
