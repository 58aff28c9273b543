// Playing WAV files, one sound at a time.
//
// Paths may use "\" between folders; they are read with "/" and taken relative to the
// current directory. A file that is missing or cannot be read as WAV, and a machine
// without an audio device, play nothing: the call returns TRUE at once.
//
// Headless (virtual clock): no audio device is opened; a sound lasts its WAV's duration
// on the layer's clock, so synchronous sounds advance it and asynchronous ones count as
// playing until their end time.
#pragma once
#include <functional>

#include "win_types.h"

constexpr UINT SND_SYNC = 0x0000;       // play and return when the sound has ended
constexpr UINT SND_ASYNC = 0x0001;      // start and return at once
constexpr UINT SND_NODEFAULT = 0x0002;  // no default sound for a missing file (never any)
constexpr UINT SND_NOSTOP = 0x0010;     // refuse (FALSE) while another sound plays

// Plays `path` as `flags` say; a new sound stops one that is playing. A null path stops
// the current sound. With SND_NOSTOP and a sound still playing, nothing starts and the
// result is FALSE; the refusal waits a few milliseconds first, so that a caller retrying
// until it is accepted lets the clock move on. A synchronous wait ends early when the
// calling thread is stopped.
BOOL sndPlaySoundA(LPCSTR path, UINT flags);

namespace platform::sound {

// Called repeatedly (about every 10 ms) on the playing thread while a synchronous sound
// plays, so that input can be collected meanwhile. Empty function: none.
void SetWaitHook(std::function<void()> hook);

// Called once on the calling thread when it starts to wait for a sound (a synchronous
// sound, or the pause before a SND_NOSTOP refusal), before the wait hook, so that what
// was drawn just before is shown during the wait. Empty function: none.
void SetWaitStartHook(std::function<void()> hook);

}  // namespace platform::sound
