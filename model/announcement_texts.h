// Texts and voice-file names of announcement kinds and heights.
#pragma once

#include "cstring.h"

// The kind's text; the terz in lower case for use inside sentences when lowerCase is
// set. Empty for None and anything outside 1 to 11.
CString AnnouncementText(int kind, bool lowerCase);
// The spoken form of a height (-14 to -9 in trumps, 8 to 14 plain); empty otherwise.
CString HeightText(int height);
// The voice file that says a height ("trumpA.wav", "8.wav" ...); empty otherwise.
CString HeightWaveName(int height);
