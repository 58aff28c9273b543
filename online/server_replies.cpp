/*
 * Turns the text of server replies into checked values. SplitFields cuts a reply at its colons,
 * and the field readers build on ReadNumber, which takes plain digits only, and then apply their
 * own ranges. The two whole-reply readers, ReadAcceptedLogin and ReadDealtCards, collect into a
 * local record and copy it out at the end, so a refused reply leaves the caller's object
 * unchanged.
 */
#include "online/server_replies.h"

#include "model/deal.h"
#include "model/number_text.h"

namespace {

// Nine digits reach at most 999999999, which fits a 32-bit int; ten could overflow in ReadNumber.
constexpr int kMaxDigits = 9;

bool AllDigits(const CString& text, int maxDigits) {
  if (text.IsEmpty() || text.GetLength() > maxDigits) return false;
  for (char c : text.str())
    if (c < '0' || c > '9') return false;
  return true;
}

// The decimal value of 1 to maxDigits digits.
bool ReadNumber(const CString& text, int maxDigits, int& value) {
  if (!AllDigits(text, maxDigits)) return false;
  // Leading zeros are accepted, so "07" gives 7; a sign, a blank or an empty field has already
  // been refused.
  int v = 0;
  for (char c : text.str()) v = v * 10 + (c - '0');
  value = v;
  return true;
}

// 4 + 28 = 32 cards; the indices 4 to 23 between the two ranges are refused.
bool InDeck(int index) { return (index >= 0 && index <= 3) || (index >= 24 && index <= 51); }

bool ReadCardIndex(const CString& text, int& index) {
  return ReadNumber(text, 2, index) && InDeck(index);
}

Card CardOf(int index) {
  Card card;
  CardIndexToSuitRank(index, card.suit, card.rank);
  return card;
}

}  // namespace

std::vector<CString> SplitFields(const CString& reply) {
  std::vector<CString> fields;
  const std::string& s = reply.str();
  // "0:12:ab" gives "0" and "12"; "a::b:" gives "a", an empty field and "b". A reply without a
  // colon gives no fields, so callers check the count before indexing.
  std::size_t start = 0;
  for (std::size_t colon = s.find(':'); colon != std::string::npos; colon = s.find(':', start)) {
    fields.emplace_back(s.substr(start, colon - start));
    start = colon + 1;
  }
  return fields;
}

bool ReadMoveNumber(const CString& field, int& m) { return ReadNumber(field, kMaxDigits, m); }

bool ReadBid(const CString& field, Bid& bid) {
  if (field.IsEmpty()) return false;
  const int kind = field[0] - '0';
  if (kind == BidKind::Pass || kind == BidKind::Double || kind == BidKind::Redouble) {
    if (field.GetLength() != 1) return false;
    bid.kind = kind;
    return true;
  }
  // A contract needs at least four characters. After the kind digit, "138" means kaput 1, suit 3
  // and value 8.
  if (kind != BidKind::Contract || field.GetLength() < 4) return false;
  const int kaput = field[1] - '0';
  const int suit = field[2] - '0';
  int value = 0;
  if (kaput < 0 || kaput > 1 || suit < Suit::Clubs || suit > Suit::NoTrump) return false;
  if (!ReadNumber(field.Mid(3), 3, value) || value < 8 || value > kHighestBidValue) return false;
  bid = ContractBid(suit, value, kaput);
  return true;
}

bool ReadAnnouncementKind(const CString& field, int& kind) {
  int v = 0;
  if (!ReadNumber(field, 2, v) || v > 11) return false;
  kind = v;
  return true;
}

// Compares with the exact text IntToString gives, so "08" and "+8" are refused although their
// value would fit.
bool ReadHeight(const CString& field, int& height) {
  for (int rank = 8; rank <= 14; ++rank) {
    for (int v : {rank, -rank}) {
      if (field == IntToString(v)) {
        height = v;
        return true;
      }
    }
  }
  if (field == "0") {
    height = 0;
    return true;
  }
  return false;
}

bool ReadMoveCard(const CString& field, bool allowZ, Card& card, bool& kemo, bool& isZ) {
  isZ = field == "Z";
  if (isZ) {
    card = Card();
    kemo = false;
    return allowZ;
  }
  // Plain indices end at 51 and kemo codes start at 440, so the two cannot be confused: "46" is
  // card 46 without kemo, "460" the same card with it, and "465" is refused.
  int v = 0;
  if (!ReadNumber(field, 3, v)) return false;
  if (InDeck(v)) {
    card = CardOf(v);
    kemo = false;
    return true;
  }
  // Kemo comes only with the queen or king (indices 44 to 51), sent ten times over.
  if (v % 10 == 0 && v / 10 >= 44 && v / 10 <= 51) {
    card = CardOf(v / 10);
    kemo = true;
    return true;
  }
  return false;
}

bool ReadShownCards(const CString& field, Card* cards, int room, int& count) {
  if (field == "Z") {
    count = 0;
    return true;
  }
  int n = 0;
  int taken[52] = {};
  const std::string& s = field.str();
  std::size_t start = 0;
  while (true) {
    std::size_t end = s.find('_', start);
    int index = 0;
    // The room is tested first, so nothing is written past the caller's array. On the last piece
    // end is npos, and substr then takes the rest of the text. "0_25_51" gives three cards; "3_3"
    // and "3_" are refused. After a refusal some cards may already be overwritten, but count is
    // not.
    if (n == room || !ReadCardIndex(CString(s.substr(start, end - start)), index) || taken[index])
      return false;
    taken[index] = 1;
    cards[n++] = CardOf(index);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  count = n;
  return true;
}

bool IsSafeIdentifier(const CString& id) {
  if (id.IsEmpty()) return false;
  // In a web address "&" separates parameters, "?" opens the query, "#" opens the fragment and "%"
  // starts an escape.
  for (unsigned char c : id.str())
    if (c <= 0x20 || c >= 0x7F || c == '&' || c == '#' || c == '?' || c == '%') return false;
  return true;
}

bool ReadAcceptedLogin(const CString& reply, AcceptedLogin& login) {
  std::vector<CString> f = SplitFields(reply);
  if (f.size() < 11 || f[0] != "0") return false;
  if (!IsSafeIdentifier(f[2]) || !IsSafeIdentifier(f[3])) return false;
  AcceptedLogin read;
  read.playerID = f[2];
  read.gameID = f[3];
  read.showAd = f[4] == "1";
  read.adAddress = f[5];
  // Four digits allow up to 9999, hence the separate test against kLargestAdSide. Both sides are
  // zeroed together, as one may have been read before the other failed.
  if (!ReadNumber(f[6], 4, read.adWidth) || !ReadNumber(f[7], 4, read.adHeight) || read.adWidth < 1 ||
      read.adHeight < 1 || read.adWidth > kLargestAdSide || read.adHeight > kLargestAdSide) {
    read.showAd = false;
    read.adWidth = read.adHeight = 0;
  }
  read.userName = f[10];
  login = read;
  return true;
}

bool ReadDealtCards(const CString& reply, Hand& hand) {
  std::vector<CString> f = SplitFields(reply);
  if (f.size() != 9 || f[0] != "0") return false;
  int codes[8];
  bool seen[32] = {};
  for (int i = 0; i < 8; ++i) {
    // The range is tested before the code is used as an index into seen.
    if (!ReadNumber(f[i + 1], 2, codes[i]) || codes[i] > 31 || seen[codes[i]]) return false;
    seen[codes[i]] = true;
  }
  Hand read;
  for (int c : codes) {
    // Code 21 goes to group 21 / 8 = 2 with rank 21 % 8 + 7 = 12. Ranks run from 7 to 14.
    SuitGroup& g = read.group[c / 8];
    g.rank[g.count++] = c % 8 + 7;
  }
  hand = read;
  return true;
}
