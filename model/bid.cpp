/*
 * Builds the Armenian text of a bid, taking the suit's word from SuitWord.
 */
#include "model/bid.h"

#include "model/number_text.h"
#include "armscii.h"

const char* SuitWord(int suit) {
  switch (suit) {
    case 0: return "Խաչը "_arm;
    case 1: return "Քյափը "_arm;
    case 2: return "Ղառը "_arm;
    case 3: return "Սիրտը "_arm;
    case 4: return "Բոյը "_arm;
    default: return "";
  }
}

CString Bid::GetText() const {
  switch (kind) {
    case BidKind::Contract: {
      // The word's own trailing blank separates it from the value, which stays in tens: hearts at
      // 80 points reads "Սիրտը 8".
      CString text = CString(SuitWord(suit)) + IntToString(value);
      if (kaput) text += "(ԿՊ)"_arm;
      return text;
    }
    case BidKind::Pass: return CString("Լավ եմ"_arm);
    case BidKind::Double: return CString("Քուանշ"_arm);
    case BidKind::Redouble: return CString("Սուր"_arm);
    default: return CString();
  }
}
