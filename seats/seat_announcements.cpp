// A computer seat's combinations: fours of a kind (eights to aces) and sequences in the
// natural rank order 7, 8, 9, 10, J, Q, K, A (three cards a terz, four a fifty, five or
// more a hundred), their height, the cards it shows in tricks 2 and 3, and what it learns
// from the cards its partner shows.
#include "model/announcements.h"
#include "model/random_source.h"
#include "seats/auto_player.h"

namespace {

bool IsSuit(int suit) { return suit >= 0 && suit <= 3; }

}  // namespace

int CAutoPlayer::FindAnnouncements() {
  using namespace AnnouncementKind;
  Hand rest = m_hand;
  m_announcementCount = 0;
  int fours = 0, hundreds = 0, fifties = 0, terzes = 0;
  auto add = [&](int kind, int rank, int suit) {
    // Eight cards make at most two records; the array holds four.
    if (m_announcementCount < 4) m_announcements[++m_announcementCount] = {kind, rank, suit};
  };

  // Records come in this order: fours by rising rank, then sequences suit by suit, each
  // suit from the ace down.
  for (int r = 8; r <= 14; ++r) {
    bool all = true;
    for (int s = 0; s < 4; ++s) all = all && rest.Contains(s, r);
    if (!all) continue;
    add(RecordKind::FourOfAKind, r, Suit::NoTrump);
    ++fours;
    for (int s = 0; s < 4; ++s) rest.Remove(s, r);
  }
  for (int s = 0; s < 4; ++s) {
    for (int r = 14; r >= 9;) {
      if (!rest.Contains(s, r)) {
        --r;
        continue;
      }
      int below = r - 1;
      while (below >= 7 && rest.Contains(s, below)) --below;
      const int length = r - below;
      if (length >= 5) {
        add(RecordKind::Hundred, r, s);
        ++hundreds;
      } else if (length == 4) {
        add(RecordKind::Fifty, r, s);
        ++fifties;
      } else if (length == 3) {
        add(RecordKind::Terz, r, s);
        ++terzes;
      }
      for (int q = r; q > below; --q) rest.Remove(s, q);
      r = below;
    }
  }

  if (fours >= 2) return TwoFourOfAKinds;
  if (fours == 1) return fifties > 0 ? FourOfAKindFifty : terzes > 0 ? FourOfAKindTerz : FourOfAKind;
  if (hundreds > 0) return terzes > 0 ? HundredTerz : Hundred;
  if (fifties >= 2) return TwoFifties;
  if (fifties == 1) return terzes > 0 ? FiftyTerz : Fifty;
  if (terzes >= 2) return TwoTerzes;
  return terzes == 1 ? Terz : None;
}

void CAutoPlayer::GetFourOfAKindRanks(int* first, int* second) {
  int a = 0, b = 0;
  if (m_announcementCount >= 1 && m_announcements[1].kind == RecordKind::FourOfAKind) {
    a = m_announcements[1].rank;
  }
  if (m_announcementCount >= 2 && m_announcements[2].kind == RecordKind::FourOfAKind) {
    b = m_announcements[2].rank;
  }
  if (first) *first = a;
  if (second) *second = b;
}

int CAutoPlayer::FindAnnouncementHeight() const {
  // A record in the trump suit counts negative; a four of a kind has suit 4, so in a
  // no-trump deal it does too.
  auto height = [&](const AnnouncementRecord& r) { return r.suit == m_trump ? -r.rank : r.rank; };
  if (m_announcementCount <= 0) return 0;
  const AnnouncementRecord& one = m_announcements[1];
  if (m_announcementCount == 1) return height(one);
  const AnnouncementRecord& two = m_announcements[2];
  return AnnouncementBeats(one.kind, height(one), two.kind, height(two), true) ? height(one)
                                                                                : height(two);
}

void CAutoPlayer::ChooseShownCards(Card* list, int* count) const {
  int n = 0;
  if (RandomNumber() % 50 != 37) {  // now and then a seat shows nothing
    for (int i = 1; i <= m_announcementCount && i <= 4; ++i) {
      const AnnouncementRecord& r = m_announcements[i];
      if (r.kind == RecordKind::FourOfAKind) {
        for (int s = 0; s < 4; ++s) {
          if (Holds(s, r.rank)) list[++n] = Card(s, r.rank);
        }
        continue;
      }
      // A sequence shows k + 2 ranks from its top: a longer run shows its top five.
      for (int q = r.rank; q > r.rank - (r.kind + 2) && q >= 7; --q) {
        if (Holds(r.suit, q)) list[++n] = Card(r.suit, q);
      }
    }
  }
  *count = n;
}

void CAutoPlayer::NoteShownCards(const Card* list, int count) {
  if (!list) return;
  for (int i = 1; i <= count; ++i) {
    const Card c = list[i];
    if (c.rank == 14 && IsSuit(c.suit) && c.suit != m_trump) {
      m_leadHint[c.suit] = LeadHint::PartnerHasAce;
    }
  }
}
