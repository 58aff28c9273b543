// Whole deals played by the three computer seats of a table built without a window and a
// stand-in for the user who bids and plays at random within the rules. The seats are
// asked through their entry points in the table's order: the new deal, the auction with
// the double and redouble questions, the start of play, the combinations and heights of
// the first trick, the shown cards of tricks 2 and 3, one card per trick, kemo and the
// report of each trick. The table's own checks judge the cards.
//
// With checking on, every answer of a seat is checked as it is given: its bids, its
// combination against the cards it shows, its cards against its hand and the table's
// legality checks, and its memory of the cards gone after each trick. The first failure
// stops the deal; Report() then gives the seed, the four hands, the auction and the
// tricks so far.
#pragma once

#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "model/announcements.h"
#include "model/deal.h"
#include "model/random_source.h"
#include "table/child_view.h"
#include "tests/common/cards_text.h"
#include "tests/common/fixed_random.h"

class SeatDeal {
 public:
  explicit SeatDeal(bool check) : check_(check) {
    players_[Seat::Opponent1] = &view_.m_opponent1Player;
    players_[Seat::Partner] = &view_.m_partnerPlayer;
    players_[Seat::Opponent2] = &view_.m_opponent2Player;
  }

  // Deals from `seed` and plays the deal out; false when a check failed (Failure() says
  // which, Report() shows the deal). A deal nobody bids ends after the auction.
  bool Play(unsigned seed, int firstBidder) {
    seed_ = seed;
    firstBidder_ = firstBidder;
    failure_.clear();
    auction_.clear();
    tricks_.clear();
    current_.clear();
    contract_ = Bid();
    played_ = false;
    SeedRandomNumbers(seed);
    user_.seed(seed);
    Deal();
    if (!Auction()) return false;
    if (best_.value == 7) return true;
    played_ = true;
    return StartPlay() && PlayTricks();
  }

  bool played() const { return played_; }  // the last deal got a contract
  const std::string& Failure() const { return failure_; }

  std::string Report() const {
    std::ostringstream out;
    out << failure_ << "\nseed " << seed_ << ", first bidder seat " << firstBidder_ << "\nhands:";
    for (int seat = 1; seat <= 4; ++seat) {
      out << "\n  seat " << seat << ":" << cards_text::HandText(view_.m_dealtHand[seat]);
    }
    out << "\nauction:";
    for (const std::string& a : auction_) out << " " << a;
    if (played_) {
      out << "\ncontract " << BidText(contract_) << " by seat " << holder_
          << (doubled_ ? redoubled_ ? ", redoubled" : ", doubled" : "");
    }
    for (const std::string& t : tricks_) out << "\n" << t;
    if (!current_.empty()) out << "\ntrick in play:" << current_;
    return out.str();
  }

  CChildView& view() { return view_; }

 private:
  static std::string BidText(const Bid& b) {
    switch (b.kind) {
      case BidKind::Pass: return "pass";
      case BidKind::Double: return "double";
      case BidKind::Redouble: return "redouble";
      default: break;
    }
    std::string text = std::to_string(b.value) + cards_text::TrumpText(b.suit);
    return b.kaput ? text + "(kaput)" : text;
  }

  template <class Message>
  bool Check(bool ok, Message message) {
    if (ok || !check_) return true;
    failure_ = message();
    return false;
  }

  int Random(int n) { return static_cast<int>(user_() % static_cast<unsigned>(n)); }

  void Deal() {
    unsigned char deck[52];
    std::memset(deck, 1, sizeof deck);
    for (int i = 4; i < SuitRankToCardIndex(Suit::Clubs, 7); ++i) deck[i] = 0;
    view_.m_firstBidder = firstBidder_;
    for (int seat = 1; seat <= 4; ++seat) {
      view_.m_dealtHand[seat] = DealtHand();
      DealRandomCards(view_.m_dealtHand[seat], deck, 32 - 8 * (seat - 1), 8);
      SortHand(view_.m_dealtHand[seat]);
    }
    view_.m_userHand.CopyFrom(view_.m_dealtHand[Seat::You]);
    for (int seat = Seat::Opponent1; seat <= Seat::Opponent2; ++seat) {
      players_[seat]->NewDeal(view_.m_dealtHand[seat], firstBidder_);
    }
  }

  // --- The auction ----------------------------------------------------------------------

  static bool Ours(int seat) { return seat % 2 == 1; }

  static Bid Call(int kind) {
    Bid b;
    b.kind = kind;
    return b;
  }

  // The logs for Report() are kept only while checking.
  void Note(int seat, const Bid& b) {
    if (check_) auction_.push_back(std::to_string(seat) + ":" + BidText(b));
  }

  // A call of a computer seat's bid method: a pass or a contract above the best one.
  bool CheckSeatBid(int seat, const Bid& b) {
    return Check(b.kind == BidKind::Pass || b.kind == BidKind::Contract,
                 [&] { return "seat " + std::to_string(seat) + " bids kind " + std::to_string(b.kind); }) &&
           Check(b.kind != BidKind::Contract || b.value > best_.value,
                 [&] { return "seat " + std::to_string(seat) + " bids " + BidText(b) + " over " + BidText(best_); }) &&
           Check(b.kind != BidKind::Contract || (b.suit >= 0 && b.suit <= 4 && (!b.kaput || b.value >= 25)),
                 [&] { return "seat " + std::to_string(seat) + " bids " + BidText(b); });
  }

  // The stand-in's call: mostly passes, now and then a contract a little above the best
  // or a double of the other side's contract; its contracts stay below 20, as the panel's
  // kaput box stays ticked after a kaput bid.
  Bid UserBid() {
    Bid b;
    const int roll = Random(20);
    if (holder_ != 0 && !Ours(holder_) && roll == 0) {
      b.kind = BidKind::Double;
    } else if (best_.value < 20 && roll < 5) {
      b.kind = BidKind::Contract;
      b.suit = Random(5);
      b.value = best_.value + 1 + Random(2);
      b.kaput = best_.kaput;
    }
    return b;
  }

  bool Double(int seat) {
    const bool allowed = holder_ != 0 && Ours(holder_) != Ours(seat) && !doubled_;
    Note(seat, Call(BidKind::Double));
    doubled_ = true;
    return Check(allowed, [&] { return "seat " + std::to_string(seat) + " doubles out of turn"; });
  }

  bool Redouble(int seat) {
    const bool allowed = doubled_ && !redoubled_ && Ours(holder_) == Ours(seat);
    Note(seat, Call(BidKind::Redouble));
    redoubled_ = true;
    return Check(allowed, [&] { return "seat " + std::to_string(seat) + " redoubles out of turn"; });
  }

  // Their double (Opponent1 or Opponent2 doubled): Partner may redouble, else the user.
  bool TheirDouble(int doubler) {
    if (!Double(doubler)) return false;
    if (players_[Seat::Partner]->WantsRedouble(best_)) return Redouble(Seat::Partner);
    if (Random(4) == 0) return Redouble(Seat::You);
    Note(Seat::You, Bid());
    return true;
  }

  // Our double (Partner or the user): Opponent1, then Opponent2, may redouble.
  bool OurDouble(int doubler) {
    if (!Double(doubler)) return false;
    if (players_[Seat::Opponent1]->WantsRedouble(best_)) return Redouble(Seat::Opponent1);
    if (players_[Seat::Opponent2]->WantsRedouble(best_)) return Redouble(Seat::Opponent2);
    return true;
  }

  bool Auction() {
    Bid last[5];
    best_ = Bid();
    best_.value = 7;
    holder_ = 0;
    doubled_ = redoubled_ = false;
    int passes = 0;
    int seat = firstBidder_;
    for (int n = 1;; ++n, seat = seat % 4 + 1) {
      if (!Check(n <= 200, [] { return std::string("the auction does not end"); })) return false;
      // The double questions before a seat's turn.
      if (holder_ != 0) {
        if (!Ours(seat) && Ours(holder_)) {
          for (int d : {Seat::Opponent1, Seat::Opponent2}) {
            if (players_[d]->WantsDouble(best_)) return TheirDouble(d);
          }
        } else if (Ours(seat) && !Ours(holder_)) {
          if (players_[Seat::Partner]->WantsDouble(best_)) return OurDouble(Seat::Partner);
        }
      }
      Bid b;
      if (seat == Seat::You) {
        b = UserBid();
        if (b.kind == BidKind::Double) return OurDouble(Seat::You);
      } else {
        CAutoPlayer& p = *players_[seat];
        const Bid& previous = last[(seat + 2) % 4 + 1];
        const Bid& partner = last[(seat + 1) % 4 + 1];
        const Bid& next = last[seat % 4 + 1];
        b = n == 1   ? p.BidFirst()
            : n == 2 ? p.BidSecond(previous)
            : n == 3 ? p.BidThird(partner, previous)
                     : p.BidFourth(next, partner, previous, n == 4);
        if (!CheckSeatBid(seat, b)) {
          Note(seat, b);
          return false;
        }
      }
      Note(seat, b);
      last[seat] = b;
      if (b.kind == BidKind::Contract) {
        best_ = b;
        holder_ = seat;
        passes = 0;
      } else if (++passes == 4) {
        return true;
      }
    }
  }

  // --- Play -------------------------------------------------------------------------------

  bool StartPlay() {
    contract_ = best_;
    g_TrumpSuit = best_.suit;
    trump_ = best_.suit;
    for (int seat = Seat::Opponent1; seat <= Seat::Opponent2; ++seat) {
      players_[seat]->m_contract = best_;
      players_[seat]->m_ourContract = Ours(seat) == Ours(holder_);
      players_[seat]->StartPlay();
    }
    for (int seat = 1; seat <= 4; ++seat) {
      view_.m_announcementKind[seat] = 0;
      view_.m_height[seat] = 0;
      view_.m_announcementStatus[seat] = 0;
      view_.m_revealedCount[seat] = 0;
      combination_[seat].clear();
    }
    view_.m_userHand.Sort();
    // The seats' combinations when play begins, each checked against the cards it shows.
    for (int seat = Seat::Opponent1; seat <= Seat::Opponent2; ++seat) {
      CAutoPlayer& p = *players_[seat];
      const int kind = p.GetAnnouncements();
      view_.m_heldAnnouncementKind[seat] = kind;
      p.GetFourOfAKindRanks(&view_.m_fourOfAKindRanks[seat][0], &view_.m_fourOfAKindRanks[seat][1]);
      if (check_ && kind != 0 && !CheckCombination(seat, kind)) return false;
    }
    kemoHolder_ = 0;
    for (int seat = 1; seat <= 4; ++seat) {
      if (HandHasKemo(view_.m_dealtHand[seat])) kemoHolder_ = seat;
    }
    return true;
  }

  bool CheckCombination(int seat, int kind) {
    CAutoPlayer& p = *players_[seat];
    Card list[10];
    int n = 0;
    {
      FixedRandomNumbers shows({0});
      p.GetShownCards(list, &n);
    }
    auto where = [&] {
      return "seat " + std::to_string(seat) + " announces " + std::to_string(kind) + " showing " +
             cards_text::ListText(list, n);
    };
    if (!Check(n == AnnouncementCardCount(kind), where) || !CheckHeld(p.m_hand, list, n, where)) return false;
    // The table's check of a user's show, with the seat's kind and height in his place.
    int ranks[2];
    p.GetFourOfAKindRanks(&ranks[0], &ranks[1]);
    const int height = p.GetAnnouncementHeight();
    view_.m_announcementKind[Seat::You] = kind;
    view_.m_height[Seat::You] = height;
    const bool valid = view_.ValidateDeclaredCombination(list, n);
    const bool sameFours = AnnouncementClass(kind) != 4 ||
                           (view_.m_fourOfAKindRanks[Seat::You][0] == ranks[0] &&
                            (kind != AnnouncementKind::TwoFourOfAKinds ||
                             view_.m_fourOfAKindRanks[Seat::You][1] == ranks[1]));
    view_.m_announcementKind[Seat::You] = 0;
    view_.m_height[Seat::You] = 0;
    view_.m_fourOfAKindRanks[Seat::You][0] = view_.m_fourOfAKindRanks[Seat::You][1] = 0;
    combination_[seat].assign(list + 1, list + 1 + n);
    return Check(valid, [&] { return where() + " at height " + std::to_string(height) + ": not that combination"; }) &&
           Check(sameFours, [&] { return where() + ": four-of-a-kind ranks " + std::to_string(ranks[0]) + ", " +
                                         std::to_string(ranks[1]); });
  }

  // Every card of list[1..n] is in the hand, and none twice.
  template <class Where>
  bool CheckHeld(const Hand& hand, const Card* list, int n, Where where) {
    for (int i = 1; i <= n; ++i) {
      if (!Check(hand.Contains(list[i].suit, list[i].rank), [&] { return where() + ": does not hold " + cards_text::CardText(list[i]); })) {
        return false;
      }
      for (int j = 1; j < i; ++j) {
        if (!Check(list[j] != list[i], [&] { return where() + ": shows a card twice"; })) return false;
      }
    }
    return true;
  }

  // The reveal of a seat that ranks as counting, in tricks 2 and 3.
  bool Reveal(int seat) {
    const int* status = view_.m_announcementStatus;
    const int partner = (seat + 1) % 4 + 1, next = seat % 4 + 1, other = (seat + 2) % 4 + 1;
    bool reveals = false;
    switch (status[seat]) {
      case AnnouncementRank::Best: reveals = true; break;
      case AnnouncementRank::PartnerBest: reveals = status[partner] != 2; break;
      case AnnouncementRank::NextOpponent: reveals = status[next] == 2; break;
      case AnnouncementRank::NotNext: reveals = status[other] == 2; break;
      case AnnouncementRank::BothOpponents: reveals = status[next] == 2 && status[other] == 2; break;
      default: break;
    }
    if (!reveals) return true;
    CAutoPlayer& p = *players_[seat];
    Card* list = view_.m_revealedCards[seat];
    int& n = view_.m_revealedCount[seat];
    p.GetShownCards(list, &n);
    auto where = [&] { return "seat " + std::to_string(seat) + " shows " + cards_text::ListText(list, n); };
    if (!CheckHeld(p.m_hand, list, n, where)) return false;
    for (int i = 1; i <= n; ++i) {
      const std::vector<Card>& all = combination_[seat];
      bool part = false;
      for (Card c : all) part = part || c == list[i];
      if (!Check(part, [&] { return where() + ": " + cards_text::CardText(list[i]) + " is not in its combination"; })) {
        return false;
      }
    }
    if (n == 0) {
      view_.m_announcementStatus[seat] = 2;
      return true;
    }
    if (seat == Seat::Opponent1) players_[Seat::Opponent2]->NoteShownCards(list, n);
    if (seat == Seat::Opponent2) players_[Seat::Opponent1]->NoteShownCards(list, n);
    view_.m_announcementStatus[seat] = 1;
    return true;
  }

  // The user's legal cards by the table's checks, his hand as the table holds it.
  bool IsLegal(const Card* before, int k, Card c) const {
    switch (k) {
      case 0: return true;
      case 1: return view_.IsLegalSecondCard(before[0], c);
      case 2: return view_.IsLegalThirdCard(before[0], before[1], c);
      default: return view_.IsLegalFourthCard(before[0], before[1], before[2], c);
    }
  }

  Card UserCard(const Card* before, int k) {
    Card legal[8];
    int n = 0;
    const Hand& hand = view_.m_userHand;
    for (int s = 0; s < 4; ++s) {
      for (int i = 0; i < hand.group[s].count; ++i) {
        const Card c(s, hand.group[s].rank[i]);
        if (IsLegal(before, k, c)) legal[n++] = c;
      }
    }
    return n > 0 ? legal[Random(n)] : Card(Suit::NoTrump, 7);
  }

  bool SeatCard(int seat, const Card* before, int k, Card* card) {
    CAutoPlayer& p = *players_[seat];
    const Hand held = p.m_hand;
    bool kemo = false;
    const Card c = k == 0   ? p.PlayLead(&kemo)
                   : k == 1 ? p.PlaySecond(before[0], &kemo)
                   : k == 2 ? p.PlayThird(before[0], before[1], &kemo)
                            : p.PlayFourth(before[0], before[1], before[2], &kemo);
    *card = c;
    if (!check_) return true;
    auto where = [&] {
      return "seat " + std::to_string(seat) + " holding" + cards_text::HandText(held) + " plays " +
             cards_text::CardText(c);
    };
    const Hand user = view_.m_userHand;
    view_.m_userHand = held;
    const bool legal = IsLegal(before, k, c);
    view_.m_userHand = user;
    int left = 0;
    for (const SuitGroup& g : p.m_hand.group) left += g.count;
    return Check(held.Contains(c.suit, c.rank), [&] { return where() + ": not in its hand"; }) &&
           Check(!gone_[c.suit][c.rank], [&] { return where() + ": played before"; }) &&
           Check(legal, [&] { return where() + ": against the rules"; }) &&
           Check(!kemo, [&] { return where() + ": with a kemo flag"; }) &&
           Check(!p.m_hand.Contains(c.suit, c.rank) && left == 8 - trick_, [&] { return where() + ": still in its hand"; });
  }

  // Kemo said with the first of the trump queen and king the holder plays; the partner's
  // seat player learns both cards.
  void Kemo(int seat, Card c) {
    if (seat != kemoHolder_ || c.suit != trump_ || (c.rank != 12 && c.rank != 13)) return;
    kemoHolder_ = -seat;
    const int told = seat == Seat::You         ? Seat::Partner
                     : seat == Seat::Opponent1 ? Seat::Opponent2
                     : seat == Seat::Opponent2 ? Seat::Opponent1
                                               : 0;
    if (told == 0) return;
    kemoKnown_[told] = true;
    players_[told]->OnKemoSeen();
  }

  // After each trick: each seat's memory of the cards gone and of the trumps.
  bool CheckMemory() {
    for (int seat = Seat::Opponent1; seat <= Seat::Opponent2; ++seat) {
      const CAutoPlayer& p = *players_[seat];
      auto where = [&] { return "after trick " + std::to_string(trick_) + ", seat " + std::to_string(seat); };
      for (int s = 0; s < 4; ++s) {
        for (int r = 7; r <= 14; ++r) {
          const bool known = gone_[s][r] || (kemoKnown_[seat] && s == trump_ && (r == 12 || r == 13));
          if (!Check(p.m_played[s][r] == known, [&] {
                return where() + " counts " + cards_text::CardText(Card(s, r)) + (known ? " not" : "") + " gone";
              })) {
            return false;
          }
        }
      }
      if (!Check(p.m_trickNumber == trick_ + 1, [&] { return where() + ": trick number " + std::to_string(p.m_trickNumber); })) {
        return false;
      }
      const int played = p.m_trumpsPlayed, out = p.m_trumpsOut;
      auto counts = [&] { return where() + ": trumps played " + std::to_string(played) + ", out " + std::to_string(out); };
      if (trump_ == Suit::NoTrump) {
        if (!Check(out == 8, counts)) return false;
        continue;
      }
      const int inHand = p.m_hand.group[trump_].count;
      int marked = 0;
      for (int r = 7; r <= 14; ++r) marked += p.m_played[trump_][r] ? 1 : 0;
      if (!Check(played >= 0 && played <= out && out >= 8 - p.m_trumpCountAtStart && out <= 8 - inHand, counts)) {
        return false;
      }
      // A seat that named the trump counts it card by card until it finds the trumps drawn.
      if (p.m_suitNamedBy[trump_] == NamedBy::Self && played != out &&
          !Check(played == marked && out == 8 - inHand, counts)) {
        return false;
      }
    }
    return true;
  }

  bool PlayTricks() {
    std::memset(gone_, 0, sizeof gone_);
    for (bool& k : kemoKnown_) k = false;
    int leader = firstBidder_;
    for (trick_ = 1; trick_ <= 8; ++trick_) {
      Card before[4];
      if (check_) current_ = " led by seat " + std::to_string(leader) + ":";
      for (int k = 0; k < 4; ++k) {
        const int seat = (leader - 1 + k) % 4 + 1;
        Card c;
        if (seat == Seat::You) {
          c = UserCard(before, k);
          view_.m_userHand.Remove(c.suit, c.rank);
        } else {
          if (trick_ == 1 && view_.m_heldAnnouncementKind[seat] != 0) {
            view_.m_announcementKind[seat] = view_.m_heldAnnouncementKind[seat];
            view_.m_height[seat] = players_[seat]->GetAnnouncementHeight();
          }
          if ((trick_ == 2 || trick_ == 3) && !Reveal(seat)) return false;
          if (!SeatCard(seat, before, k, &c)) return false;
        }
        before[k] = c;
        view_.m_tableCard[seat] = c;
        if (check_) {
          current_ += ' ';
          current_ += cards_text::CardText(c);
        }
        Kemo(seat, c);
      }
      view_.m_leader = leader;
      view_.TellSeatPlayersTrick();
      view_.ResolveTrick();
      for (Card c : before) gone_[c.suit][c.rank] = true;
      if (trick_ == 1) view_.RankAllAnnouncements();
      if (check_) {
        tricks_.push_back("trick " + std::to_string(trick_) + current_ + ", won by seat " +
                          std::to_string(view_.m_leader));
        current_.clear();
      }
      if (check_ && !CheckMemory()) return false;
      leader = view_.m_leader;
    }
    return true;
  }

  bool check_;
  CChildView view_;
  CAutoPlayer* players_[5] = {};
  std::mt19937 user_;
  unsigned seed_ = 0;
  int firstBidder_ = 1;
  Bid best_;
  Bid contract_;
  int holder_ = 0;
  bool doubled_ = false;
  bool redoubled_ = false;
  bool played_ = false;
  int trump_ = Suit::NoTrump;
  int trick_ = 0;
  int kemoHolder_ = 0;
  bool kemoKnown_[5] = {};
  bool gone_[4][15] = {};
  std::vector<Card> combination_[5];
  std::vector<std::string> auction_;
  std::vector<std::string> tricks_;
  std::string current_;
  std::string failure_;
};
