// The declarations of the first trick against the computer: the user's (by key or menu
// item) and each seat's in its turn, with the height questions and answers they start,
// and the saying of a height with the answer that an equal height lies in trumps.
#include "model/announcement_texts.h"
#include "model/announcements.h"
#include "table/child_view.h"
#include "table/voice_files.h"

namespace {

constexpr int kGaveUp = 1;  // m_height of a seat that gave up without saying its height

bool IsFourKind(int kind) { return AnnouncementClass(kind) == 4; }

// The seat that plays with `seat`.
int PartnerOf(int seat) { return (seat + 1) % 4 + 1; }

}  // namespace

int CChildView::HeldKind(int seat) const {
  if (seat == Seat::You || !m_offline) return m_announcementKind[seat];
  return m_heldAnnouncementKind[seat];
}

int CChildView::AskHeight(int seat) { return SeatPlayer(seat).GetAnnouncementHeight(); }

void CChildView::OnUserAnnounce() {
  m_userAnnouncementPending = false;
  const int kind = m_announcementKind[Seat::You];
  ShowBubble(Seat::You, AnnouncementText(kind, false));
  PlayAnnouncementVoiceYou();
  m_announcingAllowed = false;
  const bool fours = IsFourKind(kind);
  auto competes = [&](int seat) { return IsAnnouncementClassHighest(kind, HeldKind(seat)); };
  // An opponent's height need not be asked when the partner's height already beats it.
  auto partnerBeats = [&](int opponent) {
    return IsAnnouncementClassHighest(HeldKind(opponent), HeldKind(Seat::Partner)) &&
           AnnouncementValueBeats(m_height[Seat::Partner], m_height[opponent], fours);
  };

  if (m_leader == Seat::You) {
    // Nobody has declared yet: the first opponent whose combination competes asks.
    if (competes(Seat::Opponent1)) {
      HeightExchangeOpponent1();
    } else if (competes(Seat::Opponent2)) {
      HeightExchangeOpponent2();
    }
    return;
  }
  if (competes(Seat::Opponent2) && !partnerBeats(Seat::Opponent2)) {
    HeightExchangeOpponent2();
  } else if (competes(Seat::Opponent1) && !partnerBeats(Seat::Opponent1)) {
    HeightExchangeOpponent1();
  }
}

void CChildView::DeclareInFirstTrick(int seat) {
  const int kind = m_heldAnnouncementKind[seat];
  m_announcementKind[seat] = kind;
  const bool hadBubble = !m_bubbleText[seat].IsEmpty();
  ShowBubble(seat, AnnouncementText(kind, false));
  // Nothing to declare empties the bubble, and an empty bubble is not drawn: the one the
  // seat showed before (its height question) is erased.
  if (kind == AnnouncementKind::None && hadBubble && m_hWnd)
    InvalidateRect(BubbleOf(Layout(), seat).area, TRUE);
  PlayAnnouncementVoice(seat);
  if (kind == AnnouncementKind::None || m_height[seat] != 0) return;
  const bool fours = IsFourKind(kind);
  if (seat == Seat::Partner) {
    PartnerDeclares(kind, fours);
    return;
  }

  // An opponent declares: the partner asks when his combination competes, then the
  // opponent's partner may have to say his height against the partner's.
  const int mate = PartnerOf(seat);
  if (m_height[Seat::Partner] == kGaveUp ||
      !IsAnnouncementClassHighest(kind, m_heldAnnouncementKind[Seat::Partner]))
    return;
  SayBoyPartner();
  m_height[seat] = AskHeight(seat);
  SayHeight(seat);
  const int partners = AskHeight(Seat::Partner);
  if (AnnouncementValueBeats(m_height[seat], partners, fours)) {
    m_height[Seat::Partner] = kGaveUp;
  } else {
    m_height[Seat::Partner] = partners;
    SayHeightPartner();
  }
  if (!IsAnnouncementClassHighest(kind, m_heldAnnouncementKind[mate])) return;
  if (m_height[Seat::Partner] == kGaveUp) {
    m_height[mate] = kGaveUp;
    return;
  }
  const int mates = AskHeight(mate);
  if (AnnouncementValueBeats(m_height[Seat::Partner], mates, fours)) {
    m_height[mate] = kGaveUp;
  } else {
    m_height[mate] = mates;
    SayHeight(mate);
  }
}

void CChildView::PartnerDeclares(int kind, bool fours) {
  int& mine = m_height[Seat::Partner];
  if (m_height[Seat::Opponent2] != kGaveUp &&
      IsAnnouncementClassHighest(kind, m_heldAnnouncementKind[Seat::Opponent2])) {
    SayBoyOpponent2();
    mine = AskHeight(Seat::Partner);
    SayHeightPartner();
    const int theirs = AskHeight(Seat::Opponent2);
    if (AnnouncementValueBeats(mine, theirs, fours)) {
      m_height[Seat::Opponent2] = kGaveUp;
    } else {
      m_height[Seat::Opponent2] = theirs;
      SayHeightOpponent2();
    }
  }
  if (m_height[Seat::Opponent1] == kGaveUp ||
      !IsAnnouncementClassHighest(kind, m_heldAnnouncementKind[Seat::Opponent1]))
    return;
  if (mine == 0) {
    SayBoyOpponent1();
    mine = AskHeight(Seat::Partner);
    SayHeightPartner();
  }
  const int theirs = AskHeight(Seat::Opponent1);
  if (AnnouncementValueBeats(mine, theirs, fours)) {
    m_height[Seat::Opponent1] = kGaveUp;
  } else {
    m_height[Seat::Opponent1] = theirs;
    SayHeightOpponent1();
  }
}

void CChildView::SayHeightYou() {
  ShowBubble(Seat::You, HeightText(m_height[Seat::You]));
  PlayHeightVoice(Seat::You);
  AnswerEqualHeight(Seat::You);
}

void CChildView::SayHeightOpponent1() { SayHeight(Seat::Opponent1); }
void CChildView::SayHeightPartner() { SayHeight(Seat::Partner); }
void CChildView::SayHeightOpponent2() { SayHeight(Seat::Opponent2); }

void CChildView::SayHeight(int seat) {
  if (seat == Seat::You) {
    SayHeightYou();
    return;
  }
  int& height = m_height[seat];
  if (height < 0) {
    // A height in trumps is said as the plain rank first, unless an opponent has said
    // that rank already: then the trump height is said at once.
    const int first = seat == Seat::Partner ? Seat::Opponent1 : Seat::You;
    const int second = seat == Seat::Partner ? Seat::Opponent2 : Seat::Partner;
    if (m_height[first] != -height && m_height[second] != -height) {
      height = -height;
      m_heightSaid[seat] = true;
    }
  }
  ShowBubble(seat, HeightText(height));
  PlayHeightVoice(seat);
  AnswerEqualHeight(seat);
}

void CChildView::AnswerEqualHeight(int speaker) {
  const bool ours = speaker == Seat::You || speaker == Seat::Partner;
  const int answering[2] = {ours ? Seat::Opponent1 : Seat::Partner,
                            ours ? Seat::Opponent2 : 0};
  for (int seat : answering) {
    if (seat == 0 || !m_heightSaid[seat] || m_height[seat] != m_height[speaker]) continue;
    m_height[seat] = -m_height[seat];
    m_heightSaid[seat] = false;
    SayMineIsFromTrump(seat);
  }
}
