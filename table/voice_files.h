// Where each voice of the game lies, and the words it speaks.
//
// Voice files lie under "Voices" in the current directory, one folder per seat ("You",
// "Opponent1", "Partner", "Opponent2"), each with three sub-folders: "Outs" (kemo, the
// announcement words and the height question), "Heights" (the heights, the answer that
// a height is in trumps and the user's withdrawal) and "Stakes" (the bid words). A path
// is relative, with "\" between folders (the sound layer reads it with "/"), for example
// "Voices\Partner\Outs\boy.wav". Each file speaks what the seat's speech bubble shows for
// it: a bid's text, an announcement's text, a height's text, or one of the words below.
//
// A path function gives the empty text when there is no file for its values (a seat
// outside 1 to 4, an announcement kind outside 1 to 11, a height outside -14..-9 and
// 8..14); the caller then plays nothing. A contract of a suit outside 0 to 4 has no suit
// word and a bid of another kind neither word nor value, so that their names shrink to
// the value or to ".wav" alone; such files do not exist and play nothing.
#pragma once

#include "cstring.h"
#include "model/bid.h"

enum class VoiceFolder { Outs, Heights, Stakes };

// Words that a seat says and its bubble shows, beyond the bid, announcement and height
// texts of the model. The withdrawal is the height dialog's withdraw button, spoken.
extern const char* const kKemoWords;             // kemo, the king and queen of trumps
extern const char* const kHeightQuestionWords;   // "what is your height?"
extern const char* const kMineIsFromTrumpWords;  // "mine is from the trump"
extern const char* const kWithdrawalWords;       // "I have none, I was mistaken"

// Contract values that have a bid voice in every Stakes folder (with and without the
// kaput flag): from the lowest contract up to the highest a side can make or a computer
// seat bids, a kaput of 25 plus the greatest announcement a hand can hold in no trump.
// Higher values, which only a typed bid reaches, have no file.
inline constexpr int kLowestVoicedBidValue = 8;
inline constexpr int kHighestVoicedBidValue = 64;

// The seat's folder name; empty outside 1 to 4.
CString VoiceSeatFolder(int seat);

// File names inside a sub-folder.
// "clubs12.wav" ... "notrump16.wav"; "heartsblue.wav" for a kaput of 25; "lavem.wav",
// "quansh.wav", "sur.wav" for a pass, a double, a redouble.
CString BidWaveName(const Bid& bid);
// "terz.wav" ... "4cards+4cards.wav" for kinds 1 to 11; empty otherwise.
CString AnnouncementWaveName(int kind);

// "Voices\" + seat folder + "\" + sub-folder + "\" + name; empty when the seat has no
// folder or the name is empty.
CString VoicePath(int seat, VoiceFolder folder, const CString& name);

CString BidVoicePath(int seat, const Bid& bid);
CString KemoVoicePath(int seat);
CString AnnouncementVoicePath(int seat, int kind);
CString HeightVoicePath(int seat, int height);
CString HeightQuestionVoicePath(int seat);  // "Outs\boy.wav"
CString MineIsFromTrumpVoicePath(int seat);
CString WithdrawalVoicePath();  // the user's "Heights\cancel.wav"
