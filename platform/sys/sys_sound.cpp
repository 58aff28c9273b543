#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "afx_thread.h"
#include "clock.h"
#include "sound_api.h"

namespace platform::sound {
namespace {

constexpr clock::Millis kSlice = 10;  // wait-hook period and NOSTOP refusal pause

struct Wave {
  std::vector<Uint8> bytes;  // samples in the device's format (real mode only)
  clock::Millis duration = 0;
};

std::mutex g_mutex;
std::function<void()> g_hook;
std::function<void()> g_startHook;
// Every call that starts or stops a sound takes a new generation; a synchronous wait
// ends when its generation is no longer the current one.
std::uint64_t g_generation = 0;
// Headless: the clock time at which the current sound ends.
clock::Millis g_playingUntil = 0;
// Real mode: the audio device, opened on first use.
bool g_deviceTried = false;
SDL_AudioDeviceID g_device = 0;
SDL_AudioSpec g_deviceSpec{};

std::string ReadablePath(const char* path) {
  std::string p(path);
  std::replace(p.begin(), p.end(), '\\', '/');
  return p;
}

// Opens the audio device once; false when the machine has none. Called under g_mutex.
bool EnsureDevice() {
  if (g_deviceTried) return g_device != 0;
  g_deviceTried = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec want{};
  want.freq = 44100;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  g_device = SDL_OpenAudioDevice(nullptr, 0, &want, &g_deviceSpec,
                                 SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (g_device == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  SDL_PauseAudioDevice(g_device, 0);
  return true;
}

// Reads a WAV file; `convert` turns its samples into the device's format. False when
// the file is missing or not a WAV the audio library understands.
bool LoadWave(const std::string& path, bool convert, Wave& out) {
  SDL_AudioSpec spec{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(path.c_str(), &spec, &buffer, &length)) return false;
  int frameBytes = (SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
  if (frameBytes <= 0 || spec.freq <= 0) {
    SDL_FreeWAV(buffer);
    return false;
  }
  out.duration = static_cast<clock::Millis>(length / static_cast<Uint32>(frameBytes)) * 1000 / spec.freq;
  bool ok = true;
  if (convert) {
    SDL_AudioCVT cvt;
    int built = SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, g_deviceSpec.format,
                                  g_deviceSpec.channels, g_deviceSpec.freq);
    if (built < 0) {
      ok = false;
    } else {
      out.bytes.resize(static_cast<std::size_t>(length) * (cvt.len_mult > 0 ? cvt.len_mult : 1));
      std::memcpy(out.bytes.data(), buffer, length);
      cvt.len = static_cast<int>(length);
      cvt.buf = out.bytes.data();
      if (built == 0) {
        out.bytes.resize(length);
      } else if (SDL_ConvertAudio(&cvt) == 0) {
        out.bytes.resize(static_cast<std::size_t>(cvt.len_cvt));
      } else {
        ok = false;
      }
    }
  }
  SDL_FreeWAV(buffer);
  return ok;
}

// Called under g_mutex.
bool PlayingLocked() {
  if (clock::IsVirtual()) return clock::Now() < g_playingUntil;
  return g_device != 0 && SDL_GetQueuedAudioSize(g_device) > 0;
}

// Called under g_mutex: ends the current sound and opens a new generation.
std::uint64_t StopLocked() {
  g_playingUntil = 0;
  if (g_device != 0) SDL_ClearQueuedAudio(g_device);
  return ++g_generation;
}

void Call(const std::function<void()>& which) {
  std::function<void()> hook;
  {
    std::lock_guard lock(g_mutex);
    hook = which;
  }
  if (hook) hook();
}
void CallHook() { Call(g_hook); }
void CallStartHook() { Call(g_startHook); }

// Waits on the calling thread until the sound of `generation` has ended, was replaced,
// or the thread is stopped.
void WaitForEnd(std::uint64_t generation) {
  const std::atomic<bool>* stop = thread::CurrentStopFlag();
  CallStartHook();
  while (true) {
    clock::Millis left = 0;
    {
      std::lock_guard lock(g_mutex);
      if (g_generation != generation) return;
      if (stop->load()) {
        StopLocked();
        return;
      }
      if (clock::IsVirtual()) {
        left = g_playingUntil - clock::Now();
      } else {
        left = (g_device != 0 && SDL_GetQueuedAudioSize(g_device) > 0) ? kSlice : 0;
      }
      if (left <= 0) return;
    }
    CallHook();
    if (clock::IsVirtual()) {
      clock::Sleep(std::min(left, kSlice), stop);
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(kSlice));
    }
  }
}

}  // namespace

void SetWaitHook(std::function<void()> hook) {
  std::lock_guard lock(g_mutex);
  g_hook = std::move(hook);
}

void SetWaitStartHook(std::function<void()> hook) {
  std::lock_guard lock(g_mutex);
  g_startHook = std::move(hook);
}

}  // namespace platform::sound

BOOL sndPlaySoundA(LPCSTR path, UINT flags) {
  using namespace platform::sound;
  namespace clock = platform::clock;
  bool headless = clock::IsVirtual();
  std::uint64_t generation;
  {
    std::unique_lock lock(g_mutex);
    if (!path) {
      StopLocked();
      return TRUE;
    }
    if ((flags & SND_NOSTOP) && PlayingLocked()) {
      lock.unlock();
      // A short pause before the refusal, so that a caller retrying until the sound is
      // accepted does not spin, and lets the virtual clock reach the playing sound's end.
      CallStartHook();
      CallHook();
      clock::Sleep(kSlice, platform::thread::CurrentStopFlag());
      return FALSE;
    }
    bool device = !headless && EnsureDevice();
    Wave wave;
    bool loaded = (headless || device) && LoadWave(ReadablePath(path), device, wave);
    generation = StopLocked();
    if (!loaded) return TRUE;  // nothing can be played: the call is done
    if (headless) {
      g_playingUntil = clock::Now() + wave.duration;
    } else if (SDL_QueueAudio(g_device, wave.bytes.data(), static_cast<Uint32>(wave.bytes.size())) != 0) {
      return TRUE;
    }
  }
  if (!(flags & SND_ASYNC)) WaitForEnd(generation);
  return TRUE;
}
