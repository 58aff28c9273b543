// Opening documents and web addresses with the desktop's opener.
//
// The opener (xdg-open, or the program named by the environment variable KEMO_OPENER) is
// started as a process with an argument vector, never through a shell, and is not waited
// for; it receives the file or address as one argument, exactly as given.
#pragma once
#include "win_types.h"

// Error results of ShellExecuteA (any result above 32 means success).
constexpr int SE_ERR_FNF = 2;        // the opener program was not found
constexpr int SE_ERR_PNF = 3;        // the working directory does not exist
constexpr int SE_ERR_NOASSOC = 31;   // a verb other than "open", or no file given

// `verb` null or "open"; `file` the document or address; `params`, when not empty, one
// more argument for the opener; `dir` the opener's working directory (null: ours);
// `show` is accepted and ignored. Returns a value above 32 once the opener has started.
HINSTANCE ShellExecuteA(HWND hwnd, LPCSTR verb, LPCSTR file, LPCSTR params, LPCSTR dir, int show);
