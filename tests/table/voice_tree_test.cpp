// The voice files the build speaks into its tree, played as the table window plays them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "clock.h"
#include "model/bid.h"
#include "model/card.h"
#include "sound_api.h"
#include "table/voice_files.h"

namespace {

namespace fs = std::filesystem;
namespace clock = platform::clock;

// The game's paths use backslashes, which only Windows takes as separators, so they are turned
// into slashes before the file system sees them.
fs::path FileOf(const CString& gamePath) {
  std::string p = gamePath.str();
  std::replace(p.begin(), p.end(), '\\', '/');
  return p;
}

// A WAV file as the tests read it: the format fields and the 16-bit samples.
struct Wave {
  // Set only after the samples have been copied in full; the format fields may be filled even when
  // this is false.
  bool read = false;
  int format = 0, channels = 0, bits = 0, rate = 0;
  std::vector<std::int16_t> samples;

  // Treats the samples as a single channel: 24000 samples at a rate of 16000 last 1500 ms.
  long long DurationMs() const {
    return rate ? static_cast<long long>(samples.size()) * 1000 / rate : 0;
  }
  // Milliseconds before the first and after the last sample louder than 1/80 of full scale.
  long long LeadingSilenceMs() const { return Silence(samples.begin(), samples.end()); }
  long long TrailingSilenceMs() const { return Silence(samples.rbegin(), samples.rend()); }

  // Works from either end, depending on the iterators passed in. If no sample is loud, the search
  // stops at the end and the whole length counts as silence.
  template <typename It>
  long long Silence(It from, It to) const {
    It loud = std::find_if(from, to, [](std::int16_t v) { return v > 400 || v < -400; });
    return static_cast<long long>(std::distance(from, loud)) * 1000 / rate;
  }
};

// Walks the chunks of the file until the sample data. A missing file reads as an empty string and,
// like a wrong header or cut-off data, returns with the read flag false.
Wave ReadWave(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Low byte first. The casts matter because a plain char may be negative: bytes F4 01 must give
  // 500.
  auto u16 = [&](std::size_t at) {
    return static_cast<int>(static_cast<unsigned char>(b[at]) |
                            static_cast<unsigned char>(b[at + 1]) << 8);
  };
  auto u32 = [&](std::size_t at) {
    return static_cast<std::size_t>(u16(at)) | static_cast<std::size_t>(u16(at + 2)) << 16;
  };
  Wave w;
  if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return w;
  for (std::size_t at = 12; at + 8 <= b.size();) {
    std::size_t length = u32(at + 4);
    if (b.compare(at, 4, "fmt ") == 0) {
      w.format = u16(at + 8);
      w.channels = u16(at + 10);
      w.rate = static_cast<int>(u32(at + 12));
      w.bits = u16(at + 22);
    } else if (b.compare(at, 4, "data") == 0) {
      if (at + 8 + length > b.size()) return w;
      w.samples.resize(length / 2);
      for (std::size_t i = 0; i < w.samples.size(); ++i)
        w.samples[i] = static_cast<std::int16_t>(u16(at + 8 + 2 * i));
      w.read = true;
      return w;
    }
    // Chunks are padded to an even length, so a chunk of 5 bytes moves the position by 8 + 5 + 1 =
    // 14.
    at += 8 + length + (length & 1);
  }
  return w;
}

// Runs in the build tree, where the build speaks the files into "Voices", on the
// virtual clock.
class VoiceTreeTest : public ::testing::Test {
 protected:
  void SetUp() override {
#ifndef KEMO_VOICES_GENERATED
    GTEST_SKIP() << "espeak-ng was not found when the build was configured, so no voice files "
                    "were generated (tools/setup.sh installs it)";
#endif
    // The old folder is saved before the change, because the game's voice paths are relative to
    // the current one.
    previous_ = fs::current_path();
    fs::current_path(KEMO_BINARY_DIR);
    wasVirtual_ = clock::IsVirtual();
    clock::SetVirtual(true);
    entered_ = true;
  }
  void TearDown() override {
    // TearDown also runs after a skipped SetUp, when there is no saved folder or clock mode to put
    // back.
    if (!entered_) return;
    sndPlaySoundA(nullptr, 0);
    clock::SetVirtual(wasVirtual_);
    fs::current_path(previous_);
  }

  fs::path previous_;
  bool wasVirtual_ = false;
  bool entered_ = false;
};

TEST_F(VoiceTreeTest, EveryVoiceTheGameCanPlayHasAFile) {
  std::vector<CString> paths;
  for (int seat = Seat::You; seat <= Seat::Opponent2; ++seat) {
    paths.push_back(KemoVoicePath(seat));
    for (int kind = 1; kind <= 11; ++kind) paths.push_back(AnnouncementVoicePath(seat, kind));
    for (int height : {-14, -13, -12, -11, -10, -9, 8, 9, 10, 11, 12, 13, 14}) {
      paths.push_back(HeightVoicePath(seat, height));
    }
    // The user's seat has no height question and no "mine is from trump", while the withdrawal
    // word below exists for the user alone.
    if (seat != Seat::You) {
      paths.push_back(HeightQuestionVoicePath(seat));
      paths.push_back(MineIsFromTrumpVoicePath(seat));
    }
    for (int suit = Suit::Clubs; suit <= Suit::NoTrump; ++suit) {
      for (int value = kLowestVoicedBidValue; value <= kHighestVoicedBidValue; ++value) {
        // Above 25 the kaput call says the plain value, so its path repeats this one and is
        // counted twice in the total.
        paths.push_back(BidVoicePath(seat, ContractBid(suit, value, 0)));
        // The auction panel takes a kaput call from 25 up.
        if (value >= 25) paths.push_back(BidVoicePath(seat, ContractBid(suit, value, 1)));
      }
    }
    for (int kind : {BidKind::Pass, BidKind::Double, BidKind::Redouble}) {
      Bid b;
      b.kind = kind;
      paths.push_back(BidVoicePath(seat, b));
    }
  }
  paths.push_back(WithdrawalVoicePath());

  std::vector<std::string> missing;
  for (const CString& p : paths) {
    // An empty path is no regular file either, so a word the path functions refuse is reported as
    // missing too.
    if (!fs::is_regular_file(FileOf(p))) missing.push_back(p.str());
  }
  EXPECT_TRUE(missing.empty()) << missing.size() << " of " << paths.size() << " missing, the first "
                               << missing.front();
}

TEST_F(VoiceTreeTest, FilesAreShortMonoPcmWithoutLongSilences) {
  const CString samples[] = {
      HeightVoicePath(Seat::You, 8),  // the shortest words
      WithdrawalVoicePath(),          // the longest
      BidVoicePath(Seat::Partner, ContractBid(Suit::Hearts, 25, 1)),
      AnnouncementVoicePath(Seat::Opponent1, 9),
      HeightVoicePath(Seat::Opponent2, -13),
  };
  for (const CString& path : samples) {
    SCOPED_TRACE(path.str());
    Wave w = ReadWave(FileOf(path));
    // Stops here if the file could not be read, since the checks below would then judge empty
    // data.
    ASSERT_TRUE(w.read);
    EXPECT_EQ(w.format, 1);
    EXPECT_EQ(w.bits, 16);
    EXPECT_EQ(w.channels, 1);
    EXPECT_GE(w.rate, 16000);
    EXPECT_GE(w.DurationMs(), 200);
    EXPECT_LE(w.DurationMs(), 3000);
    EXPECT_LE(w.LeadingSilenceMs(), 60);
    EXPECT_LE(w.TrailingSilenceMs(), 60);
  }
}

TEST_F(VoiceTreeTest, TheFourSeatsSoundApart) {
  std::vector<std::vector<std::int16_t>> kemo;
  for (int seat = Seat::You; seat <= Seat::Opponent2; ++seat)
    kemo.push_back(ReadWave(FileOf(KemoVoicePath(seat))).samples);
  for (std::size_t a = 0; a < kemo.size(); ++a) {
    // An unread file has no samples and would differ from any good one, passing the comparison
    // below for the wrong reason.
    ASSERT_FALSE(kemo[a].empty()) << "seat " << a + 1;
    for (std::size_t b = a + 1; b < kemo.size(); ++b)
      EXPECT_NE(kemo[a], kemo[b]) << "seats " << a + 1 << " and " << b + 1;
  }
}

// A synchronous sound returns when it has ended, so the virtual clock must move on by the file's
// length. The upper bound leaves 10 ms for rounding.
TEST_F(VoiceTreeTest, SynchronousVoiceLastsItsFilesDurationOnTheClock) {
  CString path = BidVoicePath(Seat::Opponent1, ContractBid(Suit::NoTrump, 16, 0));
  Wave w = ReadWave(FileOf(path));
  ASSERT_TRUE(w.read);
  clock::Millis before = clock::Now();
  EXPECT_TRUE(sndPlaySoundA(path, SND_SYNC));
  clock::Millis took = clock::Now() - before;
  EXPECT_GE(took, w.DurationMs());
  EXPECT_LE(took, w.DurationMs() + 10);
}

}  // namespace
