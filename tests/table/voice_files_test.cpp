/*
 * Compares the file path built for each spoken word of the game with the path written out in full.
 * A path is made of the "Voices" folder, the seat's folder, a folder for the sort of word and the
 * file name: bids go to "Stakes", announcements to "Outs" and card heights to "Heights", while the
 * few single words are spread over the last two. A seat, announcement or height that has no voice
 * gives an empty path. The test compares text alone and opens no file, so it holds without the
 * voices being present.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/bid.h"
#include "model/card.h"
#include "table/voice_files.h"

// A contract's name is the suit word followed by the value. "blue" replaces the value only when
// the kaput flag is set and the value is exactly 25: hearts 25 with the flag gives "heartsblue",
// hearts 30 with it gives "hearts30", hearts 25 without it gives "hearts25". An unknown suit drops
// just its word, and an unknown bid kind leaves a bare ".wav", so a non-empty path does not prove
// that the bid was valid. Negative heights stand for trumps and begin at nine, plain ones at
// eight, hence the empty paths for -8 and 7.
TEST(VoiceFilesTest, PathsOfEveryVoice) {
  using namespace Seat;
  // The path functions run while the table is being filled, before the first comparison. A crash
  // inside one of them therefore stops the test before any row's label is printed.
  struct Case {
    // Several rows expect the same empty path, so this label is what tells them apart in a
    // failure.
    const char* what;
    CString path;
    // The game's paths keep the Windows separator, written as a double backslash in the literal.
    const char* expected;
  } cases[] = {
      // Bids.
      {"kaput 25 in hearts", BidVoicePath(Partner, MakeBid(BidKind::Contract, Suit::Hearts, 25, 1)),
       "Voices\\Partner\\Stakes\\heartsblue.wav"},
      {"kaput 25 in no trump",
       BidVoicePath(Opponent2, MakeBid(BidKind::Contract, Suit::NoTrump, 25, 1)),
       "Voices\\Opponent2\\Stakes\\notrumpblue.wav"},
      {"16 in no trump", BidVoicePath(You, MakeBid(BidKind::Contract, Suit::NoTrump, 16)),
       "Voices\\You\\Stakes\\notrump16.wav"},
      {"8 in clubs", BidVoicePath(Opponent1, MakeBid(BidKind::Contract, Suit::Clubs, 8)),
       "Voices\\Opponent1\\Stakes\\clubs8.wav"},
      {"12 in diamonds", BidVoicePath(You, MakeBid(BidKind::Contract, Suit::Diamonds, 12)),
       "Voices\\You\\Stakes\\diamonds12.wav"},
      {"10 in spades", BidVoicePath(You, MakeBid(BidKind::Contract, Suit::Spades, 10)),
       "Voices\\You\\Stakes\\spades10.wav"},
      {"25 in hearts without kaput",
       BidVoicePath(You, MakeBid(BidKind::Contract, Suit::Hearts, 25)),
       "Voices\\You\\Stakes\\hearts25.wav"},
      {"kaput above 25 says the value",
       BidVoicePath(You, MakeBid(BidKind::Contract, Suit::Hearts, 30, 1)),
       "Voices\\You\\Stakes\\hearts30.wav"},
      {"pass", BidVoicePath(Opponent1, MakeBid(BidKind::Pass)),
       "Voices\\Opponent1\\Stakes\\lavem.wav"},
      {"double", BidVoicePath(Partner, MakeBid(BidKind::Double, Suit::Spades, 9)),
       "Voices\\Partner\\Stakes\\quansh.wav"},
      {"redouble", BidVoicePath(You, MakeBid(BidKind::Redouble)), "Voices\\You\\Stakes\\sur.wav"},
      {"contract of another suit: no suit word",
       BidVoicePath(You, MakeBid(BidKind::Contract, 7, 12)), "Voices\\You\\Stakes\\12.wav"},
      {"kaput 25 of another suit", BidVoicePath(You, MakeBid(BidKind::Contract, -1, 25, 1)),
       "Voices\\You\\Stakes\\blue.wav"},
      {"bid of another kind: neither word nor value",
       BidVoicePath(You, MakeBid(0, Suit::Hearts, 12)), "Voices\\You\\Stakes\\.wav"},
      // Announcements.
      {"terz", AnnouncementVoicePath(You, 1), "Voices\\You\\Outs\\terz.wav"},
      {"fifty", AnnouncementVoicePath(You, 2), "Voices\\You\\Outs\\50.wav"},
      {"hundred", AnnouncementVoicePath(You, 3), "Voices\\You\\Outs\\100.wav"},
      {"four of a kind", AnnouncementVoicePath(Opponent1, 4),
       "Voices\\Opponent1\\Outs\\4cards.wav"},
      {"two terzes", AnnouncementVoicePath(You, 5), "Voices\\You\\Outs\\terz+terz.wav"},
      {"fifty and terz", AnnouncementVoicePath(You, 6), "Voices\\You\\Outs\\50+terz.wav"},
      {"two fifties", AnnouncementVoicePath(You, 7), "Voices\\You\\Outs\\50+50.wav"},
      {"hundred and terz", AnnouncementVoicePath(You, 8), "Voices\\You\\Outs\\100+terz.wav"},
      {"four of a kind and terz", AnnouncementVoicePath(You, 9),
       "Voices\\You\\Outs\\4cards+terz.wav"},
      {"four of a kind and fifty", AnnouncementVoicePath(You, 10),
       "Voices\\You\\Outs\\4cards+50.wav"},
      {"two fours of a kind", AnnouncementVoicePath(Opponent2, 11),
       "Voices\\Opponent2\\Outs\\4cards+4cards.wav"},
      {"no announcement", AnnouncementVoicePath(You, 0), ""},
      {"kind above 11", AnnouncementVoicePath(You, 12), ""},
      // Heights.
      {"ace of trumps", HeightVoicePath(Partner, -14), "Voices\\Partner\\Heights\\trumpA.wav"},
      {"king of trumps", HeightVoicePath(Partner, -13), "Voices\\Partner\\Heights\\trumpK.wav"},
      {"queen of trumps", HeightVoicePath(Partner, -12), "Voices\\Partner\\Heights\\trumpQ.wav"},
      {"jack of trumps", HeightVoicePath(Partner, -11), "Voices\\Partner\\Heights\\trumpJ.wav"},
      {"ten of trumps", HeightVoicePath(Partner, -10), "Voices\\Partner\\Heights\\trump10.wav"},
      {"nine of trumps", HeightVoicePath(Partner, -9), "Voices\\Partner\\Heights\\trump9.wav"},
      {"eight", HeightVoicePath(You, 8), "Voices\\You\\Heights\\8.wav"},
      {"nine", HeightVoicePath(You, 9), "Voices\\You\\Heights\\9.wav"},
      {"ten", HeightVoicePath(You, 10), "Voices\\You\\Heights\\10.wav"},
      {"jack", HeightVoicePath(You, 11), "Voices\\You\\Heights\\J.wav"},
      {"queen", HeightVoicePath(You, 12), "Voices\\You\\Heights\\Q.wav"},
      {"king", HeightVoicePath(You, 13), "Voices\\You\\Heights\\K.wav"},
      {"ace", HeightVoicePath(You, 14), "Voices\\You\\Heights\\A.wav"},
      {"no height", HeightVoicePath(You, 0), ""},
      {"eight of trumps is no height", HeightVoicePath(You, -8), ""},
      {"seven", HeightVoicePath(You, 7), ""},
      // The other words.
      {"kemo", KemoVoicePath(Opponent2), "Voices\\Opponent2\\Outs\\kemo.wav"},
      {"height question", HeightQuestionVoicePath(Partner), "Voices\\Partner\\Outs\\boy.wav"},
      {"mine is from the trump", MineIsFromTrumpVoicePath(Opponent1),
       "Voices\\Opponent1\\Heights\\mineisfromtrump.wav"},
      {"withdrawal", WithdrawalVoicePath(), "Voices\\You\\Heights\\cancel.wav"},
      // Seats without a folder.
      {"seat 0", KemoVoicePath(0), ""},
      {"seat 5", BidVoicePath(5, MakeBid(BidKind::Pass)), ""},
  };
  // A mismatch does not end the loop, so one run lists all the wrong paths. Wrapping the literal
  // makes both sides strings of the same type, compared by their text.
  for (const Case& c : cases) EXPECT_EQ(c.path, CString(c.expected)) << c.what;
}
