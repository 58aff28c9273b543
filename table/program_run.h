// The end of the program's run. The process ends in one place, EndProgram: after the
// main window's shutdown has written the settings, registered workers are told to stop
// and the process ends at once, without exit-time destructors, so that no library is
// released under a worker thread that still uses it.
#pragma once
#include "win_types.h"

[[noreturn]] void EndProgram(UINT exitCode);
