// The online client's one connection to the game server: what the client side of an
// online game remembers between requests, the requests that send the user's actions,
// and the polls of the other players' files.
//
// Every exchange is one HTTP GET (HttpGet) on a fresh connection; the program judges a
// reply by its form alone, never by a status line or header. A request is repeated until
// the reply has the form it waits for, and so is a poll; between attempts the client
// pauses, starting short and growing to a few seconds, so that a server that is down or
// answers in another form is not flooded. A reply is checked field by field before any of
// its values is used: a move number of up to nine digits, bids, kinds, heights and cards
// within their ranges, identifiers without characters that would change a request. A
// reply that fails a check counts as not yet complete. A seat's file shows news only when
// its move number lies above the last one read, so a file served from a cache or by a
// restarted server never replays an old move.
//
// Requests and polls end early, with false and without a result, when the thread they
// run on is stopped (ThreadRegistry::Kill / KillAll) or when CancelRequests was called
// after they started (the table window calls it when a new game starts and when the
// program ends). A stopped or cancelled sending thread posts nothing.
//
// Threads: everything here runs on worker threads, several at a time, except the
// construction, CancelRequests, the move-number bumps and TakeMoveNumber, which run on the
// user-interface thread. The move tables and m_nPlayer are atomic; the identifiers, the
// pending cards and the chat position are kept under one lock.
#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

#include "cstring.h"
#include "model/bid.h"
#include "model/card.h"
#include "model/hand.h"
#include "win_types.h"

class CWnd;

// The chat window as the user-interface thread links it to the connection, with its handle
// taken at the same moment. Workers post to the handle alone: a window destroyed meanwhile
// only makes the post fail (handles are never reused), where reading the window object on
// a worker would race with its end on the user-interface thread.
class ChatWindowLink {
 public:
  // User-interface thread; the window has been created (or null: no chat window).
  ChatWindowLink& operator=(CWnd* window);
  operator CWnd*() const { return window_; }  // user-interface thread
  HWND Handle() const { return handle_.load(); }

 private:
  CWnd* window_ = nullptr;
  std::atomic<HWND> handle_{nullptr};
};

// A card already read from a seat's cards file and not yet handed out.
struct PendingMove {
  int suit;
  int rank;
  bool kemo;
};

// The kinds of the user's own moves; each counts its moves in its own table.
enum class MoveKind { Say, Play, SayOut, Boy, Show };

// Room for the cards of one show: a show names at most nine.
inline constexpr int kMaxShownCards = 9;

// The request methods' movenum argument when the method is to take the next number of
// its kind itself.
inline constexpr int kNextMoveNumber = -1;

class Connection {
 public:
  // Starts the HTTP library; a failure is shown once ("Unable to initialize SocketTools
  // library") and remembered: IsReady() then stays false and no request goes out.
  Connection();
  virtual ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  bool IsReady() const { return m_bReady; }

  // The flag a request watches besides its thread's stop flag: raised by
  // CancelRequests. A sending thread takes it when its move is handed over and runs its
  // request inside a RequestScope, so that a cancel between the hand-over and the
  // thread's start still reaches it.
  using CancelFlag = std::shared_ptr<std::atomic<bool>>;
  CancelFlag CurrentCancelFlag();
  class RequestScope {
   public:
    explicit RequestScope(CancelFlag flag);
    ~RequestScope();
    RequestScope(const RequestScope&) = delete;
    RequestScope& operator=(const RequestScope&) = delete;

   private:
    CancelFlag previous_;
  };

  // The pause before the first repetition of a request or poll, doubled at each further
  // one up to `longestMs` (250 and 5000 unless set).
  static void SetRetryPauses(int firstMs, int longestMs);

  // Ends every request and poll in progress (they return false and post nothing) and
  // lets later ones run. User-interface thread: a new game and the end of the program.
  void CancelRequests();

  // A remote seat's bid or height was skipped by the table: the file entry with the next
  // number counts as already read. User-interface thread.
  void BumpSayMoveNumber(int rel);
  void BumpBoyMoveNumber(int rel);

  // The move number the user's next move of `kind` carries, counted on: 0 for the first
  // move of each kind after the names reply. Taken on the user-interface thread when a
  // move is handed to its sending thread, so numbers follow the order of the moves.
  int TakeMoveNumber(MoveKind kind);

  // --- requests (worker threads) ---

  // Logs g_UserName in with g_Password. True: the identifiers, the advertisement
  // globals, the chat position and g_UserName (as the server writes it) are set. False:
  // g_LastError holds the server's refusal or the connection-failure text.
  bool Login();
  // The user's moves. Each is sent with `moveNumber` (kNextMoveNumber: the next of its
  // kind, taken now) and repeated until the server accepts it; true then, false only
  // when stopped or cancelled.
  bool Say(Bid bid, int moveNumber = kNextMoveNumber);
  bool Play(Card card, bool kemo, int moveNumber = kNextMoveNumber);
  bool SayOut(int announcement, int moveNumber = kNextMoveNumber);
  bool SayBoy(int height, int moveNumber = kNextMoveNumber);
  bool Show(const Card* cards, int count, int moveNumber = kNextMoveNumber);
  // The user's dealt cards of deal `round` into `hand` (groups 0 to 3, in reply order).
  // False when the server refuses, when its reply stays invalid, or when stopped or
  // cancelled; the hand is then not touched.
  bool GetMyCards(int round, Hand& hand);
  // The exit notice: sent once, whatever happens.
  void Exit();
  // Keep-alive, repeated until accepted.
  void StillAlive();
  // One chat line; repeated until accepted. Line breaks and other control bytes are sent
  // as blanks, so the line stays one line on every client.
  bool ChatSay(const CString& text);

  // --- polls (worker threads); rel is a relative seat 2 to 4 ---

  // The names file: posted to m_pChatDialog as its players list; true when it lists four
  // players one of whom is the user: m_nPlayer is set, the outputs hold the names by
  // relative seat, and every move table and pending card is reset.
  bool PollNames(CString& you, CString& opponent1, CString& partner, CString& opponent2);
  // True with a new move of the seat; false when nothing new (the outputs untouched).
  bool PollSay(int rel, Bid& bid);
  bool PollSaidOut(int rel, int& announcement);
  bool PollBoy(int rel, int& height);
  // `cards` has room for kMaxShownCards.
  bool PollShow(int rel, Card cards[], int& count);
  bool PollMove(int rel, Card& card, bool& kemo);
  // The chat lines that came since the last call (with their line feeds); newText is
  // emptied first.
  bool PollChat(CString& newText);

  // --- text helpers of the wire form ---

  // Every byte as "%" and two upper-case hex digits.
  static CString UrlEncode(const CString& text);
  // "Z" for no cards, else the card-library indices joined by "_".
  static CString EncodeCardList(const Card* cards, int count);
  // A complete cards file "m:F1:F2:" into its move number and two cards ("Z" gives the
  // default card); false when a field fails its check.
  static bool ParseMoveFile(const CString& text, int& m, Card& card1, bool& kemo1, Card& card2,
                            bool& kemo2);

  // The user's number on the server, 1 to 4 (0 until the names reply). Read by the table
  // window when an online deal starts.
  std::atomic<int> m_nPlayer{0};
  // The chat window that shows each names reply as its players list; set by the partner
  // search before the first PollNames. Not owned.
  ChatWindowLink m_pChatDialog;

 private:
  struct Ids {
    CString game;
    CString player;
  };

  // The flag of the request running on this thread: its scope's, else the current one.
  CancelFlag CancelForThisRequest();
  Ids CurrentIds();
  // The server player of a relative seat, as one digit.
  char ServerDigit(int rel) const;
  std::atomic<int>* MoveTable(MoveKind kind);
  int NumberFor(MoveKind kind, int moveNumber);
  CString SeatPath(int rel, const char* file);
  // Fetches the seat's two-field file until it is complete and `read` accepts its value
  // field; true when its move number lies above the last one seen in `table`, which it
  // then becomes.
  bool PollSeatFile(int rel, const char* file, std::atomic<int>* table,
                    const std::function<bool(const CString&)>& read);

  // One request of a move kind: path up to its value, repeated until the reply begins
  // with "0".
  bool SendMove(const char* script, MoveKind kind, int moveNumber, const char* valueName,
                const CString& value);
  // Fetches `path` until `complete` accepts the reply; false when stopped or cancelled.
  bool FetchUntil(const CString& path, const CancelFlag& cancel, bool (*complete)(const CString&),
                  CString& reply);

  bool m_bReady = false;

  std::mutex m_lock;  // guards the strings, the pending cards, the chat position, m_cancel
  CString m_strGameID;
  CString m_strPlayerID;
  CString m_strUserName;
  std::atomic<int> m_nSayMove[5] = {};
  std::atomic<int> m_nPlayMove[5] = {};
  std::atomic<int> m_nSayOutMove[5] = {};
  std::atomic<int> m_nBoyMove[5] = {};
  std::atomic<int> m_nShowMove[5] = {};
  std::unique_ptr<PendingMove> m_pPendingMove[5];
  int m_nChatFile = 0;
  CString m_strChatSeen;
  CancelFlag m_cancel;
};

extern Connection g_Connection;

// The game server: "host" or "host:port" (port 80 when none is given). At start the
// environment variable KEMO_GAME_SERVER when it is set, else the program's own server.
CString GameServerHost();
// Points every later request at another server; before an online game starts.
void SetGameServerHost(const CString& host);

// One GET of `path` on `host` ("host" or "host:port"), directly or through the proxy in
// force (support/proxy_settings.h). The response body as 8-bit text, or "Error " and a
// decimal code. Ends early with an error when the calling thread is stopped.
CString HttpGet(CString host, CString path);

// The text read as decimal digits, each byte counting (byte - '0') as a signed 8-bit
// number: "0042" is 42, "" is 0, and IntToString's form of a negative number ("/," for
// -14) reads back as that number. No check: callers check the text first.
int DigitsToInt(const CString& text);

// The number of bytes of `text` equal to `ch`.
int CountChar(const CString& text, char ch);
