// The forms of the game server's replies and files, read strictly.
//
// Every field of a reply ends with a colon. A field is checked before its value is used:
// move numbers are one to nine decimal digits; a bid has its kind 1 to 4, and a contract
// also its kaput flag 0 or 1, its suit 0 to 4 and a value from 8 to kHighestBidValue;
// an announcement kind is 0 to 11; a height is 0, 8 to 14, or -8 to -14 in the form
// IntToString writes; a card is a card-library index of the 32-card deck (0 to 3, 24 to
// 51), or ten times the index of a queen or king when it was played with kemo; the
// identifiers the server hands out hold only printable ASCII without blank, "&", "#",
// "?" or "%", so that they cannot change a request. A reader returns false for anything
// else, and the caller treats the reply as not yet complete.
#pragma once
#include <vector>

#include "cstring.h"
#include "model/bid.h"
#include "model/card.h"
#include "model/hand.h"

// The fields of a reply: the text before each colon. Text after the last colon is left
// out.
std::vector<CString> SplitFields(const CString& reply);

bool ReadMoveNumber(const CString& field, int& m);
// The bid as the bid requests send it: the kind digit, for a contract followed by the
// kaput digit, the suit digit and the decimal value. For a pass, double or redouble only
// the kind is set.
bool ReadBid(const CString& field, Bid& bid);
bool ReadAnnouncementKind(const CString& field, int& kind);
bool ReadHeight(const CString& field, int& height);
// A card of a cards file: "Z" (when allowZ) gives the default card and isZ; otherwise the
// card and its kemo flag.
bool ReadMoveCard(const CString& field, bool allowZ, Card& card, bool& kemo, bool& isZ);
// A shown-cards field: "Z" or distinct card-library indices joined by "_", at most
// `room` of them.
bool ReadShownCards(const CString& field, Card* cards, int room, int& count);
bool IsSafeIdentifier(const CString& id);

// The login reply when the server accepted the user ("0" and ten more fields).
struct AcceptedLogin {
  CString playerID;
  CString gameID;
  bool showAd = false;
  CString adAddress;
  int adWidth = 0;
  int adHeight = 0;
  CString userName;
};
// False when a field fails its check; the advertisement is switched off (not refused)
// when its size is not a decimal number from 1 to kLargestAdSide.
inline constexpr int kLargestAdSide = 2000;
bool ReadAcceptedLogin(const CString& reply, AcceptedLogin& login);

// The dealt-cards reply "0:c1:...:c8:": eight distinct card codes 0 to 31 (suit code / 8,
// rank code % 8 + 7) into the hand's groups 0 to 3, in reply order. False (the hand
// untouched) for any other form.
bool ReadDealtCards(const CString& reply, Hand& hand);
