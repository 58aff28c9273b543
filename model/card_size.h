// The card size in pixels as the card library reports it (filled once, when the table
// window is built); every card position is computed from it.
#pragma once

extern int g_CardWidth;
extern int g_CardHeight;
