// The player of one seat other than the user (Opponent1, Partner, Opponent2). The table
// window owns one for each of those seats for its whole life and asks it, through the
// entry points below, for everything the seat does in a deal: its bids, doubles and
// redoubles, its combination, height and shown cards, and its card in each trick.
//
// A seat played by the computer (m_local true) keeps the seat's cards and decides from its
// fields and the model alone: at each deal it values its hand for every trump
// (hand_evaluation.cpp), bids from those values (bidding.cpp), finds its combinations
// (seat_announcements.cpp) and chooses its cards (card_play.cpp) from a few questions
// about the cards still out (play_building_blocks.cpp). Its window is only the hidden
// child that receives the timer of a remote seat's wait; every method also works on an
// object that never had a window, so any state can be set up field by field.
//
// A seat held by a person online (m_local false) decides nothing: each entry point that
// asks for a decision waits instead for that person's move from the game server, through
// the waits the online client installs (remote_seat_moves.h), and changes none of the
// seat's fields. NewDeal then returns at once; the methods without a wait (the double and
// redouble questions, the four-of-a-kind ranks, the cards the partner showed, the start of
// play, the trick report, kemo) run as for a computer seat.
//
// All values of the evaluation and the auction are in tens of card points; divisions drop
// the fraction. Arrays marked 1-based leave entry 0 unused.
#pragma once

#include "model/bid.h"
#include "model/card.h"
#include "model/hand.h"
#include "afx_msgmap.h"
#include "afx_wnd.h"

// The seat's estimate for one choice of trump.
struct TrumpEvaluation {
  int suit = 0;             // 0 to 3, or 4 for no trump
  int expected = 0;         // tens the seat's side takes, counted optimistically
  int safe = 0;             // the same, counted pessimistically
  int withPartner = 0;      // `expected` with the help assumed from the partner
  int doubleValue = 0;      // tens the seat's side takes when the other side plays this trump
  bool kaputChance = false;  // the optimistic count leaves the other side no trick
  bool kaputSure = false;    // the pessimistic count leaves it none
};

// Kinds of AnnouncementRecord: one combination each (the values of AnnouncementKind's
// single kinds).
namespace RecordKind {
inline constexpr int Terz = 1;
inline constexpr int Fifty = 2;
inline constexpr int Hundred = 3;
inline constexpr int FourOfAKind = 4;
}  // namespace RecordKind

// One combination the seat holds.
struct AnnouncementRecord {
  int kind = 0;  // RecordKind
  int rank = 0;  // the top card's rank of a sequence, the rank of a four of a kind
  int suit = 0;  // the sequence's suit; 4 for a four of a kind
};

// Who bid a suit first, in m_suitNamedBy.
namespace NamedBy {
inline constexpr int Nobody = 0;
inline constexpr int Self = 1;
inline constexpr int Partner = 2;
inline constexpr int Opponent = 3;
}  // namespace NamedBy

// Values of m_leadHint.
namespace LeadHint {
inline constexpr int None = 0;
inline constexpr int PartnerDiscarded = 1;  // the partner threw this suit on the seat's lead
inline constexpr int PartnerHasAce = 2;     // the partner showed this suit's ace
}  // namespace LeadHint

// The timer of a remote seat's pause between two polls, on the seat player's window (the
// hidden child of the table window that the table's start-up creates).
constexpr UINT_PTR TIMER_REMOTE_POLL = 555;

class CAutoPlayer : public CWnd {
 public:
  // seat: 2 Opponent1, 3 Partner, 4 Opponent2. Every field gets its value here: no deal
  // yet, an empty hand, no trump (4).
  explicit CAutoPlayer(int seat);

  // --- Set-up by the table window (auto_player.cpp) -----------------------------------
  void SetLocal(bool local) { m_local = local; }
  void SetServerPlayer(int player) { m_serverPlayer = player; }
  // A new deal's cards: resets the deal's memory and values the hand. The seat's place
  // in this deal's bidding order follows from its seat and the deal's first bidder.
  void NewDeal(const DealtHand& hand, int firstBidder);
  // After the table window wrote the final contract into m_contract and m_ourContract
  // and set g_TrumpSuit: the hand in card order, the trump counts, and whether the seat
  // really plays as the contract side.
  void StartPlay();
  // After every trick: the cards played after the seat's own, in playing order (none when
  // the seat played last, three when it led). They complete m_trick; then the trick's
  // cards are marked gone and the trump counts follow.
  virtual void TrickEnded();
  virtual void TrickEnded(Card fourth);
  virtual void TrickEnded(Card third, Card fourth);
  virtual void TrickEnded(Card second, Card third, Card fourth);
  // The seat's partner said kemo: the queen and king of trumps count as gone.
  void OnKemoSeen();
  // Online: the table skips this remote seat's height answer or its bid, so the game
  // server's count of its moves moves on past it.
  void BumpBoyMoveNumber();
  void BumpSayMoveNumber();

  // --- The auction (bidding.cpp) --------------------------------------------------------
  // By the bid's number in the auction: the first, second, third, and every later bid
  // (firstRound only for the fourth). Each bid passed in is that seat's last bid.
  Bid BidFirst();
  Bid BidSecond(Bid previous);
  Bid BidThird(Bid partner, Bid previous);
  Bid BidFourth(Bid next, Bid partner, Bid previous, bool firstRound);
  // Whether the seat doubles the other side's contract; a yes stores it in m_contract
  // (not for a kaput contract).
  bool WantsDouble(Bid contract);
  // Whether the seat redoubles its side's doubled contract.
  bool WantsRedouble(Bid contract);

  // --- Hand evaluation (hand_evaluation.cpp) --------------------------------------------
  // Fills the record of a suit (4: EvaluateNoTrump) from m_hand and the assumptions about
  // the partner (m_holdsJack, m_holdsNine, m_sideAces, m_noTrumpHelp).
  void EvaluateTrump(int suit);
  void EvaluateNoTrump();
  // The record's doubleValue: the tens the seat takes as a defender against that trump.
  void EvaluateDoubleValue(int suit);
  // Selection sorts of the five records into descending order of the key; not stable.
  void SortEvaluationsByExpected();
  void SortEvaluationsByWithPartner();
  // The record of a suit, wherever the sorts have put it.
  TrumpEvaluation& EvaluationOf(int suit);

  // --- Announcements (seat_announcements.cpp) -------------------------------------------
  // Rebuilds m_announcements from the cards now in m_hand and returns the AnnouncementKind.
  int GetAnnouncements();
  // The ranks of the first and second four-of-a-kind records, 0 for none.
  void GetFourOfAKindRanks(int* first, int* second);
  // The height of the seat's best combination: its top rank, negative when it lies in
  // m_trump; 0 without a combination.
  int GetAnnouncementHeight();
  // The cards of the seat's combinations still in its hand, into list[1] to list[*count]
  // (at most 8); now and then (one call in fifty) nothing.
  void GetShownCards(Card* list, int* count);
  // The partner showed list[1] to list[count]: its side aces are worth leading to.
  void NoteShownCards(const Card* list, int count);

  // --- Card play (card_play.cpp) ----------------------------------------------------------
  // The seat's card by its place in the trick, given the cards before it. A computer seat
  // leaves *kemo untouched (the table finds its kemo itself); a person's card may come
  // with kemo.
  Card PlayLead(bool* kemo);
  Card PlaySecond(Card first, bool* kemo);
  Card PlayThird(Card first, Card second, bool* kemo);
  Card PlayFourth(Card first, Card second, Card third, bool* kemo);

  // --- Play building blocks (play_building_blocks.cpp) ------------------------------------
  // They read m_hand (in card order) and m_played; only SignalAce changes a field.
  bool IsTopCardMaster(int suit) const;
  bool IsCardMaster(Card card) const;
  bool CanDrawTrumps() const;
  bool IsOneTrumpOutstanding() const;
  bool HasTrumpMajority() const;
  bool HasMoreTrumpsThanOutstanding(Card a, Card b, Card c) const;
  Card LowestTrumpAbove(Card card) const;
  Card TopOfSequence(int suit, int position) const;
  Card ChooseDiscard() const;
  Card ChooseTrumpOver(Card card) const;
  Card ChooseCardForPartner() const;
  Card SignalAce();

  // --- Fields, in the order of the seat's record ------------------------------------------
  Bid m_contract;                // the best contract the seat knows of; then the final one
  bool m_ourContract = false;    // the seat's side holds the contract
  int m_serverPlayer = 0;        // the seat's number on the game server (2, 3, 4)
  bool m_local = true;           // the computer plays the seat
  int m_trumpCountAtStart = 0;   // the seat's trumps when play began
  int m_noTrumpHelp = 0;         // losers the partner is assumed to cover in no trump
  int m_fourOfAKindRanks[2] = {};  // ranks of the first and second four of a kind
  int m_announcement = 0;        // AnnouncementKind found at the deal's start
  bool m_ourLead = false;        // the seat or its partner led the current trick
  int m_trickNumber = 1;         // 1 to 8; one up with each card the seat plays
  int m_bidSuit = Suit::NoTrump;  // suit the seat last bid; 4 none
  int m_biddingPosition;         // 1 to 4: the seat's place in the deal's bidding order
  int m_trump = Suit::NoTrump;   // trump of the deal being played (the last deal's until
                                 // StartPlay; no trump before the first)
  Hand m_hand;                   // cards still to play; rank order in the auction, card
                                 // order in play
  TrumpEvaluation m_evaluations[5];  // one per trump choice, kept sorted
  int m_partnerRaises[5] = {};   // by suit: answers to the partner's bids in the suit
  int m_raiseMarks[5] = {};      // by suit: the auction's marks
  bool m_played[4][15] = {};     // by suit and rank (7 to 14): the card is gone
  int m_suitNamedBy[5] = {};     // by suit: NamedBy
  int m_trumpsPlayed = 0;        // trumps counted as gone; equal to m_trumpsOut: drawn
  int m_trumpsOut = 8;           // 8 minus the seat's trumps
  int m_announcementCount = 0;   // records of m_announcements in use (0 to 2)
  AnnouncementRecord m_announcements[5];  // 1-based
  Card m_trick[5];               // 1-based: the current trick's cards in playing order
  bool m_isTrumpCandidate[5] = {};  // by suit: a real trump for the seat
  int m_holdsJack[5] = {};       // by suit: 1 when the seat holds it or assumes the partner does
  int m_holdsNine[5] = {};       // the same for the nine
  int m_sideAces[5] = {};        // by trump: side aces counted; entry 4 aces for no trump
  bool m_partnerRaised[5] = {};  // by suit: the partner raised the seat's suit
  int m_leadHint[5] = {};        // by suit 0 to 3: LeadHint
  bool m_aceSignalled[5] = {};   // by suit: the seat has signalled its ace there

  int m_seat;  // 2 Opponent1, 3 Partner, 4 Opponent2

 private:
  // Whether the seat waits for a person's moves instead of deciding.
  bool IsRemote() const;

  // Trick bookkeeping.
  void MarkTrickPlayed();
  void UpdateTrumpCounts();
  // After the card x: out of the hand, the trick count on, the trick's cards so far into
  // m_trick (tableCards then x), and who led.
  Card Played(Card x, const Card* tableCards, int before, bool ourLead);

  // The local decisions behind the entry points.
  void EvaluateHand();
  Bid ChooseFirstBid();
  Bid ChooseSecondBid(Bid previous);
  Bid ChooseThirdBid(Bid partner, Bid previous);
  Bid ChooseFourthBid(Bid next, Bid partner, Bid previous, bool firstRound);
  int FindAnnouncements();
  int FindAnnouncementHeight() const;
  void ChooseShownCards(Card* list, int* count) const;
  Card ChooseLead();
  Card ChooseSecondCard(Card c1);
  Card ChooseThirdCard(Card c1, Card c2);
  Card ChooseFourthCard(Card c1, Card c2, Card c3);

  // Evaluation helpers (hand_evaluation.cpp).
  void AddAnnouncementValue(TrumpEvaluation& e, int trump) const;
  bool HasVoid() const;

  // Auction helpers (bidding.cpp).
  int AnnouncementValue(int trump) const;
  bool AnnouncementBid(int value, Bid* bid) const;
  void NoteNamings(const Bid& bid, int namedBy);
  int WithJackNineBonus(int suit, int value) const;
  int AnswerPartnersSuit(const Bid& partner, int v);
  Bid StoreBid(Bid bid, int a, bool kaputTest);
  int KaputBonus(int suit, bool forValue) const;

  // Hand helpers (play_building_blocks.cpp).
  int Count(int suit) const;
  bool Holds(int suit, int rank) const { return m_hand.Contains(suit, rank); }
  bool Gone(int suit, int rank) const;
  bool IsTrump(Card c) const;
  Card Lowest(int suit) const;
  Card Highest(int suit) const;
  Card SecondHighest(int suit) const;
  Card At(int suit, int position) const;
  int OutstandingAbove(Card c, const Card* besides, int nBesides) const;

  DECLARE_MESSAGE_MAP()
};
