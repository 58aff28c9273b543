/*
 * Checks the timing and the interplay of synchronous, asynchronous and no-stop sounds played
 * through sndPlaySoundA. The fixture's tests measure on the virtual clock with silent files of
 * known length, so the expected times follow from 1500 and 300 milliseconds. Two further tests use
 * the real clock with a dummy audio device, and a worker thread that is stopped in the middle of a
 * sound. The clock mode is shared by the process, so it is saved first and restored at the end.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "afx_thread.h"
#include "clock.h"
#include "sound_api.h"
#include "tests/common/eventually.h"
#include "tests/common/silent_wav.h"

namespace {

namespace fs = std::filesystem;
namespace clock = platform::clock;
using namespace std::chrono_literals;

// Voice files in a folder below the current directory (sounds are found relative to
// it), on the virtual clock.
class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wasVirtual_ = clock::IsVirtual();
    clock::SetVirtual(true);
    // The process id keeps test processes running in the same directory from sharing files.
    dir_ = "sound_test_" + std::to_string(getpid());
    fs::create_directories(fs::path(dir_) / "You" / "Outs");
    silent_wav::Write(fs::path(dir_) / "You" / "Outs" / "kemo.wav", 1500);
    silent_wav::Write(fs::path(dir_) / "short.wav", 300);
    // Exists but has no wave header, unlike a missing file, so the two kinds of failure are tested
    // apart.
    std::ofstream(fs::path(dir_) / "broken.wav") << "not a wave file";
  }
  void TearDown() override {
    // Stops any sound still playing before its file is removed, so that nothing carries over into
    // the next test.
    sndPlaySoundA(nullptr, 0);
    // The hook set by a test refers to that test's local counter, so it must not stay installed.
    platform::sound::SetWaitHook({});
    fs::remove_all(dir_);
    clock::SetVirtual(wasVirtual_);
  }
  // A path as the game writes it, with backslashes.
  std::string Voice(const std::string& rest) const { return dir_ + "\\" + rest; }

  std::string dir_;
  bool wasVirtual_ = false;
};

TEST_F(SoundTest, SynchronousSoundTakesItsDurationOnTheClockAndCallsTheWaitHook) {
  int hookCalls = 0;
  platform::sound::SetWaitHook([&] { ++hookCalls; });
  clock::Millis before = clock::Now();
  EXPECT_TRUE(sndPlaySoundA(Voice("You\\Outs\\kemo.wav").c_str(), SND_SYNC));
  clock::Millis took = clock::Now() - before;
  EXPECT_GE(took, 1500);
  // The upper bound of twice the length catches a sound that is waited for two times.
  EXPECT_LT(took, 3000);
  EXPECT_GT(hookCalls, 0);
  // Nothing plays afterwards.
  before = clock::Now();
  // Without SND_ASYNC the call is synchronous, so acceptance also costs the full 300 milliseconds.
  EXPECT_TRUE(sndPlaySoundA(Voice("short.wav").c_str(), SND_NOSTOP));
  EXPECT_GE(clock::Now() - before, 300);
}

TEST_F(SoundTest, NoStopIsRefusedWhileAnAsynchronousSoundPlaysAndAcceptedAfter) {
  clock::Millis before = clock::Now();
  EXPECT_TRUE(sndPlaySoundA(Voice("You\\Outs\\kemo.wav").c_str(), SND_ASYNC));
  EXPECT_LT(clock::Now() - before, 1500);  // returned before the sound's end
  EXPECT_FALSE(sndPlaySoundA(Voice("short.wav").c_str(), SND_NOSTOP));

  // 1600 milliseconds is just past the 1500 of the first sound.
  clock::Sleep(1600);
  before = clock::Now();
  EXPECT_TRUE(sndPlaySoundA(Voice("short.wav").c_str(), SND_NOSTOP));
  EXPECT_GE(clock::Now() - before, 300);  // and it played synchronously
}

TEST_F(SoundTest, RetryingNoStopStartsWhenTheAsynchronousSoundHasEnded) {
  clock::Millis start = clock::Now();
  ASSERT_TRUE(sndPlaySoundA(Voice("You\\Outs\\kemo.wav").c_str(), SND_ASYNC));
  int refusals = 0;
  // Ends only if the clock moves on while calls are refused; the limit on refusals turns a clock
  // that stands still into a failure.
  while (!sndPlaySoundA(Voice("short.wav").c_str(), SND_NOSTOP)) {
    ++refusals;
    ASSERT_LT(refusals, 100'000);
  }
  EXPECT_GT(refusals, 0);
  // The short sound can start only at 1500, and its own 300 bring the total to at least 1800.
  EXPECT_GE(clock::Now() - start, 1500 + 300);
}

TEST_F(SoundTest, ANewSoundOrANullPathStopsTheAsynchronousOne) {
  ASSERT_TRUE(sndPlaySoundA(Voice("You\\Outs\\kemo.wav").c_str(), SND_ASYNC));
  clock::Millis before = clock::Now();
  EXPECT_TRUE(sndPlaySoundA(Voice("short.wav").c_str(), SND_SYNC));
  EXPECT_LT(clock::Now() - before, 1500);  // the sync sound did not wait for the async one
  // Acceptance shows that the long sound was really stopped: had it gone on, about 1200 of its
  // 1500 milliseconds would remain.
  EXPECT_TRUE(sndPlaySoundA(Voice("short.wav").c_str(), SND_ASYNC | SND_NOSTOP));

  ASSERT_TRUE(sndPlaySoundA(Voice("You\\Outs\\kemo.wav").c_str(), SND_ASYNC));
  EXPECT_TRUE(sndPlaySoundA(nullptr, 0));
  EXPECT_TRUE(sndPlaySoundA(Voice("short.wav").c_str(), SND_ASYNC | SND_NOSTOP));
}

TEST_F(SoundTest, UnplayableFilesReturnTrueAtOnce) {
  // The second name lies in a folder that SetUp never creates; the third is the file without wave
  // data.
  for (const char* name : {"missing.wav", "You\\Heights\\A.wav", "broken.wav"}) {
    for (UINT flags : {SND_SYNC, SND_NOSTOP, SND_ASYNC}) {
      SCOPED_TRACE(std::string(name) + " flags " + std::to_string(flags));
      clock::Millis before = clock::Now();
      EXPECT_TRUE(sndPlaySoundA(Voice(name).c_str(), flags));
      EXPECT_LT(clock::Now() - before, 100);
    }
  }
}

// Real mode, on the audio library's dummy device, which consumes samples at the real
// rate without any hardware.
TEST(SoundDeviceTest, SynchronousSoundBlocksAndNoStopIsRefusedWhilePlaying) {
  bool wasVirtual = clock::IsVirtual();
  clock::SetVirtual(false);
  // Must be set before the first sound, since the library reads it when it opens its audio driver.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  fs::path file = "sound_device_test_" + std::to_string(getpid()) + ".wav";
  silent_wav::Write(file, 400);
  std::string path = file.string();

  auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(sndPlaySoundA(path.c_str(), SND_SYNC));
  // The file lasts 400 milliseconds; the 50 below that allow for inexact timing at the device.
  EXPECT_GE(std::chrono::steady_clock::now() - start, 350ms);

  start = std::chrono::steady_clock::now();
  EXPECT_TRUE(sndPlaySoundA(path.c_str(), SND_ASYNC));
  EXPECT_FALSE(sndPlaySoundA(path.c_str(), SND_NOSTOP));
  EXPECT_LT(std::chrono::steady_clock::now() - start, 350ms);  // neither waited for the end
  // Stops the sound, so the no-stop call on the next line is accepted at once.
  EXPECT_TRUE(sndPlaySoundA(nullptr, 0));
  EXPECT_TRUE(sndPlaySoundA(path.c_str(), SND_ASYNC | SND_NOSTOP));
  EXPECT_TRUE(sndPlaySoundA(nullptr, 0));

  unsetenv("SDL_AUDIODRIVER");
  fs::remove(file);
  clock::SetVirtual(wasVirtual);
}

TEST(SoundThreadTest, StoppedThreadLeavesItsSynchronousSoundEarly) {
  bool wasVirtual = clock::IsVirtual();
  clock::SetVirtual(true);
  fs::path file = "sound_thread_test_" + std::to_string(getpid()) + ".wav";
  silent_wav::Write(file, 60'000, 1000);  // a minute; with a worker alive the clock runs real

  // Static because the thread procedure is a plain function pointer, and a lambda converts to one
  // only if it captures nothing.
  static std::string path;
  static std::atomic<bool> started{false}, returned{false};
  path = file.string();
  auto proc = [](LPVOID) -> UINT {
    started = true;
    sndPlaySoundA(path.c_str(), SND_SYNC);
    returned = true;
    return 0;
  };
  CWinThread* t = AfxBeginThread(proc, nullptr, 0, 0, CREATE_SUSPENDED);
  ASSERT_NE(t, nullptr);
  t->m_bAutoDelete = FALSE;
  t->ResumeThread();
  while (!started) std::this_thread::sleep_for(1ms);
  // The flag is set just before the call, so this pause lets the worker get into the sound before
  // it is stopped.
  std::this_thread::sleep_for(20ms);
  TerminateThread(t->m_hThread, 1);
  eventually::WorkersGone();
  // Set only after sndPlaySoundA has returned, so the thread left the sound by itself and went on,
  // rather than being cut off inside it.
  EXPECT_TRUE(returned);
  EXPECT_EQ(clock::RunningWorkers(), 0);
  delete t;
  fs::remove(file);
  clock::SetVirtual(wasVirtual);
}

}  // namespace
