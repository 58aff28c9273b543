// The table window: the main frame's view. All game state lives in its fields;
// per-seat fields are arrays indexed by seat (1 You, 2 Opponent1, 3 Partner,
// 4 Opponent2; entry 0 unused), those of the three other seats used at 2 to 4. Ours is
// the side of seats 1 and 3, theirs that of seats 2 and 4.
//
// A CChildView can be built without creating its window, so its rules also run with no
// window at all.
#pragma once

#include "dialogs/about_box.h"
#include "dialogs/anim_speed_dialog.h"
#include "dialogs/ask_new_game_dialog.h"
#include "dialogs/choose_deck_dialog.h"
#include "dialogs/last_trick_dialog.h"
#include "dialogs/players_names_dialog.h"
#include "dialogs/player_stats.h"
#include "dialogs/score_dialog.h"
#include "dialogs/vekam_dialog.h"
#include "model/announcements.h"
#include "model/bid.h"
#include "model/card.h"
#include "model/hand.h"
#include "afx_controls.h"
#include "afx_wnd.h"
#include "cstring.h"
#include "geometry.h"
#include "seats/auto_player.h"
#include "table/board_layout.h"

class CYourBoyDialog;

// The show button's control id.
constexpr UINT kShowButtonId = 1832;

class CChildView : public CWnd {
 public:
  CChildView();
  ~CChildView() override;

  // --- Trick rules ---------------------------------------------------------------------
  // Whether the user may play `mine` after the cards already on the table (in playing
  // order from the leader), given his holding m_userHand: the duty to follow suit, to
  // trump and to over-trump, with the exemption when the partner's card is winning
  // (plain suits only). A card the user leads is always legal.
  bool IsLegalSecondCard(Card first, Card mine) const;
  bool IsLegalThirdCard(Card first, Card second, Card mine) const;
  bool IsLegalFourthCard(Card first, Card second, Card third, Card mine) const;
  // With the four table cards in place and m_leader the leader: finds the winner (who
  // becomes m_leader) and books the trick's card points to him and his team.
  void ResolveTrick();
  // Tells each seat player the cards played after its own in this trick; m_leader is
  // still the leader.
  void TellSeatPlayersTrick();

  // --- Announcement rules --------------------------------------------------------------
  // After the first trick has been resolved (m_leader its winner, who decides ties):
  // every seat's ranking code into m_announcementStatus, and the side whose
  // announcements may count into m_countingTeam.
  void RankAllAnnouncements();
  // Whether two announcements of the same class must compare heights: both kinds of one
  // class and no seat announced a higher class.
  bool IsAnnouncementClassHighest(int kindA, int kindB) const;
  // At the start of each trick: in tricks 2 and 3, while the user's announcement is
  // ranked but not yet shown or declined, whether he may show it now.
  void UpdateMustShowFlag();
  // Whether a card (code suit * 100 + rank) agrees with the user's claimed height.
  bool MatchesClaimedHeight(int cardCode) const;
  bool MatchesClaimedHeightEither(int codeA, int codeB) const;
  // Whether cards[1] to cards[n], the cards the user shows, make up his announced kind.
  // Stores the ranks of his fours of a kind in m_fourOfAKindRanks on the way.
  bool ValidateDeclaredCombination(const Card* cards, int n);

  // --- Deal scoring and the end of a game (scoring.cpp) --------------------------------
  // At the start of play, after g_TrumpSuit is set: the seat holding the king and queen
  // of trumps into m_kemoHolder (the user's hand, and against the computer every hand;
  // the last find wins), and 20 announcement points to its side.
  void DetectKemoHolder();
  // After the eighth trick: the deal scored in tens and added to the totals, the score
  // sheet and details filled and shown, the seats' announcements counted in their
  // statistics; then TIMER_DEAL_SCORED decides between the next deal and the game's end.
  void ScoreDeal();
  // The kemo said and the announcements that counted, into each seat's statistics.
  void AddAnnouncementStatistics();
  // The deal's row on the score sheet, the details, and the sheet shown.
  void ShowDealScore(int oursGain, int theirsGain);
  // The details of the deal: the sides' card points and each seat's counted
  // announcements and kemo with their tens.
  void FillScoreDetails();
  // A side has 301 or more and the totals differ (equal totals play on).
  bool GameIsOver() const;
  // The end of a game: the statistics window (modal), the board reset, and the question
  // whether to play again a game of the same kind; when a new game was asked for while
  // the statistics were open, that game follows instead of the question.
  void GameOver();

  // --- Construction, game flow and timers (child_view.cpp, game_flow.cpp) ---------------
  // A new game runs from a request (the new-game message, F2 / F3, the menu) through
  // NewGame to each deal's StartDeal, which deals and opens the auction. While a game
  // runs (m_idle false) a request only shows the new-game question; its Yes posts the
  // new-game message again, which then unwinds the running game (NewGameStarted) and the
  // main loop resets the board before the posted message starts the new game.

  // Prepares a game against the computer; true when NewGame is to follow. While a game
  // runs it only shows the new-game question (a Yes then starts a computer game).
  bool StartGameAgainstComputer();
  // Prepares an online game; true when NewGame is to follow. While a game runs it only
  // shows the new-game question (a Yes then starts an online game).
  bool StartOnlineGame();
  // Starts a game and its first deal.
  void NewGame();
  // Starts the next deal: the next first bidder, the deal's fields reset, the cards dealt
  // and the auction opened.
  void StartDeal();
  // Deals the four hands of a deal (sorted) and draws them.
  void DealCards();
  // Ends a game on the board: workers and the game's timers stopped, the table emptied
  // and painted idle, no card playable.
  void ResetBoard();
  // Resets the auction of a deal: first round, nobody has bid, nothing doubled.
  void ResetAuction();
  // Rebuilds m_statusText, the best-bid line of the status bar: the holder's name and the
  // best bid with its double and redouble marks, or the nobody-has-bid text.
  void UpdateStatusText();
  // Invalidates the four name labels (before the names change).
  void InvalidateNames();

  // The second half of the program's start (dialogs, seat windows, the idle table), then
  // the main loop; ends the process and does not return.
  [[noreturn]] void StartUp();
  // StartUp without the main loop.
  void PrepareTable();
  // The program's main loop: one message step after another until the step that
  // processed WM_QUIT; a new-game request that unwound a game is turned into a fresh
  // WM_APP_NEW_GAME on an idle table. While it runs, the main window's destruction ends
  // the process (m_mainLoopRunning).
  void RunMainLoop();
  bool m_mainLoopRunning = false;

 protected:
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  // WM_APP_NEW_GAME: starts the kind of game in m_pendingGameKind when the table is
  // idle, otherwise asks for the running game to be abandoned (g_NewGameRequested).
  afx_msg LRESULT OnNewGameRequest(WPARAM wParam, LPARAM lParam);
  // WM_APP_ANIM_SPEED_CHOSEN: takes the speed chosen in m_animSpeedDialog.
  afx_msg LRESULT OnAnimSpeedChosen(WPARAM wParam, LPARAM lParam);
  // WM_APP_CARD_BACK_CHOSEN: takes the back chosen in m_chooseDeckDialog and redraws the
  // other seats' hands with it.
  afx_msg LRESULT OnCardBackChosen(WPARAM wParam, LPARAM lParam);
  // WM_APP_NAMES_CHANGED: takes the three names of m_playersNamesDialog as the stored
  // names; during a game against the computer the seats, the score sheet, the statistics
  // and the status line take them at once.
  afx_msg LRESULT OnNamesChanged(WPARAM wParam, LPARAM lParam);
  // The results of the threads that send the user's moves: a failed request ends the
  // program (a message, then the main window is destroyed); an accepted one needs
  // nothing.
  afx_msg LRESULT OnBidSent(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnMoveSent(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnAnnouncementSent(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnBoySent(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnShowSent(WPARAM wParam, LPARAM lParam);
  // The user's dealt cards from the server: they become his dealt hand and the deal's
  // wait ends; a failed fetch ends the program like a failed request.
  afx_msg LRESULT OnMyCardsReceived(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 public:
  // --- Board drawing (board_drawing.cpp) and card animations (animations.cpp) -----------
  // The table draws straight into its window. A full repaint redraws everything from the
  // game state and records the layout (m_board, m_handsLeft, m_sideHandsTop,
  // m_tableColour); between repaints single elements are drawn into a client DC from
  // that layout: hands and names erase their own area first, bubbles and table cards are
  // drawn over what lies there. Drawing only reads the game state.
  afx_msg void OnPaint();
  void PaintBoard(CDC* dc);
  // The layout of the last full repaint (board_layout.h).
  BoardLayout Layout() const;

  // The four hands into a new client DC (after a deal).
  void DrawDealtHands();
  // The user's hand: slot k shows the k-th card of his dealt hand, lowered (state 1) or
  // raised (state 2); while an online deal is awaited, only the waiting text.
  void DrawUserHand(CDC* dc);
  // Another seat's hand: backs for the cards in hand, its revealed cards face up (the
  // j-th face-up slot shows m_revealedCards entry j).
  void DrawHandOpponent1(CDC* dc);
  void DrawHandPartner(CDC* dc);
  void DrawHandOpponent2(CDC* dc);
  void DrawHand(CDC* dc, int seat);

  // A seat's speech bubble with m_bubbleText; nothing while the text is empty.
  void DrawBubbleYou(CDC* dc);
  void DrawBubbleOpponent1(CDC* dc);
  void DrawBubblePartner(CDC* dc);
  void DrawBubbleOpponent2(CDC* dc);
  void DrawBubble(CDC* dc, int seat);
  // Empties the four bubble texts and invalidates (with erase) the four bubble areas.
  void ClearSpeechBubbles();

  // A name label's rectangle for m_shownName, measured in the name font; returns `rect`.
  CRect* GetNameRectYou(CRect* rect);
  CRect* GetNameRectOpponent1(CRect* rect);
  CRect* GetNameRectPartner(CRect* rect);
  CRect* GetNameRectOpponent2(CRect* rect);
  CRect* GetNameRect(int seat, CRect* rect);
  void DrawNameYou(CDC* dc);
  void DrawNameOpponent1(CDC* dc);
  void DrawNamePartner(CDC* dc);
  void DrawNameOpponent2(CDC* dc);
  void DrawName(CDC* dc, int seat);

  // A seat's card of the current trick at its place; nothing when it has none (suit 4).
  void DrawPlayedCardYou(CDC* dc);
  void DrawPlayedCardOpponent1(CDC* dc);
  void DrawPlayedCardPartner(CDC* dc);
  void DrawPlayedCardOpponent2(CDC* dc);
  void DrawPlayedCard(CDC* dc, int seat);

  // A one-pixel grey line from (x1, y) to (x2, y), x2 excluded, into a new client DC.
  void DrawSeparatorLine(int x1, int x2, int y);
  // Moves a window, keeping its size, to the centre of the table window: of its client
  // area (for a child window of the table) or of its window rectangle on the screen.
  void CenterWindowOnView(CWnd* window, bool clientRelative);
  // Moves a popup beside the main window whose screen rectangle is `frame`: to its right
  // edge, or to its left when it would pass the desktop's right edge there; 29 pixels
  // below the frame's top, `width` x `height`, repainted. Nothing when `window` has no
  // window. The advertisement window is docked this way.
  void DockBeside(CWnd* window, const RECT* frame, int width, int height);

  // Card slides. Each position is drawn straight into the window, then the table waits
  // for one tick of the slide's 1 ms timer, taking only a WM_TIMER of the table window
  // out of the queue without dispatching it: nothing else is handled until the slide
  // ends. The card stays drawn at its table place.
  // Called after the seat's card was put into m_tableCard and its slot set to 0 (for the
  // other seats with that hand redrawn).
  void AnimatePlayedCardYou();
  void AnimatePlayedCardOpponent1();
  void AnimatePlayedCardPartner();
  void AnimatePlayedCardOpponent2();
  // Called with the trick's winner in m_leader, before the table cards are cleared: the
  // middle of the table is emptied and the winner's card slides to the winner's hand.
  void AnimateTrickCollection();
  // One position of a played card's slide: the previous position erased (none for the
  // first), the seat's hand redrawn while it shows cards face up, the card drawn at `at`.
  void DrawSlideStep(CDC* dc, int seat, const POINT* previous, POINT at);
  // The slide of Opponent1's, the partner's or Opponent2's card.
  void SlidePlayedCard(int seat);

  // --- Menu and input (menu.cpp, input.cpp) ----------------------------------------------
  // The menu drawn in the strip at the top of the table (menu_items.h has its items and
  // their places): m_openMenu says which drop-downs are open, m_hoverMenuItem which item
  // is lit under the pointer.
  //
  // One item lit or unlit into a new client DC; a bar item is not drawn unlit while its
  // drop-down is open.
  void DrawMenuItem(int id, bool lit, bool enabled);
  void DrawMenuItemInto(CDC* dc, int id, bool lit, bool enabled);
  // The item under a point of the client area, 0 for none.
  int HitTestMenu(int x, int y);
  // Whether an item may be chosen now: "Հաշիվը", "Նայել նախորդ քայլը", "Ասել" and
  // "Ցույց տալ" by their flags, all others always.
  bool IsMenuItemEnabled(int id) const;
  // Each draws its drop-down with its items unlit and records it as open.
  void OpenGameMenu(CDC* dc);
  void OpenHelpMenu();
  void OpenAnnounceMenu();
  void OpenNewGameMenu();
  void DrawGameMenu(CDC* dc);
  void DrawHelpMenu(CDC* dc);
  void DrawAnnounceMenu(CDC* dc);
  void DrawNewGameMenu(CDC* dc);
  // Each repaints the board beneath its drop-down and records it as closed; closing a
  // sub-menu repairs the game drop-down's edge it covered, closing the game drop-down
  // closes its sub-menus first.
  void CloseGameMenu();
  void CloseHelpMenu();
  void CloseAnnounceMenu();
  void CloseNewGameMenu();
  // Closes whatever is open and draws its bar item unlit (a click on the main window's
  // frame).
  void CloseMenus();
  // Unlights a lit bar item while no drop-down is open (the pointer left for the frame).
  void ResetMenuHover();
  // The open drop-downs and lit items again, over a full repaint.
  void RedrawMenus(CDC* dc);
  // The timer branches that open a drop-down after a click on its bar item; false for
  // any other timer.
  bool OnMenuTimer(UINT_PTR id);
  // A click on a bar item: its drop-down opens on `timer`, and a drop-down the other bar
  // item was about to open does not.
  void OpenDropDownLater(UINT_PTR timer);

  afx_msg void OnMouseMove(UINT flags, CPoint point);
  afx_msg void OnLButtonDown(UINT flags, CPoint point);
  afx_msg BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
  afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);

  // The menu's part of a pointer move to item `id` (0: off the menus).
  void MenuPointerMoved(int id);
  // The menu's part of a click on item `id`; false when the click belongs to the board.
  bool MenuClicked(int id, CPoint point);
  // Closes the open drop-down and unlights its bar item.
  void CloseOpenDropDown();
  // The action of a chosen item.
  void RunMenuItem(int id);
  // "Հաշիվը" and F9: while a score exists, the score sheet and its details centred on
  // the table window and the sheet shown (the details wait for their button).
  void ShowScore();
  // "Նայել նախորդ քայլը" and F6: once a trick has been collected, the last trick's window
  // given that trick, centred on the table window and shown.
  void ShowLastTrick();
  // A modeless dialog centred on the table window's screen rectangle and shown.
  void ShowCentred(CWnd& dialog);
  // The user's announcement of a kind: the kind is recorded and TIMER_USER_ANNOUNCES
  // runs it.
  void ChooseAnnouncement(int kind);
  static int AnnouncementKeyKind(UINT key);
  // A click on the board, outside the menu.
  void OnBoardClick(CPoint point);
  // The seat whose name label holds the point (client coordinates), 0 for none.
  int NameLabelAt(CPoint point);
  // Opens a document (in the current folder) or a web address with the desktop's opener.
  void OpenWithShell(const char* target);

  // --- Window and interface state ------------------------------------------------------
  CString m_statusText;  // the best-bid line of the status bar
  bool m_busy = true;    // the user may not play a card now
  int m_openMenu = 0;    // open drop-down: 0 none, 1 game, 2 announce, 3 help, 4 new game
  int m_hoverMenuItem = 0;  // menu-bar item under the mouse: 0 none, 1 game, 22 help
  CRect m_board;            // board area and layout, computed by each painting
  int m_sideHandsTop = 0;
  int m_handsLeft = 0;
  COLORREF m_tableColour = 0x408000;
  int m_auctionDialogX = 118;  // where the auction panel is placed
  int m_auctionDialogY = 144;
  int m_defaultBidSuit = 0;  // suit preselected in the auction panel
  bool m_selectingCards = false;  // choosing cards to show an announcement

  // --- Settings ------------------------------------------------------------------------
  bool m_fastAnimation = true;  // normal speed (trick pause 580 ms); false slow (1400 ms)
  int m_soundOn = 1;            // voices on when nonzero
  int m_cardBack = 60;          // back design of the card library, 54 to 65
  CString m_storedName[5];      // names for a game against the computer

  // --- The game and the run ------------------------------------------------------------
  bool m_offline = true;  // the running or last game is against the computer
  bool m_idle = true;     // no game is running
  BYTE m_pendingGameKind = 1;  // kind the new-game message starts: 1 computer, 0 online
  bool m_nameAsked = false;
  bool m_loggedIn = false;
  bool m_waitingForCards = false;     // online: waiting for the user's dealt cards
  bool m_awaitingSeatHeight = false;  // an opponent is asked its height in the user's exchange
  int m_dealNumber = 0;
  int m_totalOurs = 0;
  int m_totalTheirs = 0;
  bool m_scoreAvailable = false;
  CString m_shownName[5];  // names drawn at the seats
  PlayerStats m_stats[5];  // end-of-game statistics

  // --- The deal ------------------------------------------------------------------------
  int m_firstBidder = 0;       // seat that bids first in the current deal
  DealtHand m_dealtHand[5];    // the hands as dealt
  Hand m_userHand;             // the user's cards still to play
  int m_slotState[5][10] = {};  // slots 1 to 8: 1 in hand, 2 selected / shown, 0 played
  int m_kemoHolder = 0;        // seat with king and queen of trumps, negated once said
  int m_announcementPointsOurs = 0;
  int m_announcementPointsTheirs = 0;
  int m_cardPointsOurs = 0;
  int m_cardPointsTheirs = 0;
  bool m_oursTookAll = true;
  bool m_theirsTookAll = true;

  // --- The auction ---------------------------------------------------------------------
  bool m_waitingForAuctionDialog = false;
  bool m_onlineBidReady = false;
  int m_auctionRound = 0;
  int m_passCount = 0;
  Bid m_lastBid[5];
  Bid m_bestBid;  // value 7: nobody has bid
  int m_contractHolder = 0;
  bool m_doubled = false;
  bool m_redoubled = false;
  bool m_auctionOver = false;  // play has begun

  // --- The tricks ----------------------------------------------------------------------
  int m_trickNumber = 1;  // 1 to 8; 9 after the last trick
  int m_leader = 0;       // leader of the trick, then its winner
  Card m_tableCard[5];    // the card each seat put on the table; suit 4 none
  Card m_lastTrick[5];    // the last collected trick
  int m_lastTrickLeader = 0;
  bool m_lastTrickOurs = false;
  bool m_lastTrickAvailable = false;
  Card m_userCardTrick1;  // the user's cards of tricks 1 and 2
  Card m_userCardTrick2;

  // --- Announcements -------------------------------------------------------------------
  bool m_announcingAllowed = false;
  int m_announcementKind[5] = {};      // AnnouncementKind per seat
  int m_heldAnnouncementKind[5] = {};  // seats 2 to 4: found in the hand when play began
  int m_height[5] = {};                // height per seat, negative in trumps
  bool m_heightSaid[5] = {};           // seats 2 to 4
  int m_fourOfAKindRanks[5][2] = {};   // first and second four-of-a-kind rank per seat
  int m_announcementStatus[5] = {};    // ranking code, then 1 shown / 2 not shown
  int m_countingTeam = 2;              // 1 ours, 2 theirs
  bool m_showAllowed = false;
  int m_revealedCount[5] = {};    // seats 2 to 4
  Card m_revealedCards[5][10];    // seats 2 to 4
  CString m_bubbleText[5];        // speech bubbles

  // --- Voices (voices.cpp) --------------------------------------------------------------
  // Every bid, announcement, height, height question and answer, withdrawal and kemo is
  // also spoken, from the speaking seat's voice folder (voice_files.h). A voice plays
  // synchronously (the game waits for its end), asynchronously (the game goes on), or, for
  // the user's height, without cutting off a sound still playing. Most voices are followed
  // by a pause on TIMER_VOICE_PAUSE in which the table takes only its own next timer tick
  // (timer_wait.h), so nothing else of the program runs. With the sound off (m_soundOn 0)
  // no voice plays and no pause is made; the bubbles are shown all the same. A voice whose
  // file is missing or cannot be played is silent, and the game goes on alike.

  // The seat's kemo: synchronous in the first trick, asynchronous in later ones; no pause.
  void PlayKemoVoiceYou();
  void PlayKemoVoiceOpponent1();
  void PlayKemoVoicePartner();
  void PlayKemoVoiceOpponent2();
  void PlayKemoVoice(int seat);
  // The seat's m_announcementKind, then the short pause; nothing at all for a kind
  // outside 1 to 11.
  void PlayAnnouncementVoiceYou();
  void PlayAnnouncementVoiceOpponent1();
  void PlayAnnouncementVoicePartner();
  void PlayAnnouncementVoiceOpponent2();
  void PlayAnnouncementVoice(int seat);
  // The seat asks for the height: its bubble "Բոյը" drawn at once, its voice, the short
  // pause.
  void SayBoyOpponent1();
  void SayBoyPartner();
  void SayBoyOpponent2();
  void SayBoy(int seat);
  // The seat answers that its equal height is in trumps: bubble, voice, the long pause.
  void SayMineIsFromTrumpOpponent1();
  void SayMineIsFromTrumpPartner();
  void SayMineIsFromTrumpOpponent2();
  void SayMineIsFromTrump(int seat);
  // The user withdraws his announcement: his voice, the short pause.
  void PlayCancelVoice();
  // The seat's height voice for its m_height, then the short pause. Another seat's
  // height plays synchronously. The user's does not cut off a sound still playing (a kemo
  // of a later trick): it waits for that sound's end, at most about two seconds on the
  // pause timer, then plays, and is left out when the sound still plays.
  void PlayHeightVoice(int seat);
  // The asking opponent's height question as the user's height dialog opens: it starts
  // and the game goes on at once.
  void StartBoyVoice(int seat);
  // The user's bid voice for his m_lastBid, then the long pause.
  void PlayBidVoiceYou();
  // The seat's bid voice, synchronous, without a pause: for `kind` -1 the seat's
  // m_lastBid, for 3 the double word, for 4 the redouble word.
  void PlaySeatBidVoice(int seat, int kind);
  // The seat's bubble becomes `text` and is drawn at once.
  void ShowBubble(int seat, const CString& text);
  // One pause of `delayMs` on TIMER_VOICE_PAUSE.
  void VoicePause(UINT delayMs);

  // --- Auction flow (auction_flow.cpp, auction_panel.cpp) -------------------------------
  // Against the computer the auction advances by direct calls up to the user's turn: the
  // seats before him bid through their seat players, the panel opens and the table goes
  // back to the main loop. The panel's WM_APP_BID_CHOSEN (or the focus coming back to the
  // table with a choice made) resumes it in OnUserBid, which runs the seats after the user
  // and the next round. Before a seat's turn its side may double the other side's
  // contract; the other side then answers with a redouble or not, and the auction ends.
  // Four passes in a row end it too: in the contract, or, when nobody bid, in a redeal.
  // With the sound on, a key pressed while Opponent1's or the partner's bid is spoken
  // doubles the opponents' undoubled contract for the user. ResetAuction and
  // UpdateStatusText, declared with the game flow, are defined with the auction too.

  // The rounds of the auction from m_auctionRound on: the seats before the user bid, then
  // the user's turn opens the panel (unless a double or the end came first).
  void RunOfflineAuction();
  // The user's turn with his bid number: the panel shown with his rights, focused.
  void OpenAuctionDialog(int bidNumber);
  // WM_APP_BID_CHOSEN: the panel's choice becomes the user's m_lastBid.
  afx_msg LRESULT OnBidChosen(WPARAM wParam, LPARAM lParam);
  // Takes a choice made in the panel that has not been handled yet.
  afx_msg void OnSetFocus(CWnd* pOldWnd);
  // The user's bid in a game against the computer, then the seats after him.
  void OnUserBid();
  // One seat bids through its seat player with its bid number (1 BidFirst ... 4
  // BidFourth in the first round; from 5 on BidFourth of a later round).
  void BidOpponent1(int bidNumber);
  void BidPartner(int bidNumber);
  void BidOpponent2(int bidNumber);
  void BidSeat(int seat, int bidNumber);
  // Records and shows the seat's m_lastBid: passes, best bid, doubles, bubble, voice.
  void ShowBidFromRecordOpponent1();
  void ShowBidFromRecordPartner();
  void ShowBidFromRecordOpponent2();
  void ShowBidFromRecord(int seat);
  // The seat's bid voice for `kind` (-1: its m_lastBid; 3 double; 4 redouble) and, in a
  // game against the computer, the user's moment to double by a key press.
  void ShowBidOpponent1(int kind);
  void ShowBidPartner(int kind);
  void ShowBidOpponent2(int kind);
  void ShowBid(int seat, int kind);
  // Ends the auction: the contract is handed to the seat players and play begins, or,
  // when nobody bid, the next deal is dealt at once.
  void EndAuction();
  // The update handler of the status bar's best-bid pane: invalidates the bar when the
  // status line changed since the previous call. Only the command update of pane 101
  // calls it, which the program's own message loop never asks for.
  afx_msg void UpdateStatusPane(CCmdUI* pCmdUI);
  // The status line that UpdateStatusText puts into m_statusText.
  CString StatusLine() const;

  // A seat's turn: first the double its side may make, then its bid. False when the turn
  // ended the round: a double was made, the auction ended, or it waits for the user.
  bool SeatTurn(int seat, int bidNumber);
  // Asks the side of `seat` whether it doubles the other side's contract before that
  // seat's turn; true when a double was made (and has been answered or awaits the user).
  bool DoubleBeforeTurn(int seat);
  // Opponent1 or Opponent2 doubles our contract; the partner may redouble, else the user
  // answers in the panel.
  void TheirDouble(int doubler);
  // Partner or the user has doubled: Opponent1, then Opponent2 may redouble; the auction
  // ends either way.
  void AnswerOurDouble();
  // A key pressed during a seat's bid voice: the user doubles the opponents' contract.
  void UserDoublesByKey();
  // The panel's window goes (at the end of the auction or when play begins).
  void DestroyAuctionPanel();
  CAutoPlayer& SeatPlayer(int seat);

  CString m_statusPaneLine;            // the line UpdateStatusPane last saw
  bool m_statusPaneFirstUpdate = true;
  // --- Trick play flow (trick_flow.cpp) -------------------------------------------------
  // A trick is played in two halves. StartTrick lets the seats from the trick's leader up
  // to the user play and goes back to the message loop with m_busy false: the table waits
  // for a click on one of the user's cards. UserPlaysCard plays it (a card the rules
  // refuse stays lit for a moment and the user chooses again), and FinishTrick lets the
  // seats after him play, then runs the message step until a timer of the table window
  // has been handled: the trick timer, whose handler (OnTrickDone) collects the trick and
  // starts the next one, or scores the deal after the eighth. So the rest of a trick and
  // the next trick's seats before the user run inside the click's handling. A seat's
  // turn holds its declaration in the first trick and the showing of its cards in the
  // second and third (announcing flow below), its card, the slot that card leaves and
  // the kemo said with it.

  // When the auction has ended in a contract: the announcements of the deal cleared, the
  // computer seats' combinations looked up, the kemo holder found and the user's hand put
  // into card order under the trump. TIMER_START_TRICK then starts the first trick.
  void BeginPlayPhase();
  // The first half of a trick, up to the user's card.
  void StartTrick();
  // A click on slot 1 to 8 of the user's hand while m_busy is false. Ignored while an
  // announcement asked for by key or menu item has not run yet: the user clicks again.
  void UserPlaysCard(int slot);
  // The seats after the user, the report of the trick to the seat players and the wait
  // for the trick timer.
  void FinishTrick();
  void PlayOpponent1();
  void PlayPartner();
  void PlayOpponent2();
  void PlaySeat(int seat);
  // The TIMER_TRICK_DONE branch of OnTimer.
  void OnTrickDone();
  // Whether the rules let the user play `card` after the cards on the table.
  bool IsLegalForUser(Card card) const;
  // A refused card: shown lit at its slot for a moment, then the hand is drawn again.
  void RefuseCard(int slot, Card card);
  // The slot of the seat's drawn hand that `card` leaves: a face-up slot when the card
  // is one of the cards the seat shows (it leaves m_revealedCards), else a face-down slot
  // at random; 0 when the hand has no such slot.
  int SlotLeavingHand(int seat, Card card);
  // The seat says kemo: bubble, voice, m_kemoHolder negated, and the seat's partner's
  // seat player told (a computer's partner only in a game against the computer).
  void SayKemo(int seat);
  // Every face-up card of the other seats goes face down again.
  void TurnShownCardsDown();
  // Runs the message step until it has handled a timer message of the table window.
  void AwaitTableTimer();

  // --- Announcing flow (announcing_flow.cpp, height_exchange.cpp, card_showing.cpp) ------
  // In the first trick each seat declares its combination in its turn, and the user may
  // declare once, by key or menu item, between the seats before him and his card. Where
  // two declarations of one top class meet, a seat asks "Բոյը" and the other says its
  // height; a seat whose height lies in trumps first says only the plain rank and adds
  // "Իմս կոզռից է" when an opponent says the same rank. Against the computer the
  // exchanges are settled with the kinds the computer seats found in their hands when
  // play began (m_heldAnnouncementKind), whether or not they have declared yet; the user
  // answers an opponent's question in the height dialog, where he may also withdraw his
  // declaration. In tricks 2 and 3 the seat whose declaration counts shows its cards:
  // the user by the show command, raising cards and pressing the show button, the
  // computer seats by turning cards of their hand face up at the start of their turn.
  // Heights are m_height values: 0 not said, 1 given up, otherwise the height said.

  // The TIMER_USER_ANNOUNCES branch of OnTimer: the user's declaration of
  // m_announcementKind and the height exchanges it starts.
  void OnUserAnnounce();
  // The seat's declaration at the start of its turn in the first trick, and the height
  // exchanges it starts, against the computer.
  void DeclareInFirstTrick(int seat);
  // Partner's part of DeclareInFirstTrick.
  void PartnerDeclares(int kind, bool asFours);
  // An opponent asks the user for his height: the height dialog, then the heights of the
  // other seats that compete.
  void HeightExchangeOpponent1();
  void HeightExchangeOpponent2();
  void HeightExchange(int asker);
  // The height dialog for the user, asked by `asker`; its answer (0 withdrawn). A
  // new-game request closes it (EndHeightQuestion): the exchange then stops at once.
  int AskUserHeight(int asker);
  // Ends the open height dialog, if any, for a request for a new game.
  void EndHeightQuestion();
  // A seat says its m_height: bubble and voice, then a seat of the other team whose
  // plain height was the same says that its own is in trumps.
  void SayHeightYou();
  void SayHeightOpponent1();
  void SayHeightPartner();
  void SayHeightOpponent2();
  void SayHeight(int seat);
  void AnswerEqualHeight(int speaker);
  // The kind a seat's height exchanges go by: the user's declared kind, a computer seat's
  // kind found when play began.
  int HeldKind(int seat) const;
  // The seat player's height (Ask).
  int AskHeight(int seat);

  // The show command (F5, the menu item "Ցույց տալ") while m_showAllowed: the user
  // chooses the cards to show by raising them, and the show button (disabled while none
  // is raised) shows them.
  void CreateShowButton();
  // Enables the show button exactly while at least one of the user's cards is raised.
  void UpdateShowButton();
  // A click of the show button: the raised cards, completed by the cards the user played
  // in tricks 1 and 2 where the combination needs them, make his declaration count, or
  // the show is lost.
  void OnShowButton();
  // Whether cards[1] to cards[n] (room for two more), with the user's cards of tricks 1
  // and 2 where needed, make up his declared kind.
  bool ShownCardsMakeDeclaration(Card* cards, int n);
  // The user plays a card while choosing cards to show: the choice ends as a show given
  // up.
  void AbandonShow();
  // Whether the seat shows its cards at the start of its turn in trick 2 or 3.
  bool SeatRevealsNow(int seat) const;
  // The seat shows the cards of its declaration face up.
  void RevealAnnouncementOpponent1();
  void RevealAnnouncementPartner();
  void RevealAnnouncementOpponent2();
  void RevealAnnouncement(int seat);

  // Set by an announcement key or menu item until TIMER_USER_ANNOUNCES runs it.
  bool m_userAnnouncementPending = false;
  // The user's height dialog while it is open.
  CYourBoyDialog* m_heightDialog = nullptr;

  DECLARE_EVENTSINK_MAP()

 public:

  // --- Member dialogs, built in this order ----------------------------------------------
  // Modeless, created once by PrepareTable, hidden and shown again.
  CAboutBox m_aboutBox;
  CScoreDialog m_scoreDialog;  // holds the score details
  CLastTrickDialog m_lastTrickDialog;
  CAskNewGameDialog m_askNewGameDialog;
  CChooseDeckDialog m_chooseDeckDialog;
  CPlayersNamesDialog m_playersNamesDialog;
  CAnimSpeedDialog m_animSpeedDialog;
  // The auction panel, a child of the table: its window is created at the user's first
  // turn of an auction and destroyed when the auction ends.
  CVekamDialog m_vekamDialog;
  // The show button (control kShowButtonId), a child of the table while the user chooses
  // cards to show.
  CfpBtn m_showButton;

  // --- Seat players, built for seats 4, 2 and 3 in that order ---------------------------
  CAutoPlayer m_opponent2Player{Seat::Opponent2};
  CAutoPlayer m_opponent1Player{Seat::Opponent1};
  CAutoPlayer m_partnerPlayer{Seat::Partner};
};

// Tells the three seat players the cards of a finished trick (tableCard by seat, led by
// `leader`) that were played after each one's own, in the order Opponent1, Partner,
// Opponent2. Nothing unless leader is 1 to 4.
void TellTrickToSeatPlayers(const Card* tableCard, int leader, CAutoPlayer& opponent1,
                            CAutoPlayer& partner, CAutoPlayer& opponent2);
