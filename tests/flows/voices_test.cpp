// The seats' voices on the table window: which file each voice plays, how long the game
// waits for it and the pause after it, the bubbles of the height question and its
// answer, the sound switch, and the user's height voice that waits a bounded time for a
// sound still playing.
#include <filesystem>
#include <functional>
#include <string>

#include "armscii.h"
#include "tests/flows/auction_fixture.h"

namespace {

using namespace auctiontest;

constexpr int kVoiceMs = 500;  // every voice file of these tests

class VoicesTest : public AuctionTest {
 protected:
  // True while a sound plays (a refused sound that does not cut it off).
  static bool SoundPlaying() {
    return !::sndPlaySoundA("Voices\\none.wav", SND_ASYNC | SND_NOSTOP);
  }
};

// Each voice: the file it plays (the only one there), the time the game spends on it and
// its pause, and whether it plays on when the call returns; with the sound off, none of
// it, and the same bubbles.
TEST_F(VoicesTest, EachVoicePlaysItsFileInItsModeWithItsPause) {
  struct Case {
    const char* what;
    const char* file;  // below "Voices"
    std::function<void(CChildView&)> say;
    int waits;  // the voice's part of it (0 or kVoiceMs) plus the pause
    bool playsOn;
    int bubbleSeat = 0;
    const char* bubble = "";
  };
  const Case cases[] = {
      {"kemo in the first trick", "You/Outs/kemo.wav",
       [](CChildView& t) {
         t.m_trickNumber = 1;
         t.PlayKemoVoiceYou();
       },
       kVoiceMs, false},
      {"kemo in a later trick", "Opponent2/Outs/kemo.wav",
       [](CChildView& t) {
         t.m_trickNumber = 5;
         t.PlayKemoVoiceOpponent2();
       },
       0, true},
      {"an announcement", "Partner/Outs/50+terz.wav",
       [](CChildView& t) {
         t.m_announcementKind[Seat::Partner] = AnnouncementKind::FiftyTerz;
         t.PlayAnnouncementVoicePartner();
       },
       kVoiceMs + 200, false},
      {"no announcement", "Opponent1/Outs/terz.wav",
       [](CChildView& t) {
         t.m_announcementKind[Seat::Opponent1] = 0;
         t.PlayAnnouncementVoiceOpponent1();
       },
       0, false},
      {"the height question", "Opponent1/Outs/boy.wav", [](CChildView& t) { t.SayBoyOpponent1(); },
       kVoiceMs + 200, false, Seat::Opponent1, "Բոյը"},
      {"the height question as the dialog opens", "Opponent2/Outs/boy.wav",
       [](CChildView& t) { t.StartBoyVoice(Seat::Opponent2); }, 0, true},
      {"mine is from the trump", "Opponent2/Heights/mineisfromtrump.wav",
       [](CChildView& t) { t.SayMineIsFromTrumpOpponent2(); }, kVoiceMs + 350, false,
       Seat::Opponent2, "Իմս կոզռից է"},
      {"the withdrawal", "You/Heights/cancel.wav", [](CChildView& t) { t.PlayCancelVoice(); },
       kVoiceMs + 200, false},
      {"a seat's height in trumps", "Partner/Heights/trumpK.wav",
       [](CChildView& t) {
         t.m_height[Seat::Partner] = -13;
         t.PlayHeightVoice(Seat::Partner);
       },
       kVoiceMs + 200, false},
      {"the user's height", "You/Heights/J.wav",
       [](CChildView& t) {
         t.m_height[Seat::You] = 11;
         t.PlayHeightVoice(Seat::You);
       },
       kVoiceMs + 200, false},
      {"the user's kaput bid", "You/Stakes/heartsblue.wav",
       [](CChildView& t) {
         t.m_lastBid[Seat::You] = MakeBid(BidKind::Contract, Suit::Hearts, 25, 1);
         t.PlayBidVoiceYou();
       },
       kVoiceMs + 350, false},
      {"a seat's bid", "Opponent1/Stakes/notrump16.wav",
       [](CChildView& t) {
         t.m_lastBid[Seat::Opponent1] = Contract(Suit::NoTrump, 16);
         t.PlaySeatBidVoice(Seat::Opponent1, -1);
       },
       kVoiceMs, false},
      {"a seat's redouble word", "Partner/Stakes/sur.wav",
       [](CChildView& t) {
         t.m_lastBid[Seat::Partner] = Pass();
         t.PlaySeatBidVoice(Seat::Partner, BidKind::Redouble);
       },
       kVoiceMs, false},
  };
  for (const Case& c : cases) {
    for (int soundOn = 1; soundOn >= 0; --soundOn) {
      SCOPED_TRACE(std::string(c.what) + (soundOn ? ", sound on" : ", sound off"));
      std::filesystem::remove_all("Voices");
      WriteSilentWav(std::filesystem::path("Voices") / c.file, kVoiceMs);
      CChildView& t = Table();
      t.m_soundOn = soundOn;
      for (CString& text : t.m_bubbleText) text.Empty();
      const ClockSpan clock;
      c.say(t);
      // Timers run in steps of 10 ms: a pause may end up to that much later.
      const int expected = soundOn ? c.waits : 0;
      EXPECT_TRUE(WaitedFor(clock, expected, expected + 10));
      EXPECT_EQ(SoundPlaying(), soundOn && c.playsOn);
      ::sndPlaySoundA(nullptr, 0);
      if (c.bubbleSeat) {
        EXPECT_EQ(t.m_bubbleText[c.bubbleSeat],
                  CString(platform::armscii::FromUtf8(c.bubble).c_str()));
      }
    }
  }
}

// The user's height does not cut off a sound still playing: it waits for that sound's end
// and then plays, but for about two seconds at most; a sound that plays on longer leaves
// the height unsaid, and a missing file only the pause. The game goes on in every case.
TEST_F(VoicesTest, TheUsersHeightWaitsABoundedTimeForASoundStillPlaying) {
  struct Case {
    const char* what;
    int playingMs;  // an asynchronous kemo already playing; 0 none
    bool heightFile;
    int atLeast, atMost;  // the time spent
  };
  const Case cases[] = {
      {"after a kemo of 1.5 s", 1500, true, 1500 + kVoiceMs + 200,
       1500 + 110 + kVoiceMs + 200 + 15},
      {"a sound of 10 s", 10000, true, 2000 + 200, 2200 + 200 + 30},
      {"no file", 0, false, 200, 215},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all("Voices");
    if (c.heightFile) WriteSilentWav("Voices/You/Heights/A.wav", kVoiceMs);
    if (c.playingMs) WriteSilentWav("Voices/Opponent1/Outs/kemo.wav", c.playingMs);
    CChildView& t = Table();
    t.m_trickNumber = 3;
    t.m_height[Seat::You] = 14;
    const ClockSpan clock;  // from the start of the sound still playing
    if (c.playingMs) t.PlayKemoVoiceOpponent1();
    t.PlayHeightVoice(Seat::You);
    EXPECT_TRUE(WaitedFor(clock, c.atLeast, c.atMost));
    ::sndPlaySoundA(nullptr, 0);
  }
}

}  // namespace
