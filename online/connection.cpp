/*
 * Talks to the game server in HTTP GET requests: moves go out to scripts, and the other seats'
 * moves, the names and the chat are read from files. Login must come first, since it supplies the
 * ids the paths carry; PollNames then finds the user's place at the table and resets the move
 * numbers on which sending and seat polls rely. Apart from Exit and HttpGet, requests go through
 * FetchUntil, which repeats them until the reply has the expected form or the request is
 * cancelled. m_lock guards the ids, the pending moves and the chat position and is not held during
 * a request.
 */
#include "online/connection.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "afx_thread.h"
#include "afx_wnd.h"
#include "window_api.h"
#include "armscii.h"
#include "clock.h"
#include "http_client.h"
#include "model/deal.h"
#include "model/number_text.h"
#include "online/server_replies.h"
#include "support/app_messages.h"
#include "support/login_globals.h"
#include "support/proxy_settings.h"

Connection g_Connection;

namespace {

constexpr char kDefaultGameServer[] = "game.kemo.example";
constexpr const char* kConnectionFailedText = "Չի հաջողվում կապ հաստատել սերվերի հետ"_arm;
constexpr char kChatHeader[] = "Z:\n";
// Lines a chat file holds before the server goes on to the next one (with its header).
constexpr int kChatFileLineFeeds = 20;
// The exit notice goes out once, while the program is ending: it may not hold the end up.
constexpr long kExitNoticeSeconds = 5;

std::atomic<int> g_firstPauseMs{250};
std::atomic<int> g_longestPauseMs{5000};

std::mutex g_hostLock;
// Callers hold g_hostLock while they use the reference. The environment is read once, at first
// use, and an empty variable counts as unset.
CString& HostSetting() {
  static CString host = [] {
    const char* fromEnvironment = std::getenv("KEMO_GAME_SERVER");
    return CString(fromEnvironment && *fromEnvironment ? fromEnvironment : kDefaultGameServer);
  }();
  return host;
}

// The flag that a RequestScope sets for the requests of its own thread; when empty, the
// connection's current flag applies.
thread_local Connection::CancelFlag t_requestCancel;
// Requests inside the transport now: the library is released only when none is left.
std::atomic<int> g_inFlight{0};

bool Raised(const Connection::CancelFlag& cancel) {
  return platform::thread::StopRequested() || (cancel && cancel->load());
}

CString ErrorText(int code) { return CString("Error ") + IntToString(code); }

// The transport under a request: the server, the proxy in force, the stop tests.
CString Get(const CString& host, const CString& path, const Connection::CancelFlag& cancel,
            long totalSeconds = 60) {
  platform::http::Request request;
  const std::string& h = host.str();
  // The port is what follows the last colon. Text that is not a number becomes 0 in atoi and is
  // refused by the range check below.
  std::size_t colon = h.rfind(':');
  request.host = h.substr(0, colon);
  if (colon != std::string::npos) {
    request.port = std::atoi(h.c_str() + colon + 1);
    if (request.port <= 0 || request.port > 65535) return ErrorText(platform::http::kErrorBadRequest);
  }
  request.path = path.str();
  ProxyInForce proxy = ProxySettingsInForce();
  request.proxy.use = proxy.use;
  request.proxy.host = proxy.settings.address.str();
  request.proxy.port = proxy.settings.port;
  // Without authorisation the stored user name and password are not offered.
  if (proxy.settings.authorisation) {
    request.proxy.user = proxy.settings.user.str();
    request.proxy.password = proxy.settings.password.str();
  }
  // The lambda holds its own share of the flag, which therefore outlives its replacement in
  // CancelRequests.
  if (cancel) request.stopped = [cancel] { return cancel->load(); };
  request.totalSeconds = totalSeconds;
  ++g_inFlight;
  platform::http::Response response = platform::http::Get(request);
  --g_inFlight;
  // A failure travels as reply text. "Error 5" begins with "E" and contains no colon or line feed,
  // so the completeness tests other than LoginComplete reject it and FetchUntil tries again.
  if (response.error != 0) return ErrorText(response.error);
  return CString(std::move(response.body));
}

// Waits before attempt `attempt` + 1; false when the request is to end instead.
bool PauseBeforeRetry(int attempt, const Connection::CancelFlag& cancel) {
  long long pause = g_firstPauseMs.load();
  for (int i = 0; i < attempt && pause < g_longestPauseMs.load(); ++i) pause *= 2;
  pause = std::min<long long>(pause, g_longestPauseMs.load());
  const platform::clock::Millis end = platform::clock::Now() + pause;
  while (platform::clock::Now() < end) {
    if (Raised(cancel)) return false;
    // Sleeping in steps of at most 10 ms lets a raised cancel flag end the wait early, since the
    // sleep itself is given only the thread's stop flag.
    platform::clock::Sleep(std::min<platform::clock::Millis>(10, end - platform::clock::Now()),
                           platform::thread::CurrentStopFlag());
  }
  return !Raised(cancel);
}

bool Accepted(const CString& reply) { return !reply.IsEmpty() && reply[0] == '0'; }
bool LoginComplete(const CString& reply) {
  // Accepting "E" ends the wait at the first transport error, so that Login can report it to the
  // user instead of repeating the request.
  return CountChar(reply, ':') == 11 || (!reply.IsEmpty() && reply[0] == 'E');
}
bool NineColons(const CString& reply) { return CountChar(reply, ':') == 9; }
bool TwoColons(const CString& reply) { return CountChar(reply, ':') == 2; }
bool ThreeColons(const CString& reply) { return CountChar(reply, ':') == 3; }
bool EndsWith(const CString& reply, char c) {
  return !reply.IsEmpty() && reply[reply.GetLength() - 1] == c;
}
bool NamesComplete(const CString& reply) { return EndsWith(reply, ':'); }
bool ChatComplete(const CString& reply) { return EndsWith(reply, '\n'); }

// Chat text goes out as one line: control bytes become blanks.
CString OneLine(const CString& text) {
  CString line = text;
  for (char& c : line.str())
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
  return line;
}

}  // namespace

// --- construction, cancelling, move numbers ---

Connection::Connection() : m_cancel(std::make_shared<std::atomic<bool>>(false)) {
  // If the library does not start, m_bReady stays false, FetchUntil then fails at once and Exit
  // sends nothing.
  m_bReady = platform::http::Start();
  if (!m_bReady) AfxMessageBox("Unable to initialize SocketTools library", MB_OK);
}

Connection::~Connection() {
  if (!m_bReady) return;
  // Threads that are never stopped (the senders) may still be inside a request at the
  // end of the process: they are cancelled and given a moment to leave the library. One
  // that does not leave keeps the library: it is not released under a running request.
  CancelRequests();
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (g_inFlight > 0 && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  if (g_inFlight == 0) platform::http::Stop();
}

Connection::CancelFlag Connection::CurrentCancelFlag() {
  std::lock_guard<std::mutex> hold(m_lock);
  return m_cancel;
}

// Requests under way hold the old flag and see it raised; the fresh one put in its place lets
// later requests run. Raising and replacing under one lock keeps a caller from picking up a flag
// that is already spent.
void Connection::CancelRequests() {
  std::lock_guard<std::mutex> hold(m_lock);
  m_cancel->store(true);
  m_cancel = std::make_shared<std::atomic<bool>>(false);
}

// Binds this thread's requests to a given flag and keeps the former one for the destructor, so
// scopes can be nested. A flag taken before CancelRequests stays raised even for a request that
// starts after it.
Connection::RequestScope::RequestScope(CancelFlag flag) : previous_(std::move(t_requestCancel)) {
  t_requestCancel = std::move(flag);
}

Connection::RequestScope::~RequestScope() { t_requestCancel = std::move(previous_); }

Connection::CancelFlag Connection::CancelForThisRequest() {
  return t_requestCancel ? t_requestCancel : CurrentCancelFlag();
}

void Connection::SetRetryPauses(int firstMs, int longestMs) {
  g_firstPauseMs = std::max(1, firstMs);
  // The longest pause is kept at or above the first one, whatever the caller passes.
  g_longestPauseMs = std::max(g_firstPauseMs.load(), longestMs);
}

void Connection::BumpSayMoveNumber(int rel) {
  if (rel >= 1 && rel <= 4) ++m_nSayMove[rel];
}

void Connection::BumpBoyMoveNumber(int rel) {
  if (rel >= 1 && rel <= 4) ++m_nBoyMove[rel];
}

std::atomic<int>* Connection::MoveTable(MoveKind kind) {
  switch (kind) {
    case MoveKind::Say: return m_nSayMove;
    case MoveKind::Play: return m_nPlayMove;
    case MoveKind::SayOut: return m_nSayOutMove;
    case MoveKind::Boy: return m_nBoyMove;
    case MoveKind::Show: return m_nShowMove;
  }
  return m_nSayMove;
}

// Returns the number as it was and raises the counter of place 1, the user's own, in one atomic
// step, so two senders cannot get the same number.
int Connection::TakeMoveNumber(MoveKind kind) { return MoveTable(kind)[1]++; }

int Connection::NumberFor(MoveKind kind, int moveNumber) {
  // A number given by the caller is sent as it is and leaves the counter alone.
  return moveNumber == kNextMoveNumber ? TakeMoveNumber(kind) : moveNumber;
}

// Turns a place counted from the user (1 is the user) into the server's seat digit. With the user
// in seat 3, place 2 gives (3 + 2 - 1) % 4 = 0, which stands for seat 4, and place 3 gives seat 1.
char Connection::ServerDigit(int rel) const {
  int n = (m_nPlayer.load() + rel - 1) % 4;
  return static_cast<char>('0' + (n == 0 ? 4 : n));
}

// Both ids are copied under one lock, so a login on another thread cannot mix an old id with a new
// one.
Connection::Ids Connection::CurrentIds() {
  std::lock_guard<std::mutex> hold(m_lock);
  return Ids{m_strGameID, m_strPlayerID};
}

bool Connection::FetchUntil(const CString& path, const CancelFlag& cancel,
                            bool (*complete)(const CString&), CString& reply) {
  // There is no limit on attempts: only a complete reply, a raised flag or a library that is not
  // ready ends the loop. The host is read again each time, so SetGameServerHost also reaches a
  // request already repeating.
  for (int attempt = 0;; ++attempt) {
    if (Raised(cancel) || !m_bReady) return false;
    reply = Get(GameServerHost(), path, cancel);
    if (complete(reply)) return true;
    if (!PauseBeforeRetry(attempt, cancel)) return false;
  }
}

// --- requests ---

bool Connection::Login() {
  // The name is kept as it was sent, because g_UserName is replaced by the server's form below
  // while PollNames looks for this one.
  CString name = g_UserName;
  {
    std::lock_guard<std::mutex> hold(m_lock);
    m_strUserName = name;
  }
  CString path = "/login.php?username=" + UrlEncode(name) + "&password=" + UrlEncode(g_Password) +
                 "&version=2_1";
  CString reply;
  if (!FetchUntil(path, CancelForThisRequest(), LoginComplete, reply)) {
    g_LastError = kConnectionFailedText;
    return false;
  }
  if (reply[0] == '1') {
    // The refusal's text lies between the second character and the next colon: "1:Full:" yields
    // "Full".
    int end = reply.Find(':', 2);
    g_LastError = end < 0 ? reply.Mid(2) : reply.Mid(2, end - 2);
    return false;
  }
  AcceptedLogin login;
  if (reply[0] != '0' || !ReadAcceptedLogin(reply, login)) {
    g_LastError = kConnectionFailedText;
    return false;
  }
  {
    std::lock_guard<std::mutex> hold(m_lock);
    m_strPlayerID = login.playerID;
    m_strGameID = login.gameID;
    m_nChatFile = 0;
    // The header counts as already seen, so the first poll does not deliver it as chat.
    m_strChatSeen = kChatHeader;
  }
  g_ShowAd = login.showAd ? 1 : 0;
  g_AdAddress = login.adAddress;
  g_AdWidth = login.adWidth;
  g_AdHeight = login.adHeight;
  g_UserName = login.userName;
  return true;
}

bool Connection::SendMove(const char* script, MoveKind kind, int moveNumber, const char* valueName,
                          const CString& value) {
  // The number is drawn once, before the repeats, so each attempt at this move carries the same
  // one.
  const int number = NumberFor(kind, moveNumber);
  Ids ids = CurrentIds();
  CString path = CString(script) + "?gameID=" + ids.game + "&playerID=" + ids.player + "&num=" +
                 CString(static_cast<char>('0' + m_nPlayer.load())) + "&movenum=" + IntToString(number) +
                 "&version=2_1&" + valueName + "=" + value;
  CString reply;
  return FetchUntil(path, CancelForThisRequest(), Accepted, reply);
}

bool Connection::Say(Bid bid, int moveNumber) {
  CString stavka(static_cast<char>('0' + bid.kind));
  // A contract adds the kaput digit, the suit digit and the value to the kind digit: suit 2 at
  // value 12 without kaput adds "0212". Other kinds are sent as the single digit.
  if (bid.kind == BidKind::Contract) {
    stavka += bid.kaput ? '1' : '0';
    stavka += static_cast<char>('0' + bid.suit);
    stavka += IntToString(bid.value);
  }
  return SendMove("/say.php", MoveKind::Say, moveNumber, "stavka", stavka);
}

bool Connection::Play(Card card, bool kemo, int moveNumber) {
  const int index = SuitRankToCardIndex(card.suit, card.rank);
  // The factor 10 marks the kemo. For queens and kings, card indices 44 to 51, it gives 440 to
  // 510, clear of the plain indices, which end at 51.
  return SendMove("/play.php", MoveKind::Play, moveNumber, "move", IntToString(kemo ? index * 10 : index));
}

bool Connection::SayOut(int announcement, int moveNumber) {
  return SendMove("/sayout.php", MoveKind::SayOut, moveNumber, "saidout", IntToString(announcement));
}

bool Connection::SayBoy(int height, int moveNumber) {
  return SendMove("/sayboy.php", MoveKind::Boy, moveNumber, "boy", IntToString(height));
}

bool Connection::Show(const Card* cards, int count, int moveNumber) {
  return SendMove("/show.php", MoveKind::Show, moveNumber, "cards", EncodeCardList(cards, count));
}

bool Connection::GetMyCards(int round, Hand& hand) {
  Ids ids = CurrentIds();
  CString path = "/mycards.php?gameID=" + ids.game + "&playerID=" + ids.player + "&round=" +
                 IntToString(round) + "&version=2_1&num=" + CString(static_cast<char>('0' + m_nPlayer.load()));
  CancelFlag cancel = CancelForThisRequest();
  // A reply of the right length whose cards fail their checks is asked again a few
  // times; when it stays wrong, the fetch fails.
  constexpr int kInvalidRepliesAllowed = 4;
  // FetchUntil already repeats replies of the wrong length without limit; this loop counts only
  // those of the right length with bad cards, and the fifth one ends the fetch.
  for (int invalid = 0, attempt = 0;; ++attempt) {
    CString reply;
    if (!FetchUntil(path, cancel, NineColons, reply)) return false;
    // A complete reply that does not begin with "0" is taken as a refusal and is not asked again.
    if (reply[0] != '0') return false;
    if (ReadDealtCards(reply, hand)) return true;
    if (++invalid > kInvalidRepliesAllowed || !PauseBeforeRetry(attempt, cancel)) return false;
  }
}

void Connection::Exit() {
  if (!m_bReady) return;
  Ids ids = CurrentIds();
  // Sent once, past FetchUntil, with the reply ignored: a lost notice is not repeated.
  Get(GameServerHost(), "/exit.php?gameID=" + ids.game + "&version=2_1&playerID=" + ids.player,
      CancelForThisRequest(), kExitNoticeSeconds);
}

void Connection::StillAlive() {
  // One keep-alive at a time: another one that is still being repeated does the job.
  static std::atomic<bool> running{false};
  // exchange tests and sets the flag in one step, so of two threads arriving together only one
  // goes on.
  if (running.exchange(true)) return;
  Ids ids = CurrentIds();
  CString reply;
  FetchUntil("/stillalive.php?gameID=" + ids.game + "&playerID=" + ids.player + "&version=2_1",
             CancelForThisRequest(), Accepted, reply);
  running = false;
}

bool Connection::ChatSay(const CString& text) {
  Ids ids = CurrentIds();
  CString reply;
  return FetchUntil("/chat/say.php?gameID=" + ids.game + "&playerID=" + ids.player +
                        "&version=2_1&phrase=" + UrlEncode(OneLine(text)),
                    CancelForThisRequest(), Accepted, reply);
}

ChatWindowLink& ChatWindowLink::operator=(CWnd* window) {
  window_ = window;
  // The handle is copied at the moment of assignment, so the window must already exist; polls then
  // use the handle without reaching into the window object.
  handle_ = window != nullptr ? window->m_hWnd : nullptr;
  return *this;
}

// --- polls ---

bool Connection::PollNames(CString& you, CString& opponent1, CString& partner, CString& opponent2) {
  CString path = "/games/" + CurrentIds().game + "/names.htm";
  CString reply;
  if (!FetchUntil(path, CancelForThisRequest(), NamesComplete, reply)) return false;
  // The list goes to the chat window before the check for four names, so an incomplete table is
  // shown there too. The message's receiver owns the string once the post succeeds.
  if (HWND chat = m_pChatDialog.Handle()) {
    auto* list = new CString(reply);
    if (!::PostMessageA(chat, WM_APP_PLAYERS_LIST, 0, reinterpret_cast<LPARAM>(list))) delete list;
  }
  std::vector<CString> names = SplitFields(reply);
  if (names.size() != 4 || CountChar(reply, ':') != 4) return false;
  CString user;
  {
    std::lock_guard<std::mutex> hold(m_lock);
    user = m_strUserName;
  }
  int p = 0;
  for (int i = 0; i < 4 && p == 0; ++i)
    if (names[i].CompareNoCase(user) == 0) p = i + 1;
  if (p == 0) return false;
  m_nPlayer = p;
  CString* outputs[5] = {nullptr, &you, &opponent1, &partner, &opponent2};
  // Deals the names out in table order, starting with the user: with the user third (p = 3), you,
  // opponent1, partner and opponent2 take names[2], [3], [0] and [1].
  for (int j = 1; j <= 4; ++j) *outputs[j] = names[(p + j - 2) % 4];
  std::lock_guard<std::mutex> hold(m_lock);
  for (int rel = 1; rel <= 4; ++rel) {
    m_pPendingMove[rel].reset();
    // For the other seats this is the number of the next card expected, hence 1, while
    // PollSeatFile compares its tables with the last number seen, hence 0. The user's own entry is
    // set to 0 below because it is the next number to send.
    m_nPlayMove[rel] = 1;
    m_nSayMove[rel] = 0;
    m_nSayOutMove[rel] = 0;
    m_nBoyMove[rel] = 0;
    m_nShowMove[rel] = 0;
  }
  m_nPlayMove[1] = 0;
  return true;
}

CString Connection::SeatPath(int rel, const char* file) {
  return "/games/" + CurrentIds().game + "/player" + CString(ServerDigit(rel)) + file;
}

bool Connection::PollSeatFile(int rel, const char* file, std::atomic<int>* table,
                              const std::function<bool(const CString&)>& read) {
  // Place 1 is the user, whose own files are not polled; the check also keeps rel within the
  // tables.
  if (rel < 2 || rel > 4) return false;
  const CString path = SeatPath(rel, file);
  const CancelFlag cancel = CancelForThisRequest();
  for (int attempt = 0;; ++attempt) {
    CString reply;
    if (!FetchUntil(path, cancel, TwoColons, reply)) return false;
    std::vector<CString> f = SplitFields(reply);
    int m = 0;
    // A file that cannot be read is asked for again, whereas a readable one with an old number
    // ends the poll. The number is stored only after the content has been read, so a bad file does
    // not use it up.
    if (ReadMoveNumber(f[0], m) && read(f[1])) {
      // An older number than the last one seen (a cache, a restarted server) is no news.
      if (m <= table[rel]) return false;
      table[rel] = m;
      return true;
    }
    if (!PauseBeforeRetry(attempt, cancel)) return false;
  }
}

bool Connection::PollSay(int rel, Bid& bid) {
  // Reading into a copy leaves the caller's bid untouched when the poll fails.
  Bid read = bid;
  if (!PollSeatFile(rel, "_say.htm", m_nSayMove, [&](const CString& f) { return ReadBid(f, read); }))
    return false;
  bid = read;
  return true;
}

bool Connection::PollSaidOut(int rel, int& announcement) {
  int read = 0;
  if (!PollSeatFile(rel, "_saidout.htm", m_nSayOutMove,
                    [&](const CString& f) { return ReadAnnouncementKind(f, read); }))
    return false;
  announcement = read;
  return true;
}

bool Connection::PollBoy(int rel, int& height) {
  int read = 0;
  if (!PollSeatFile(rel, "_boy.htm", m_nBoyMove, [&](const CString& f) { return ReadHeight(f, read); }))
    return false;
  height = read;
  return true;
}

bool Connection::PollShow(int rel, Card cards[], int& count) {
  Card read[kMaxShownCards];
  int n = 0;
  if (!PollSeatFile(rel, "_show.htm", m_nShowMove,
                    [&](const CString& f) { return ReadShownCards(f, read, kMaxShownCards, n); }))
    return false;
  // The caller's array must have room for kMaxShownCards cards; it is written only after a
  // successful poll.
  std::copy(read, read + n, cards);
  count = n;
  return true;
}

bool Connection::ParseMoveFile(const CString& text, int& m, Card& card1, bool& kemo1, Card& card2,
                               bool& kemo2) {
  std::vector<CString> f = SplitFields(text);
  bool z1 = false, z2 = false;
  return f.size() == 3 && CountChar(text, ':') == 3 && ReadMoveNumber(f[0], m) &&
         ReadMoveCard(f[1], true, card1, kemo1, z1) && ReadMoveCard(f[2], true, card2, kemo2, z2);
}

bool Connection::PollMove(int rel, Card& card, bool& kemo) {
  if (rel < 2 || rel > 4) return false;
  {
    std::lock_guard<std::mutex> hold(m_lock);
    // The second card of an earlier reply is handed out first, without a request. Its number is
    // counted here, as it was not when the card was put aside.
    if (std::unique_ptr<PendingMove> pending = std::move(m_pPendingMove[rel])) {
      card = Card(pending->suit, pending->rank);
      kemo = pending->kemo;
      ++m_nPlayMove[rel];
      return true;
    }
  }
  const CString path = SeatPath(rel, "_move.htm");
  const CancelFlag cancel = CancelForThisRequest();
  for (int attempt = 0;; ++attempt) {
    CString reply;
    if (!FetchUntil(path, cancel, ThreeColons, reply)) return false;
    int m = 0;
    Card card1, card2;
    bool kemo1 = false, kemo2 = false;
    std::vector<CString> f = SplitFields(reply);
    if (ParseMoveFile(reply, m, card1, kemo1, card2, kemo2)) {
      const int expected = m_nPlayMove[rel];
      // The latest card was handed out already, or the file is older than that.
      if (m < expected) return false;
      // A card to hand out must be one ("Z" marks no card yet).
      const bool latestOnly = m == expected;
      // The file carries two cards, and m numbers the later one. With 3 expected, m = 3 hands out
      // the second card; m = 4 hands out the first and keeps the second for the next call, which
      // raises the counter to 5.
      if (f[2] != "Z" && (latestOnly || f[1] != "Z")) {
        ++m_nPlayMove[rel];
        if (latestOnly) {
          card = card2;
          kemo = kemo2;
        } else {
          card = card1;
          kemo = kemo1;
          std::lock_guard<std::mutex> hold(m_lock);
          m_pPendingMove[rel] = std::make_unique<PendingMove>(PendingMove{card2.suit, card2.rank, kemo2});
        }
        return true;
      }
    }
    if (!PauseBeforeRetry(attempt, cancel)) return false;
  }
}

bool Connection::PollChat(CString& newText) {
  newText.Empty();
  const CancelFlag cancel = CancelForThisRequest();
  const CString game = CurrentIds().game;
  int file = 0;
  CString seen;
  {
    // The position is copied out so that the lock is free during the requests, and written back
    // only at the end; callers must therefore run one chat poll at a time.
    std::lock_guard<std::mutex> hold(m_lock);
    file = m_nChatFile;
    seen = m_strChatSeen;
  }
  CString reply;
  if (!FetchUntil("/games/" + game + "/chat/" + IntToString(file) + ".htm", cancel, ChatComplete, reply))
    return false;
  if (reply == seen) return false;
  // The file is taken to grow at its end, so the news is what lies beyond the old length: after
  // "Z:\n", a reply of "Z:\nA:hi\n" gives "A:hi\n".
  if (reply.GetLength() > seen.GetLength()) newText += reply.Mid(seen.GetLength());
  seen = reply;
  // A full file: the talk goes on in the next one, behind its header.
  while (CountChar(seen, '\n') > kChatFileLineFeeds) {
    ++file;
    if (!FetchUntil("/games/" + game + "/chat/" + IntToString(file) + ".htm", cancel, ChatComplete, reply))
      break;
    // sizeof includes the closing zero byte, which is not part of the header's length of 3.
    const int header = static_cast<int>(sizeof kChatHeader) - 1;
    if (reply.GetLength() > header) newText += reply.Mid(header);
    seen = reply;
  }
  std::lock_guard<std::mutex> hold(m_lock);
  m_nChatFile = file;
  m_strChatSeen = seen;
  return true;
}

// --- text helpers ---

CString Connection::UrlEncode(const CString& text) {
  static const char kHex[] = "0123456789ABCDEF";
  CString encoded;
  for (unsigned char c : text.str()) {
    encoded += '%';
    encoded += kHex[c >> 4];
    encoded += kHex[c & 15];
  }
  return encoded;
}

CString Connection::EncodeCardList(const Card* cards, int count) {
  // No cards are sent as "Z" rather than as an empty value; otherwise the indices are joined with
  // "_", as in "24_51".
  if (count <= 0) return CString("Z");
  CString list;
  for (int i = 0; i < count; ++i) {
    if (i > 0) list += '_';
    list += IntToString(SuitRankToCardIndex(cards[i].suit, cards[i].rank));
  }
  return list;
}

CString GameServerHost() {
  std::lock_guard<std::mutex> hold(g_hostLock);
  // Returns a copy made under the lock, so the caller can use it while another thread changes the
  // setting.
  return HostSetting();
}

void SetGameServerHost(const CString& host) {
  std::lock_guard<std::mutex> hold(g_hostLock);
  HostSetting() = host;
}

// Makes one attempt with no cancel flag; a transport failure comes back as its "Error" text, which
// the caller has to tell from a page.
CString HttpGet(CString host, CString path) { return Get(host, path, nullptr); }

int DigitsToInt(const CString& text) {
  // Unsigned arithmetic wraps where a long text would overflow; callers check the text.
  unsigned value = 0;
  // A character below '0' counts as a negative digit, which undoes IntToString: "/," gives -1 * 10
  // - 4 = -14, reached through unsigned wrap-around.
  for (char c : text.str()) value = value * 10u + static_cast<unsigned>(static_cast<signed char>(c - '0'));
  return static_cast<int>(value);
}

int CountChar(const CString& text, char ch) {
  return static_cast<int>(std::count(text.str().begin(), text.str().end(), ch));
}
