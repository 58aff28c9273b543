/*
 * Builds the relative path of the wave file for what a seat says, and holds the bubble words for
 * some of these voices. A path function picks a sub-folder and a file name and hands both to
 * VoicePath, which adds the seat's folder. Nothing here checks that the file exists or keeps
 * state, so the calls need no order.
 */
#include "table/voice_files.h"

#include "armscii.h"
#include "model/announcement_texts.h"
#include "model/announcements.h"
#include "model/card.h"
#include "model/number_text.h"

// The header's extern declarations give these constants external linkage; without that include
// they would be local to this file and their users elsewhere would not link.
const char* const kKemoWords = "Քեմո"_arm;
const char* const kHeightQuestionWords = "Բոյը"_arm;
const char* const kMineIsFromTrumpWords = "Իմս կոզռից է"_arm;
const char* const kWithdrawalWords = "Չունեմ, սխալ էի տեսել"_arm;

namespace {

const char* FolderName(VoiceFolder folder) {
  switch (folder) {
    case VoiceFolder::Outs: return "Outs";
    case VoiceFolder::Heights: return "Heights";
    case VoiceFolder::Stakes: return "Stakes";
  }
  return "";
}

// The suit's word in bid file names; empty outside 0 to 4.
const char* SuitFileWord(int suit) {
  switch (suit) {
    case Suit::Clubs: return "clubs";
    case Suit::Diamonds: return "diamonds";
    case Suit::Spades: return "spades";
    case Suit::Hearts: return "hearts";
    case Suit::NoTrump: return "notrump";
    default: return "";
  }
}

}  // namespace

CString VoiceSeatFolder(int seat) {
  switch (seat) {
    case Seat::You: return CString("You");
    case Seat::Opponent1: return CString("Opponent1");
    case Seat::Partner: return CString("Partner");
    case Seat::Opponent2: return CString("Opponent2");
    default: return CString();
  }
}

CString BidWaveName(const Bid& bid) {
  switch (bid.kind) {
    case BidKind::Contract: {
      CString name = SuitFileWord(bid.suit);
      // Only a kaput of exactly 25 takes the word: hearts 25 with kaput gives heartsblue.wav,
      // without it hearts25.wav, and hearts 27 with kaput gives hearts27.wav.
      name += (bid.kaput && bid.value == 25) ? CString("blue") : IntToString(bid.value);
      return name + ".wav";
    }
    case BidKind::Pass: return CString("lavem.wav");
    case BidKind::Double: return CString("quansh.wav");
    case BidKind::Redouble: return CString("sur.wav");
    // Not empty, so VoicePath still builds a path from it.
    default: return CString(".wav");
  }
}

CString AnnouncementWaveName(int kind) {
  // Must keep the order of the AnnouncementKind values, since the kind less Terz is the index.
  static const char* const kNames[] = {
      "terz.wav",        "50.wav",        "100.wav",           "4cards.wav",
      "terz+terz.wav",   "50+terz.wav",   "50+50.wav",         "100+terz.wav",
      "4cards+terz.wav", "4cards+50.wav", "4cards+4cards.wav",
  };
  if (kind < AnnouncementKind::Terz || kind > AnnouncementKind::TwoFourOfAKinds) return CString();
  return CString(kNames[kind - AnnouncementKind::Terz]);
}

CString VoicePath(int seat, VoiceFolder folder, const CString& name) {
  CString seatFolder = VoiceSeatFolder(seat);
  // Tested before joining, because the joined text is never empty and PlayVoice skips only an
  // empty path.
  if (seatFolder.IsEmpty() || name.IsEmpty()) return CString();
  return "Voices\\" + seatFolder + "\\" + FolderName(folder) + "\\" + name;
}

CString BidVoicePath(int seat, const Bid& bid) {
  return VoicePath(seat, VoiceFolder::Stakes, BidWaveName(bid));
}

CString KemoVoicePath(int seat) { return VoicePath(seat, VoiceFolder::Outs, "kemo.wav"); }

CString AnnouncementVoicePath(int seat, int kind) {
  return VoicePath(seat, VoiceFolder::Outs, AnnouncementWaveName(kind));
}

CString HeightVoicePath(int seat, int height) {
  return VoicePath(seat, VoiceFolder::Heights, HeightWaveName(height));
}

CString HeightQuestionVoicePath(int seat) { return VoicePath(seat, VoiceFolder::Outs, "boy.wav"); }

CString MineIsFromTrumpVoicePath(int seat) {
  return VoicePath(seat, VoiceFolder::Heights, "mineisfromtrump.wav");
}

CString WithdrawalVoicePath() { return VoicePath(Seat::You, VoiceFolder::Heights, "cancel.wav"); }
