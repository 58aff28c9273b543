// The showing of a declaration in tricks 2 and 3: the user's choice of cards with the
// show button and the check of what he shows, and the computer seats turning the cards
// of their declaration face up.
#include "afx_controls.h"
#include "armscii.h"
#include "dialog_template.h"
#include "model/announcements.h"
#include "model/deal.h"
#include "model/random_source.h"
#include "table/child_view.h"

namespace {

constexpr int kHandSize = 8;

// The show button's place: from x 195 to 345, 310 to 340 pixels below the board's top.
constexpr int kButtonLeft = 195;
constexpr int kButtonRight = 345;
constexpr int kButtonTop = 310;
constexpr int kButtonBottom = 340;
constexpr float kButtonFontSize = 9.75f;
// Three appearance properties of the button that the table sets to 0.
constexpr DISPID kButtonPlainLook[] = {115, 72, 41};

// The seat that plays with `seat`.
int PartnerOf(int seat) { return (seat + 1) % 4 + 1; }

// Whether a seat whose declaration was ranked `status` after the first trick shows it
// now, given the statuses of its partner, of the opponent after it and of the other
// opponent (2: that seat has shown nothing).
bool ShowsNow(int status, int partner, int nextOpponent, int otherOpponent) {
  constexpr int kNothing = AnnouncementStatus::NotShown;
  switch (status) {
    case AnnouncementRank::Best: return true;
    case AnnouncementRank::PartnerBest: return partner != kNothing;
    case AnnouncementRank::NextOpponent: return nextOpponent == kNothing;
    case AnnouncementRank::NotNext: return otherOpponent == kNothing;
    case AnnouncementRank::BothOpponents:
      return nextOpponent == kNothing && otherOpponent == kNothing;
    default: return false;
  }
}

bool AnyRaised(const int* slotState) {
  for (int slot = 1; slot <= kHandSize; ++slot)
    if (slotState[slot] == SlotState::Raised) return true;
  return false;
}

}  // namespace

BEGIN_EVENTSINK_MAP(CChildView, CWnd)
  ON_EVENT(CChildView, kShowButtonId, DISPID_CLICK, OnShowButton, VTS_NONE)
END_EVENTSINK_MAP()

void CChildView::CreateShowButton() {
  if (!m_showAllowed || m_showButton.m_hWnd) return;
  m_selectingCards = true;
  m_showAllowed = false;  // one attempt a deal
  if (!m_hWnd) return;
  const CRect place(kButtonLeft, m_board.top + kButtonTop, kButtonRight,
                    m_board.top + kButtonBottom);
  m_showButton.CreateControl(platform::dialogs::kClsidPushButton, "Ցույց տալ"_arm,
                             WS_CHILD | WS_VISIBLE | WS_DISABLED, place, this, kShowButtonId);
  m_showButton.SetFontName("Arial LatArm");
  m_showButton.SetFontSize(kButtonFontSize);
  m_showButton.SetBackColor(m_tableColour);
  for (DISPID property : kButtonPlainLook) m_showButton.SetProperty(property, VT_I4, 0L);
}

void CChildView::UpdateShowButton() {
  if (m_showButton.m_hWnd) m_showButton.EnableWindow(AnyRaised(m_slotState[Seat::You]));
}

void CChildView::OnShowButton() {
  if (!m_selectingCards) return;
  if (m_showButton.m_hWnd) m_showButton.DestroyWindow();
  Card shown[kHandSize + 3];  // from 1, with room for the cards of tricks 1 and 2
  int n = 0;
  for (int slot = 1; slot <= kHandSize; ++slot) {
    if (m_slotState[Seat::You][slot] == SlotState::Raised)
      shown[++n] = GetNthCardOfHand(m_dealtHand[Seat::You], slot);
  }
  if (ShownCardsMakeDeclaration(shown, n)) {
    m_announcementStatus[Seat::You] = AnnouncementStatus::Shown;
    m_countingTeam = 1;
    m_partnerPlayer.NoteShownCards(shown, n);
  } else {
    // A wrong choice is not refused: the show is lost.
    m_announcementStatus[Seat::You] = AnnouncementStatus::NotShown;
  }
  for (int slot = 1; slot <= kHandSize; ++slot) {
    if (m_slotState[Seat::You][slot] == SlotState::Raised)
      m_slotState[Seat::You][slot] = SlotState::InHand;
  }
  if (m_hWnd) {
    CClientDC dc(this);
    DrawUserHand(&dc);
  }
  m_selectingCards = false;
}

bool CChildView::ShownCardsMakeDeclaration(Card* cards, int n) {
  const int need = AnnouncementCardCount(m_announcementKind[Seat::You]);
  if (need == n) return ValidateDeclaredCombination(cards, n);
  // Cards of the combination that the user has played already complete it.
  if (need == n + 1) {
    cards[n + 1] = m_userCardTrick1;
    if (ValidateDeclaredCombination(cards, n + 1)) return true;
    if (m_trickNumber != 3) return false;
    cards[n + 1] = m_userCardTrick2;
    return ValidateDeclaredCombination(cards, n + 1);
  }
  if (need == n + 2 && m_trickNumber == 3) {
    cards[n + 1] = m_userCardTrick1;
    cards[n + 2] = m_userCardTrick2;
    return ValidateDeclaredCombination(cards, n + 2);
  }
  return false;
}

void CChildView::AbandonShow() {
  if (m_showButton.m_hWnd) m_showButton.DestroyWindow();
  for (int slot = 1; slot <= kHandSize; ++slot) {
    if (m_slotState[Seat::You][slot] == SlotState::Raised)
      m_slotState[Seat::You][slot] = SlotState::InHand;
  }
  m_selectingCards = false;
  m_announcementStatus[Seat::You] = AnnouncementStatus::NotShown;
}

bool CChildView::SeatRevealsNow(int seat) const {
  const int* status = m_announcementStatus;
  const int next = seat % 4 + 1;
  return ShowsNow(status[seat], status[PartnerOf(seat)], status[next], status[PartnerOf(next)]);
}

void CChildView::RevealAnnouncementOpponent1() { RevealAnnouncement(Seat::Opponent1); }
void CChildView::RevealAnnouncementPartner() { RevealAnnouncement(Seat::Partner); }
void CChildView::RevealAnnouncementOpponent2() { RevealAnnouncement(Seat::Opponent2); }

void CChildView::RevealAnnouncement(int seat) {
  Card* shown = m_revealedCards[seat];
  int& count = m_revealedCount[seat];
  count = 0;
  SeatPlayer(seat).GetShownCards(shown, &count);
  if (count <= 0) {
    count = 0;
    m_announcementStatus[seat] = AnnouncementStatus::NotShown;
    return;
  }
  // Each shown card turns up one of the face-down slots, chosen at random.
  int* state = m_slotState[seat];
  for (int i = 1; i <= count; ++i) {
    int faceDown = 0;
    for (int slot = 1; slot <= kHandSize; ++slot) faceDown += state[slot] == SlotState::InHand;
    if (faceDown == 0) break;
    int r = RandomNumber() % faceDown + 1;
    for (int slot = 1; slot <= kHandSize; ++slot) {
      if (state[slot] == SlotState::InHand && --r == 0) {
        state[slot] = SlotState::Raised;
        break;
      }
    }
  }
  if (m_hWnd) {
    CClientDC dc(this);
    DrawHand(&dc, seat);
  }
  // An opponent's partner learns its shown cards; the user's partner's go to nobody.
  if (seat != Seat::Partner) SeatPlayer(PartnerOf(seat)).NoteShownCards(shown, count);
  m_announcementStatus[seat] = AnnouncementStatus::Shown;
  m_countingTeam = seat == Seat::Partner ? 1 : 2;
}
