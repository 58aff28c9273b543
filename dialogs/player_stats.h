// One seat's counters over a game, for the end-of-game statistics. The table window keeps
// one record per seat: a new game resets the counters and sets the names, the auction
// counts passes, doubles and redoubles, the tricks count tricks and card points, and the
// deal scoring counts the kemo said and the announcements that counted. A plain value:
// copies carry every field.
#pragma once

#include "cstring.h"

struct PlayerStats {
  int kemoCount = 0;         // times the seat's kemo counted
  CString name;              // the seat's name as shown at the table
  int passes = 0;            // passes bid in all auctions
  int tricks = 0;            // tricks won
  int cardPoints = 0;        // card points of those tricks (points, not tens)
  int announcementTens = 0;  // value of the announcements that counted, in tens
  int fourOfAKinds = 0;
  int hundreds = 0;
  int fifties = 0;
  int terzes = 0;
  int redoubles = 0;
  int doubles = 0;

  // All counters 0; the name is kept.
  void Reset() {
    const CString keep = name;
    *this = PlayerStats();
    name = keep;
  }
};
